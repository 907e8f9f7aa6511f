#include "runtime/web/window_markup.h"

#include <algorithm>
#include <tuple>

#include "runtime/web/colours.h"
#include "runtime/windows_frame.h"

namespace runtime::web {
namespace {

// Seen by screen readers only.
constexpr char kUnseen[] =
    "position:absolute;width:1px;height:1px;margin:-1px;padding:0;border:0;overflow:hidden;"
    "clip:rect(0,0,0,0);white-space:nowrap";

std::string Px(int pixels) { return std::to_string(pixels) + "px"; }

// Where the block stands before the program places it: the place Window::Place gives it, in the
// style sheet's terms. The scale is ScaleToFitWidth's (the view's width less the margins, over
// the window's width, at most 1); a centred window's corner is half the room left, rounded down,
// never above or left of the view's corner.
std::string PlaceStyle(const WindowSettings& settings, const Geometry& geometry, Size client) {
  std::string style = "--scale:min(1,tan(atan2(max(1px,100vw - " + Px(2 * kViewMargin) + ")," +
                      Px(client.width) + ")));transform:scale(var(--scale))";
  if (settings.startPosition != StartPosition::Centred) {
    return style + ";left:" + Px(std::max(geometry.left, 0)) +
           ";top:" + Px(std::max(geometry.top, 0));
  }
  for (const auto& [side, extent, length] :
       {std::tuple{"left", "100%", client.width}, std::tuple{"top", "100%", client.height}}) {
    style += std::string(";") + side + ":max(0px,round(down,(" + extent + " - round(down," +
             Px(length) + " * var(--scale),1px)) / 2,1px))";
  }
  return style;
}

}  // namespace

ElementMarkup WindowMarkup(const RegisteredWindow& window, const TextCodec& codec) {
  const WindowSettings& settings = window.settings();
  const UnitDescription& d = *window.windowUnit().description;
  // The client area is the one the Windows program has inside its frame.
  const Size client = windows_styles::WindowsClientSize(settings, d.geometry, d.disabled);
  const std::string id = ElementId(window.id);
  ElementMarkup markup;
  markup.html = "<main id=\"" + id + "\" tabindex=\"-1\"" + (d.disabled ? " inert=\"\"" : "") +
                "><h1 id=\"" + id + "-title\">" + EscapeText(codec.FromGbk(settings.title)) +
                "</h1><div id=\"" + id + "-live\" aria-live=\"polite\"></div></main>";
  markup.rules =
      StyleRule(id,
                "position:absolute;overflow:hidden;color:ButtonText;cursor:default;"
                "user-select:none;outline:none;transform-origin:0 0;width:" +
                    Px(client.width) + ";height:" + Px(client.height) +
                    ";background-color:" + CssColour(settings.backColour) + ";font:" + kWindowFont +
                    ";" + PlaceStyle(settings, d.geometry, client)) +
      StyleRule(id + "-title", kUnseen) + StyleRule(id + "-live", kUnseen);
  return markup;
}

}  // namespace runtime::web
