#include "runtime/web/window.h"

#include <emscripten.h>

#include <algorithm>
#include <utility>

#include "runtime/placement.h"
#include "runtime/web/button.h"
#include "runtime/web/edit_box.h"
#include "runtime/web/elements.h"
#include "runtime/web/program_icon.h"
#include "runtime/web/window_markup.h"
#include "runtime/windows_frame.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE int code_extractor_window_key(runtime::web::Window* window, int keyCode,
                                                   int ctrl, int alt, int shift) {
  return window->KeyPressed({keyCode, ctrl != 0, alt != 0, shift != 0}) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void code_extractor_window_active(runtime::web::Window* window, int active) {
  window->ActivationChanged(active != 0);
}

EMSCRIPTEN_KEEPALIVE void code_extractor_window_place(runtime::web::Window* window, int viewWidth,
                                                      int viewHeight) {
  window->Place(viewWidth, viewHeight);
}

EMSCRIPTEN_KEEPALIVE void code_extractor_window_close(runtime::web::Window* window) {
  window->Close();
}

}  // extern "C"

namespace runtime::web {
namespace {

// The controls this binding makes: a kind's control is its class, in a file of its own, and a
// row here.
constexpr ControlMaker<ControlFactory> kControlMakers[] = {
    {Kind::EditBox, &MakeControlOf<EditBox>},
    {Kind::Button, &MakeControlOf<Button>},
};

// clang-format off
// The client area (window_markup.h), a new one put into the page. The title stays the page's
// after the window has gone, as a closed program's last window title stays in its task bar
// button until it goes.
EM_JS(void, PutBlock, (int handle, int taken, const char16_t* title, int titleLength), {
  if (!taken) document.body.appendChild(Module.dom.get(handle));
  const titleText = Module.dom.text(title, titleLength);
  if (document.title !== titleText) document.title = titleText;
});

// Puts the text into the live region, as a new line, so a text written twice is heard twice.
EM_JS(void, AnnounceText, (int handle, const char16_t* text, int length), {
  const region = Module.dom.get(handle).children[1];
  region.replaceChildren(document.createTextNode(Module.dom.text(text, length)));
});

// At `left`, `top` in the view, at `scale` of its size (below 1 where the view is narrower).
EM_JS(void, PlaceBlock, (int handle, int left, int top, double scale), {
  const style = Module.dom.get(handle).style;
  style.left = left + "px";
  style.top = top + "px";
  style.transform = "scale(" + scale + ")";
});

// As a data address: a page opened from disk may not take its icon from a blob. A page that
// brings the icon in its own head keeps it; the icon stays after the window has gone.
EM_JS(void, AddIcon, (int block, int size, const unsigned char* png, int length), {
  if (document.head.querySelector("link[rel~='icon'][sizes='" + size + "x" + size + "']")) return;
  const link = document.createElement("link");
  link.rel = "icon";
  link.type = "image/png";
  link.sizes = size + "x" + size;
  link.href = "data:image/png;base64," +
              btoa(String.fromCharCode.apply(null, HEAPU8.subarray(png, png + length)));
  Module.dom.post(block, function() { document.head.appendChild(link); });
});

// Key presses aimed at the window or its controls, before the controls see them (a plain Tab or
// Shift+Tab that the rules pass on leaves the page, from the window's far or near edge); the
// page's focus; the view's size; presses on the window's background, which leave the focus where it is, as on a window;
// the page's context menu, which only the edit boxes have.
EM_JS(void, ListenToPage, (int handle, Window* owner), {
  const block = Module.dom.get(handle);
  /* The window's far edge, after every control, put there when first needed: Tab leaves the
     page from there. */
  const after = document.createElement("span");
  after.tabIndex = -1;
  after.style.cssText = "position:absolute;width:0;height:0;overflow:hidden;outline:none";
  Module.dom.later(handle, function() { after.remove(); });
  const ours = function(target) {
    return block.contains(target) || target === document.body ||
           target === document.documentElement;
  };
  Module.dom.listen(handle, document, "keydown", function(event) {
    if (event.isComposing || event.keyCode === 229 || !ours(event.target)) return;
    const used = Module.dom.call(function() {
      return _code_extractor_window_key(owner, event.keyCode, event.ctrlKey ? 1 : 0,
                                        event.altKey ? 1 : 0, event.shiftKey ? 1 : 0);
    });
    if (used) {
      event.preventDefault();
      event.stopPropagation();
    } else if (event.keyCode === 9 && !event.ctrlKey && !event.altKey && !event.metaKey) {
      /* The walk's end: the browser moves the focus on from the window's edge, out of the page. */
      if (!event.shiftKey && after.previousSibling !== block) block.after(after);
      (event.shiftKey ? block : after).focus({preventScroll: true});
    } else if (event.keyCode === 9) {
      /* Only the window's rules walk the focus: Tab with Ctrl, say, walks nothing here. */
      event.preventDefault();
    }
  }, true);
  for (const type of ["focus", "blur"]) {
    Module.dom.listen(handle, window, type, function(event) {
      if (event.target !== window) return;
      Module.dom.call(function() { _code_extractor_window_active(owner, type === "focus" ? 1 : 0); });
    }, false);
  }
  /* The view's size is the screen's: a window that opens centred stays in the middle of it. The
     size is read once the browser has laid the page out, at first and after each change of it
     (the block's style places it as the program does meanwhile), never in the middle of the
     program's changes, which would make the browser lay the page out at once. */
  const view = document.documentElement;
  const observer = new ResizeObserver(function() {
    Module.dom.call(function() {
      _code_extractor_window_place(owner, view.clientWidth, view.clientHeight);
    });
  });
  observer.observe(view);
  Module.dom.later(handle, function() { observer.disconnect(); });
  Module.dom.listen(handle, document, "mousedown", function(event) {
    if (event.target === block || event.target === document.body ||
        event.target === document.documentElement) {
      event.preventDefault();
    }
  }, false);
  Module.dom.listen(handle, document, "contextmenu", function(event) {
    if (ours(event.target) && !(event.target instanceof HTMLInputElement)) event.preventDefault();
  }, false);
});

EM_JS(void, PostClose, (int handle, Window* owner), {
  Module.dom.post(handle, function() { _code_extractor_window_close(owner); });
});
// clang-format on

}  // namespace

Window::Window(const RegisteredWindow& window, Host& host, const TextCodec& codec)
    : host_(host), codec_(codec), id_(window.id) {
  const WindowSettings& settings = window.settings();
  const UnitDescription& d = *window.windowUnit().description;
  // The client area is the one the Windows program has inside its frame.
  size_ = windows_styles::WindowsClientSize(settings, d.geometry, d.disabled);
  startPosition_ = settings.startPosition;
  place_ = {d.geometry.left, d.geometry.top};
  block_ = elements::Make(WindowMarkup(window, codec_), 0);
  const std::u16string title = codec_.FromGbk(settings.title);
  PutBlock(block_, elements::Taken(block_) ? 1 : 0, title.data(), static_cast<int>(title.size()));
  for (const IconPicture& picture : ProgramIcon()) {
    AddIcon(block_, picture.size, picture.png.data(), static_cast<int>(picture.png.size()));
  }
  ListenToPage(block_, this);
}

Window::~Window() { RemoveFromPage(); }

void Window::RemoveFromPage() {
  // The controls' listeners go before their elements, so none reports to a control that is
  // going; then the block and what stands with it.
  controls_.clear();
  if (block_ != 0) elements::Remove(block_);
  block_ = 0;
}

Result<NativeControl*> Window::MakeControl(const RegisteredUnit& unit, NativeControl* parent) {
  const int parentElement =
      parent != nullptr ? dynamic_cast<const Control&>(*parent).Element() : block_;
  Result<std::unique_ptr<Control>> made =
      MakeControlOfKind<ControlFactory>(kControlMakers, unit.kind(), *this, unit, parentElement);
  RUNTIME_RETURN_IF_FAILED(made);
  Control* control = made->get();
  controls_[unit.id()] = std::move(*made);
  return control;
}

void Window::Show() {
  if (block_ == 0) return;
  elements::Show(block_);
  // A control of the page's window that the user focused before the program took it over keeps
  // the focus: as a window deactivated with that control focused, whose activation, which
  // follows, gives it back.
  if (NativeControl* focused = FocusedControl()) {
    host_.ControlFocusChanged(id_, focused->Unit(), true);
    host_.WindowDeactivated(id_);
  }
}

NativeControl* Window::FocusedControl() const {
  const int focused = elements::Focused();
  if (focused == 0) return nullptr;
  for (const auto& [unit, control] : controls_) {
    if (control->Element() == focused) return control.get();
  }
  return nullptr;
}

void Window::RequestClose() {
  if (block_ != 0) PostClose(block_, this);
}

bool Window::KeyPressed(const PageKey& key) { return host_.HandleKey(id_, TranslateKey(key)); }

void Window::Place(int viewWidth, int viewHeight) {
  // A view narrower than the window (a phone's) shows it whole, scaled down to the view's width.
  const double scale = ScaleToFitWidth(size_.width, viewWidth, kViewMargin);
  const Size shown{static_cast<int>(size_.width * scale), static_cast<int>(size_.height * scale)};
  const Point origin = WindowOrigin(startPosition_, place_, {0, 0, viewWidth, viewHeight}, shown);
  // A page scrolls only rightwards and down: a block taller than the view starts at its edge.
  PlaceBlock(block_, std::max(origin.x, 0), std::max(origin.y, 0), scale);
}

void Window::Announce(const std::u16string& text) {
  if (block_ != 0) AnnounceText(block_, text.data(), static_cast<int>(text.size()));
}

void Window::ActivationChanged(bool active) {
  if (active) {
    host_.WindowActivated(id_);
  } else {
    host_.WindowDeactivated(id_);
  }
}

void Window::Close() {
  RemoveFromPage();
  host_.NativeWindowDestroyed(id_);  // the runtime lets go of this object here
}

}  // namespace runtime::web
