// The UI thread's single-threaded COM apartment, for the accessible objects that controls hand
// to assistive tools. Left as it was when the thread had one already.
#pragma once

namespace runtime::win32 {

class ComApartment {
 public:
  ComApartment();
  ~ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool entered_ = false;
};

}  // namespace runtime::win32
