// The toolkit's side of one loaded window: the top-level widget and its controls.
#pragma once

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <map>

#include "runtime/binding.h"
#include "runtime/placement.h"

namespace runtime::qt {

class EditBoxWidget;
class QtNativeWindow;

class MainWindowWidget final : public QWidget {
 public:
  MainWindowWidget(Runtime& runtime, WindowId window);
  ~MainWindowWidget() override;

  // Stops the runtime from hearing of this widget's end (the runtime is letting go of it).
  void detach() { owner_ = nullptr; }
  void setOwner(QtNativeWindow* owner) { owner_ = owner; }
  // The outer rectangle the window must have once shown.
  void setPlace(Point origin, int width, int height);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void correctFrameOnce();
  // The window's own keys; true when the key is used up.
  bool handleKey(const QKeyEvent& key);

  Runtime& runtime_;
  WindowId window_;
  QtNativeWindow* owner_ = nullptr;
  Point origin_{};
  int outerWidth_ = 0;
  int outerHeight_ = 0;
  bool frameCorrected_ = false;
};

class QtNativeWindow final : public NativeWindow {
 public:
  explicit QtNativeWindow(MainWindowWidget* widget) : widget_(widget) { widget->setOwner(this); }
  ~QtNativeWindow() override;

  void addControl(UnitId unit, QWidget* control, EditBoxWidget* editBox);
  void widgetGone() { widget_ = nullptr; }

  void Show() override;
  void FocusControl(UnitId unit) override;
  std::optional<UnitId> FocusedControl() const override;
  void RequestClose() override;
  NativeEditBox* EditBox(UnitId unit) override;

  MainWindowWidget* window() const { return widget_; }
  QWidget* control(UnitId unit) const;
  std::optional<UnitId> unitOf(const QWidget* widget) const;

 private:
  MainWindowWidget* widget_;
  std::map<UnitId, QWidget*> controls_;
  std::map<UnitId, EditBoxWidget*> editBoxes_;
};

}  // namespace runtime::qt
