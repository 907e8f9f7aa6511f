// The UI thread's single-threaded COM apartment, for the accessible objects that controls hand
// to assistive tools. Entered only when a tool first asks for one, so a start without a screen
// reader does not pay for COM or its libraries; left when the binding that holds it goes.
#pragma once

#include <memory>

#include "runtime/win32/accessibility_functions.h"

namespace runtime::win32 {

class ComApartment {
 public:
  ComApartment() = default;
  ~ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

  // Loads the accessibility functions and puts the calling thread into a COM apartment unless
  // it is in one; a failure when either cannot be done.
  Result<std::shared_ptr<const AccessibilityFunctions>> Enter();

 private:
  enum class State { Outside, Entered, OthersOwn };
  State state_ = State::Outside;
  std::shared_ptr<const AccessibilityFunctions> functions_;
};

}  // namespace runtime::win32
