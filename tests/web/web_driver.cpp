// The test driver over the web binding, in the page in a real browser: each action is asked of
// the browser's runner outside (run_in_browser.mjs), which gives it through the browser's own
// input path as trusted events, while the tests wait with the page given back to the browser.
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "runtime/utf8.h"
#include "runtime/web/binding.h"
#include "runtime/web/control.h"
#include "runtime/web/edit_box.h"
#include "runtime/web/elements.h"
#include "runtime/web/window.h"
#include "tests/driver/driver.h"

namespace driver {
namespace {

// clang-format off
// Asks the runner for an input; the page resumes the tests once it has been given.
EM_JS(void, AskForInput, (const char* kind, const char* key, int modifiers, int x, int y,
                          const char* text, int textLength), {
  const held = [];
  if (modifiers & 1) held.push("ctrl");
  if (modifiers & 2) held.push("alt");
  if (modifiers & 4) held.push("shift");
  const request = {kind: UTF8ToString(kind), key: UTF8ToString(key), modifiers: held, x: x, y: y,
                   text: UTF8ToString(text, textLength)};
  window.codeExtractorInput(request).then(function() { Module.dom.resume(0); },
                                          function(e) { console.log("input failed: " + e); Module.dom.resume(1); });
});

// Resumes the tests after one turn of the page's event loop, after what the browser had queued
// before it, with the number of the program's own tasks still waiting to run then.
EM_JS(void, AskForTurn, (), {
  setTimeout(function() { Module.dom.resume(Module.dom.pending.size); }, 0);
});

// Resumes the tests after `milliseconds`, the page handling its events meanwhile.
EM_JS(void, AskToWake, (int milliseconds), {
  setTimeout(function() { Module.dom.resume(0); }, milliseconds);
});

EM_JS(int, PageHasFocus, (), { return document.hasFocus() ? 1 : 0; });

// A button before and one after everything on the page, standing for the browser's own controls
// around it (a headless browser has none): where the focus goes when it leaves the window.
EM_JS(void, SurroundPage, (int add), {
  for (const old of document.querySelectorAll("[data-around-the-page]")) old.remove();
  if (!add) return;
  for (const where of ["before", "after"]) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = where + " the page";
    button.dataset.aroundThePage = where;
    if (where === "before") document.body.prepend(button); else document.body.append(button);
  }
});

EM_JS(void, ElementRect, (int handle, int* rect), {
  const box = Module.dom.get(handle).getBoundingClientRect();
  HEAP32.set([Math.round(box.left), Math.round(box.top), Math.round(box.width),
              Math.round(box.height)], rect >> 2);
});
// clang-format on

const char* KeyName(Key key) {
  switch (key) {
    case Key::Tab:
      return "Tab";
    case Key::Enter:
      return "Enter";
    case Key::Escape:
      return "Escape";
    case Key::F1:
      return "F1";
    case Key::F4:
      return "F4";
    case Key::Space:
      return " ";
    case Key::Left:
      return "ArrowLeft";
    case Key::Right:
      return "ArrowRight";
    case Key::Home:
      return "Home";
    case Key::End:
      return "End";
    case Key::Character:
    case Key::KeypadDigit:
      break;
  }
  return "";
}

// The key by the code of its place on a US keyboard, as the runner names keys.
std::string KeyCode(Key key, char character) {
  if (key == Key::KeypadDigit) return std::string("Numpad") + character;
  if (key != Key::Character) return KeyName(key);
  if (character >= 'a' && character <= 'z') {
    return std::string("Key") + static_cast<char>(character - 'a' + 'A');
  }
  if (character >= '0' && character <= '9') return std::string("Digit") + character;
  return std::string(1, character);
}

class WebDriver final : public BindingDriver<runtime::web::WebBinding> {
 public:
  explicit WebDriver(const runtime::ApplicationDescription& description)
      : BindingDriver(description) {
    SurroundPage(1);
  }
  ~WebDriver() override {
    runtime().EndProgram();
    ProcessEvents();
    SurroundPage(0);
  }

  void Click(runtime::UnitId unit) override {
    const Rect r = rect(unit);
    Ask("click", "", {}, r.left + r.width / 2, r.top + r.height / 2, "");
  }

  void PressMouseAt(runtime::UnitId unit, int x, int y) override {
    const Rect r = rect(unit);
    Ask("click", "", {}, r.left + x, r.top + y, "");
  }

  void Press(Key key, runtime::Modifiers modifiers, char character) override {
    Ask("key", KeyCode(key, character).c_str(), modifiers, 0, 0, "");
  }

  void Type(const std::string& utf8) override { Ask("type", "", {}, 0, 0, utf8); }

  void Paste(const std::string& utf8) override { Ask("paste", "", {}, 0, 0, utf8); }
  // The page's inputs hold what the Windows edit control holds.
  std::size_t LongestLine() const override { return runtime::NativeEditBox::kMaxCharacters; }

  // Turn after turn of the page's event loop until one ends with nothing of the program's own
  // waiting to run (a posted close, the first frame's work).
  void ProcessEvents() override {
    const auto limit = std::chrono::steady_clock::now() + kWaitLimit;
    do {
      if (std::chrono::steady_clock::now() > limit) {
        throw std::runtime_error("the program's tasks kept coming past the wait limit");
      }
      AskForTurn();
    } while (runtime::web::elements::WaitForPage() != 0);
  }

  // The page is given back to the browser for a moment: news from the browser (the tab's focus)
  // comes in its own time.
  void AwaitNews(std::chrono::milliseconds atMost) override {
    AskToWake(static_cast<int>(std::min<long long>(atMost.count(), 5)));
    runtime::web::elements::WaitForPage();
  }

  void SwitchAwayAndBack() override {
    Ask("switch away", "", {}, 0, 0, "");
    if (!WaitUntil([this] { return !WindowActive(); })) {
      throw std::runtime_error("the other tab did not take the focus");
    }
    Ask("switch back", "", {}, 0, 0, "");
    if (!WaitUntil([this] { return WindowActive(); })) {
      throw std::runtime_error("the window did not become active again");
    }
  }

  // The page, which stands for the window, has the browser's focus.
  bool WindowActive() override { return WindowOpen() && PageHasFocus() != 0; }

  std::string ShownText(runtime::UnitId unit) override {
    return codec_.ToGbk(control(unit).ShownText());
  }

  std::string ShownUtf8(runtime::UnitId unit) override {
    return runtime::ToUtf8(control(unit).ShownText());
  }

 private:
  struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
  };

  void Ask(const char* kind, const char* key, runtime::Modifiers modifiers, int x, int y,
           const std::string& text) {
    const int held = (modifiers.ctrl ? 1 : 0) | (modifiers.alt ? 2 : 0) | (modifiers.shift ? 4 : 0);
    AskForInput(kind, key, held, x, y, text.data(), static_cast<int>(text.size()));
    if (runtime::web::elements::WaitForPage() != 0) throw std::runtime_error("the input failed");
    ProcessEvents();
  }

  runtime::web::Control& control(runtime::UnitId unit) {
    auto* c = dynamic_cast<runtime::web::Control*>(inspector().LoadedControl(window_, unit));
    if (c == nullptr) throw std::logic_error("no such control");
    return *c;
  }

  Rect rect(runtime::UnitId unit) {
    int values[4] = {};
    ElementRect(control(unit).Element(), values);
    return {values[0], values[1], values[2], values[3]};
  }

  runtime::web::TextCodec codec_;
};

}  // namespace

std::unique_ptr<Driver> Driver::Create(const runtime::ApplicationDescription& description) {
  return std::make_unique<WebDriver>(description);
}

}  // namespace driver
