// Keeps fixed-size top-level windows in their normal state.
#pragma once

#include <QObject>

namespace runtime::qt {

// Installed on the application: every top-level window whose minimum and maximum sizes are equal
// refuses the maximised and full-screen states, whoever asks for them (a caption button that the
// toolkit draws itself, a window manager, a compositor's menu).
class NormalStateGuard final : public QObject {
 public:
  explicit NormalStateGuard(QObject* parent = nullptr) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace runtime::qt
