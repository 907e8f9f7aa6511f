// A loaded window on the toolkit: the top-level widget, and the native window the runtime holds,
// which owns the widget through a guarded pointer (the user's close deletes the widget).
#pragma once

#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "runtime/binding.h"
#include "runtime/placement.h"
#include "runtime/qt/text_codec.h"

namespace runtime::qt {

class WindowWidget final : public QWidget {
 public:
  WindowWidget(Host& host, WindowId window);

  // The outer rectangle the window must have once shown.
  void SetPlace(Point origin, int width, int height);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CorrectFrameOnce();
  // The window's own keys; true when the key is used up.
  bool HandleKey(const QKeyEvent& key);

  Host& host_;
  WindowId window_;
  Point origin_{};
  int outerWidth_ = 0;
  int outerHeight_ = 0;
  bool frameCorrected_ = false;
};

class Window final : public NativeWindow {
 public:
  Window(const RegisteredWindow& window, Host& host, TextCodec& codec, const QIcon& icon,
         const QFont& font);
  // Closes nothing the user sees twice: the runtime lets go of a window it no longer hears of.
  ~Window() override;

  NativeControl* MakeControl(const RegisteredUnit& unit, NativeControl* parent,
                             std::string& error) override;
  void Show() override;
  NativeControl* FocusedControl() const override;
  void RequestClose() override;

  WindowWidget* Widget() const { return widget_; }

 private:
  Host& host_;
  TextCodec& codec_;
  WindowId id_;
  QPointer<WindowWidget> widget_;
  QMetaObject::Connection gone_;
};

}  // namespace runtime::qt
