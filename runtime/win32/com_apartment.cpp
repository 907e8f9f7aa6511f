#include "runtime/win32/com_apartment.h"

#include <objbase.h>

namespace runtime::win32 {

// S_FALSE also counts: the thread was in the apartment already and still needs to leave once.
ComApartment::ComApartment()
    : entered_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

ComApartment::~ComApartment() {
  if (entered_) CoUninitialize();
}

}  // namespace runtime::win32
