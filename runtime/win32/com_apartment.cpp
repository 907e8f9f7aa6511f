#include "runtime/win32/com_apartment.h"

#include <objbase.h>

#include <utility>

namespace runtime::win32 {

Result<std::shared_ptr<const AccessibilityFunctions>> ComApartment::Enter() {
  if (!functions_) {
    Result<std::shared_ptr<const AccessibilityFunctions>> loaded = AccessibilityFunctions::Load();
    RUNTIME_RETURN_IF_FAILED(loaded);
    functions_ = std::move(*loaded);
  }
  if (state_ == State::Outside) {
    // S_FALSE also enters: the thread was in the apartment already and still leaves once.
    const HRESULT hr = functions_->coInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (SUCCEEDED(hr)) {
      state_ = State::Entered;
    } else if (hr == RPC_E_CHANGED_MODE) {
      state_ = State::OthersOwn;  // COM is there, in a mode someone else chose
    }
  }
  if (state_ == State::Outside) return Failure{"the thread could not enter a COM apartment"};
  return functions_;
}

ComApartment::~ComApartment() {
  if (state_ == State::Entered) functions_->coUninitialize();
}

}  // namespace runtime::win32
