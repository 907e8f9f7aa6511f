// The web binding: the window as a block of the page, its controls as the page's own form
// elements, through the browser's DOM.
#pragma once

#include "runtime/binding.h"
#include "runtime/web/text_codec.h"

namespace runtime::web {

class WebBinding : public Binding {
 public:
  WebBinding();

  // A page has no current directory: nothing to enter.
  void EnterProgramFolder() override;
  // A web page's: Enter clicks the focused button, and Tab after the last control or Shift+Tab
  // before the first leaves the page for the browser's own controls.
  KeyConventions Conventions() const override {
    return {.enterClicksFocusedButton = true, .tabLeavesAtEnds = true};
  }
  Result<std::unique_ptr<NativeWindow>> MakeWindow(const RegisteredWindow& window,
                                                   Host& host) override;
  // Gives the page back to the browser until the quit request comes; the browser delivers
  // the page's events meanwhile.
  Result<int> RunMessageLoop() override;
  void PostQuit(int code) override;
  // The browser's own message box.
  void ShowFailure(const std::string& message) override;
  // Removes what the program put on the page, leaves the page's line that the program has
  // ended, and stops the program.
  [[noreturn]] void EndProcess(std::uint32_t status) override;

 private:
  TextCodec codec_;
};

}  // namespace runtime::web
