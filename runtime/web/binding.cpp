#include "runtime/web/binding.h"

#include <emscripten.h>

#include "runtime/web/elements.h"
#include "runtime/web/window.h"

namespace runtime::web {
namespace {

// clang-format off
// Clicks on buttons of the page's window before the program took them over (the page keeps them
// and gives them as Module.earlyClicks): each clicks its button again, in their order, once the
// loop waits; those on elements that are not the program's are dropped.
EM_JS(void, ClickEarlyClicks, (), {
  if (!Module.earlyClicks) return;
  for (const button of Module.earlyClicks()) {
    const handle = Module.dom.handleOf(button);
    if (handle) Module.dom.post(handle, function() { button.click(); });
  }
});

// The message loop waits for the page to resume it with the quit code.
EM_JS(void, ResumeWithQuitCode, (int code), { Module.dom.resume(code); });

EM_JS(void, ShowMessageBox, (const char* message), {
  const text = UTF8ToString(message);
  console.error("code-extractor: " + text);
  alert(text);
});

// The page's own line that the program has ended, from the page that holds the program.
EM_JS(void, ReportEnd, (unsigned status), {
  if (Module.onEnded) Module.onEnded(status);
});
// clang-format on

}  // namespace

WebBinding::WebBinding() { elements::SetUp(); }

void WebBinding::EnterProgramFolder() {}

Result<std::unique_ptr<NativeWindow>> WebBinding::MakeWindow(const RegisteredWindow& window,
                                                             Host& host) {
  RUNTIME_RETURN_IF_FAILED(codec_.Ready());
  return std::unique_ptr<NativeWindow>(std::make_unique<Window>(window, host, codec_));
}

Result<int> WebBinding::RunMessageLoop() {
  ClickEarlyClicks();
  return elements::WaitForPage();
}

void WebBinding::PostQuit(int code) { ResumeWithQuitCode(code); }

void WebBinding::ShowFailure(const std::string& message) { ShowMessageBox(message.c_str()); }

void WebBinding::EndProcess(std::uint32_t status) {
  elements::RemoveAll();
  ReportEnd(status);
  // Unwinds the program's stack to the browser's event that ran it; nothing runs after.
  emscripten_force_exit(static_cast<int>(status));
}

}  // namespace runtime::web
