#include "runtime/win32/com_apartment.h"

#include <objbase.h>

namespace runtime::win32 {

std::shared_ptr<const AccessibilityFunctions> ComApartment::Enter() {
  if (!functions_) functions_ = AccessibilityFunctions::Load();
  if (!functions_) return nullptr;
  if (state_ == State::Outside) {
    // S_FALSE also enters: the thread was in the apartment already and still leaves once.
    const HRESULT hr = functions_->coInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (SUCCEEDED(hr)) {
      state_ = State::Entered;
    } else if (hr == RPC_E_CHANGED_MODE) {
      state_ = State::OthersOwn;  // COM is there, in a mode someone else chose
    }
  }
  return state_ != State::Outside ? functions_ : nullptr;
}

ComApartment::~ComApartment() {
  if (state_ == State::Entered) functions_->coUninitialize();
}

}  // namespace runtime::win32
