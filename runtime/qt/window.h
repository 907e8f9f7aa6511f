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

  // The client area's fixed size, and where the outer rectangle goes: at `stored`, or centred on
  // the primary monitor, the desktop's frame included once it is known.
  void SetPlace(StartPosition start, Point stored, Size client);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The frame the desktop has put around the window so far; none on a bare X server.
  Insets Frame() const;
  // Places the outer rectangle for the frame known now.
  void Place();
  // Placed again, the frame included, once the desktop's frame is known.
  void FollowFrame();
  // Another program's resize request, carried out by a bare X server or a window manager that
  // ignores the fixed size, is undone.
  void KeepSize();
  // The window's own keys; true when the key is used up.
  bool HandleKey(const QKeyEvent& key);

  Host& host_;
  WindowId window_;
  StartPosition start_ = StartPosition::Centred;
  Point stored_{};
  Size client_{};
  Insets placedFor_{};  // the frame the window was last placed for
  bool sizeRestoreQueued_ = false;
};

class Window final : public NativeWindow {
 public:
  Window(const RegisteredWindow& window, Host& host, TextCodec& codec, const QIcon& icon,
         const QFont& font);
  // Closes nothing the user sees twice: the runtime lets go of a window it no longer hears of.
  ~Window() override;

  Result<NativeControl*> MakeControl(const RegisteredUnit& unit, NativeControl* parent) override;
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
