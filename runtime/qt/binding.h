// The Linux binding: windows and controls on Qt Widgets.
#pragma once

#include <QFont>
#include <QIcon>
#include <QTranslator>

#include "runtime/binding.h"
#include "runtime/qt/accessible_window.h"
#include "runtime/qt/text_codec.h"

namespace runtime::qt {

class QtBinding : public Binding {
 public:
  QtBinding();
  ~QtBinding() override;

  void EnterProgramFolder() override;
  Result<std::unique_ptr<NativeWindow>> MakeWindow(const RegisteredWindow& window,
                                                   Host& host) override;
  Result<int> RunMessageLoop() override;
  void PostQuit(int code) override;
  void ShowFailure(const std::string& message) override;
  [[noreturn]] void EndProcess(std::uint32_t status) override;

  // The font that stands for the default GUI font.
  static QFont DefaultGuiFont();

 private:
  TextCodec codec_;
  QIcon icon_;
  // The toolkit's own texts (the edit boxes' context menu) in the user's language.
  QTranslator translations_;
  AccessibleWindows accessibleWindows_;
  // The fonts are checked against the first window's title, once.
  bool fontsChecked_ = false;
};

}  // namespace runtime::qt
