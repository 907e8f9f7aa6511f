// An edit box of the EditBox kind on the toolkit's line edit.
#pragma once

#include <QLineEdit>

#include "runtime/binding.h"
#include "runtime/description.h"
#include "runtime/one_line.h"

namespace runtime::qt {

class EditBoxWidget final : public QLineEdit, public NativeEditBox {
 public:
  EditBoxWidget(QWidget* parent, Runtime& runtime, WindowId window, UnitId unit,
                const EditBoxSettings& settings);

  void ReplaceText(std::string_view gbk) override;
  std::string Text() const override;
  Selection selection() const override;
  void AnnounceChange() override;

  // The single text line inside the edge, in widget coordinates.
  QRect textArea() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void applyOneLineLayout();
  bool inBand(const QPointF& point) const;

  Runtime& runtime_;
  WindowId window_;
  UnitId unit_;
  Rect textArea_{};
};

}  // namespace runtime::qt
