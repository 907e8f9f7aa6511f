// The UI thread's single-threaded COM apartment, for the accessible objects that controls hand
// to assistive tools. Entered only when a tool first asks for one, so a start without a screen
// reader does not pay for COM.
#pragma once

namespace runtime::win32 {

// Puts the calling thread into a COM apartment unless it is in one; false when it cannot be.
bool EnterComApartment();

// Takes the thread out of the apartment when it goes, if EnterComApartment put it in.
class ComApartmentScope {
 public:
  ComApartmentScope() = default;
  ~ComApartmentScope();
  ComApartmentScope(const ComApartmentScope&) = delete;
  ComApartmentScope& operator=(const ComApartmentScope&) = delete;
};

}  // namespace runtime::win32
