// A description whose second control repeats the first one's identifier: it must not build, and
// the compiler must say which check failed and for which unit.
#include "runtime/description_check.h"

namespace {

constexpr runtime::UnitDescription kUnits[] = {
    {.id = 0x06000000, .kind = runtime::Kind::Window},
    {.id = 0x1600ABCD, .kind = runtime::Kind::Button},
    {.id = 0x1600ABCD, .kind = runtime::Kind::EditBox},
};
constexpr runtime::WindowDescription kWindows[] = {{.id = 0x52000001, .units = kUnits}};
constexpr runtime::ApplicationDescription kDescription{.windows = kWindows};

static_assert(runtime::PassesItsCheck<runtime::CheckDescription(kDescription)>);

}  // namespace
