// The main window as data. Compiled with the execution character set GBK, so the title, names
// and captions below are stored as GBK bytes.
#include "app/main_window.h"

#include <iterator>

#include "app/hint_buttons.h"
#include "app/version.h"

namespace app {
namespace {

using runtime::ButtonSettings;
using runtime::EditBoxSettings;
using runtime::Kind;
using runtime::Routine;
using runtime::SettingsRecord;
using runtime::UnitDescription;
using runtime::WindowSettings;

constexpr WindowSettings kMainWindowSettings{
    .title =
        "Vellumire 代码提取器（VANTO论坛）（制作人：Orvane）（版本：" CODE_EXTRACTOR_TITLE_VERSION
        "）",
};

// 编辑框2 carries a complete block at the kind's defaults; 编辑框1 carries none.
constexpr EditBoxSettings kEditBox2Settings{};

// A button's event routines: its Click event to its routine.
template <Routine routine>
constexpr runtime::EventRoutine kClick[] = {{.event = runtime::event::kClick, .routine = routine}};

// The nine buttons' settings differ only in caption; the rest is the kind's default.
constexpr SettingsRecord Caption(runtime::Text caption) {
  return {.values = ButtonSettings{.caption = caption}};
}

// Description order is the stacking order, top to bottom, and backwards the Tab walk: 编辑框1
// comes last so that it takes the focus first.
constexpr UnitDescription kMainWindowUnits[] = {
    {.id = kMainWindowUnit,
     .kind = Kind::Window,
     .geometry = {.left = 50, .top = 50, .width = 675, .height = 231},
     .settings = {.values = kMainWindowSettings}},
    {.id = kEditBox2,
     .kind = Kind::EditBox,
     .name = "编辑框2",
     .accessibleName = "输入",
     .geometry = {.left = 384, .top = 72, .width = 288, .height = 80},
     .tabStop = true,
     .settings = {.values = kEditBox2Settings}},
    {.id = kButton11,
     .kind = Kind::Button,
     .name = "按钮11",
     .geometry = {.left = 528, .top = 32, .width = 144, .height = 40},
     .tabStop = true,
     .routines = kClick<&Button11Click>,
     .settings = Caption("作者QQ")},
    {.id = kButton10,
     .kind = Kind::Button,
     .name = "按钮10",
     .geometry = {.left = 0, .top = 152, .width = 672, .height = 48},
     .tabStop = true,
     .routines = kClick<&Button10Click>,
     .settings = Caption("VANTO论坛网址")},
    {.id = kButton9,
     .kind = Kind::Button,
     .name = "按钮9",
     .geometry = {.left = 384, .top = 32, .width = 144, .height = 40},
     .tabStop = true,
     .routines = kClick<&Button9Click>,
     .settings = Caption("VANTO论坛官方群")},
    {.id = kButton8,
     .kind = Kind::Button,
     .name = "按钮8",
     .geometry = {.left = 192, .top = 32, .width = 64, .height = 120},
     .tabStop = true,
     .routines = kClick<&Button8Click>,
     .settings = Caption("让小怪...化石补充")},
    {.id = kButton7,
     .kind = Kind::Button,
     .name = "按钮7",
     .geometry = {.left = 320, .top = 32, .width = 64, .height = 120},
     .tabStop = true,
     .routines = kClick<&Button7Click>,
     .settings = Caption("无限使用法宝代码")},
    {.id = kButton6,
     .kind = Kind::Button,
     .name = "按钮6",
     .geometry = {.left = 256, .top = 32, .width = 64, .height = 120},
     .tabStop = true,
     .routines = kClick<&Button6Click>,
     .settings = Caption("虎丸进化代码")},
    {.id = kButton4,
     .kind = Kind::Button,
     .name = "按钮4",
     .geometry = {.left = 0, .top = 32, .width = 64, .height = 120},
     .tabStop = true,
     .routines = kClick<&Button4Click>,
     .settings = Caption("常用暴击直")},
    {.id = kButton3,
     .kind = Kind::Button,
     .name = "按钮3",
     .geometry = {.left = 64, .top = 32, .width = 64, .height = 120},
     .tabStop = true,
     .routines = kClick<&Button3Click>,
     .settings = Caption("让小怪掉4级强化石")},
    {.id = kButton2,
     .kind = Kind::Button,
     .name = "按钮2",
     .geometry = {.left = 128, .top = 32, .width = 64, .height = 120},
     .tabStop = true,
     .routines = kClick<&Button2Click>,
     .settings = Caption("悟空技能翻倍代码")},
    {.id = kEditBox1,
     .kind = Kind::EditBox,
     .name = "编辑框1",
     .accessibleName = "提示",
     .geometry = {.left = 0, .top = 0, .width = 672, .height = 32},
     .tabStop = true},
};

constexpr runtime::WindowDescription kWindows[] = {{.id = kMainWindow, .units = kMainWindowUnits}};
constexpr runtime::ApplicationDescription kDescription{.windows = kWindows};

static_assert(runtime::PassesItsCheck<runtime::CheckDescription(kDescription)>);
static_assert(std::size(kMainWindowUnits) == 12, "the window unit and eleven controls");

}  // namespace

const runtime::ApplicationDescription& MainDescription() { return kDescription; }

}  // namespace app
