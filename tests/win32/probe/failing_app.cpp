// A program built like code-extractor whose window description holds a unit of a kind the
// runtime does not know: it must report that once and end with the failure status.
#include "runtime/application.h"
#include "tests/support/start_up.h"

namespace {

constexpr runtime::UnitDescription kUnits[] = {
    {.id = 0x06040000, .kind = runtime::Kind::Window, .geometry = {0, 0, 300, 120}},
    {.id = 0x16040001, .kind = static_cast<runtime::Kind>(9)},
};
constexpr runtime::WindowDescription kWindows[] = {{0x52040001, kUnits}};
constexpr runtime::ApplicationDescription kDescription{kWindows};

}  // namespace

int StartUp() { return support::StartUpSequence(0x52040001); }

const runtime::ApplicationDescription& ApplicationWindows() { return kDescription; }
