#include "runtime/win32/com_apartment.h"

#include <objbase.h>

namespace runtime::win32 {
namespace {

enum class Apartment { Outside, Entered, OthersOwn };
thread_local Apartment apartment = Apartment::Outside;

}  // namespace

bool EnterComApartment() {
  if (apartment == Apartment::Outside) {
    // S_FALSE also enters: the thread was in the apartment already and still leaves once.
    const HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (SUCCEEDED(hr)) {
      apartment = Apartment::Entered;
    } else if (hr == RPC_E_CHANGED_MODE) {
      apartment = Apartment::OthersOwn;  // COM is there, in a mode someone else chose
    }
  }
  return apartment != Apartment::Outside;
}

ComApartmentScope::~ComApartmentScope() {
  if (apartment == Apartment::Entered) CoUninitialize();
  apartment = Apartment::Outside;
}

}  // namespace runtime::win32
