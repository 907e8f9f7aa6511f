// The UI thread's single-threaded COM apartment, for the accessible objects that controls hand
// to assistive tools. Entered only when a tool first asks for one, so a start without a screen
// reader does not pay for COM; left when the binding that holds it goes.
#pragma once

namespace runtime::win32 {

class ComApartment {
 public:
  ComApartment() = default;
  ~ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

  // Puts the calling thread into a COM apartment unless it is in one; false when it cannot be.
  bool Enter();

 private:
  enum class State { Outside, Entered, OthersOwn };
  State state_ = State::Outside;
};

}  // namespace runtime::win32
