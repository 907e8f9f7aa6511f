// The main window as data. Compiled with the execution character set GBK, so the title, names
// and captions below are stored as GBK bytes.
#include "app/main_window.h"

#include "app/click_routines.h"
#include "runtime/description_check.h"

namespace app {
namespace {

using runtime::ButtonSettings;
using runtime::EditBoxSettings;
using runtime::EventBinding;
using runtime::Kind;
using runtime::SettingsRecord;
using runtime::UnitDescription;
using runtime::WindowSettings;

constexpr WindowSettings kMainWindowSettings{
    .title = "Vellumire 代码提取器（VANTO论坛）（制作人：Orvane）（版本：0.1）",
};

// 编辑框2 carries a complete block at the kind's defaults; 编辑框1 carries none.
constexpr EditBoxSettings kEditBox2Settings{};

#define CLICK(routine) \
  constexpr EventBinding k##routine##Bindings[] = {{runtime::event::kClick, &routine}}

CLICK(Button2Click);
CLICK(Button3Click);
CLICK(Button4Click);
CLICK(Button6Click);
CLICK(Button7Click);
CLICK(Button8Click);
CLICK(Button9Click);
CLICK(Button10Click);
CLICK(Button11Click);

#undef CLICK

constexpr UnitDescription Control(runtime::UnitId id, Kind kind, runtime::Text name, int left,
                                  int top, int width, int height,
                                  std::span<const EventBinding> bindings, SettingsRecord settings) {
  return {.id = id,
          .kind = kind,
          .name = name,
          .geometry = {left, top, width, height},
          .tabStop = true,
          .bindings = bindings,
          .settings = settings};
}

// The nine buttons differ only in caption; the rest is the kind's default.
constexpr SettingsRecord ButtonRecord(runtime::Text caption) {
  return {.values = ButtonSettings{.caption = caption}};
}

constexpr UnitDescription kMainWindowUnits[] = {
    {.id = kMainWindowUnit,
     .kind = Kind::Window,
     .geometry = {50, 50, 675, 231},
     .settings = {.values = kMainWindowSettings}},
    Control(kEditBox2, Kind::EditBox, "编辑框2", 384, 72, 288, 80, {},
            {.values = kEditBox2Settings}),
    Control(kButton11, Kind::Button, "按钮11", 528, 32, 144, 40, kButton11ClickBindings,
            ButtonRecord("作者QQ")),
    Control(kButton10, Kind::Button, "按钮10", 0, 152, 672, 48, kButton10ClickBindings,
            ButtonRecord("VANTO论坛网址")),
    Control(kButton9, Kind::Button, "按钮9", 384, 32, 144, 40, kButton9ClickBindings,
            ButtonRecord("VANTO论坛官方群")),
    Control(kButton8, Kind::Button, "按钮8", 192, 32, 64, 120, kButton8ClickBindings,
            ButtonRecord("让小怪...化石补充")),
    Control(kButton7, Kind::Button, "按钮7", 320, 32, 64, 120, kButton7ClickBindings,
            ButtonRecord("无限使用法宝代码")),
    Control(kButton6, Kind::Button, "按钮6", 256, 32, 64, 120, kButton6ClickBindings,
            ButtonRecord("虎丸进化代码")),
    Control(kButton4, Kind::Button, "按钮4", 0, 32, 64, 120, kButton4ClickBindings,
            ButtonRecord("常用暴击直")),
    Control(kButton3, Kind::Button, "按钮3", 64, 32, 64, 120, kButton3ClickBindings,
            ButtonRecord("让小怪掉4级强化石")),
    Control(kButton2, Kind::Button, "按钮2", 128, 32, 64, 120, kButton2ClickBindings,
            ButtonRecord("悟空技能翻倍代码")),
    Control(kEditBox1, Kind::EditBox, "编辑框1", 0, 0, 672, 32, {}, {}),
};

constexpr runtime::WindowDescription kWindows[] = {{kMainWindow, kMainWindowUnits}};
constexpr runtime::ApplicationDescription kDescription{kWindows};

static_assert(runtime::CheckDescription(kDescription).ok());
static_assert(std::size(kMainWindowUnits) == 12, "the window unit and eleven controls");

}  // namespace

const runtime::ApplicationDescription& MainDescription() { return kDescription; }

}  // namespace app
