// An edit box of the EditBox kind on the toolkit's line edit.
#pragma once

#include <QLineEdit>
#include <optional>

#include "runtime/binding.h"
#include "runtime/description.h"
#include "runtime/one_line.h"

namespace runtime::qt {

class EditBoxWidget final : public QLineEdit, public NativeEditBox {
 public:
  // The most characters a user may type where the settings leave it to the window system.
  static constexpr int kSystemMaxLength = static_cast<int>(kMaxCharacters);

  EditBoxWidget(QWidget* parent, Runtime& runtime, WindowId window, UnitId unit,
                const EditBoxSettings& settings);

  bool ReplaceText(std::string_view gbk) override;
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
  // Where the caret stands and what is selected, kept while the box has no focus.
  struct Caret {
    int position = 0;
    int anchor = 0;
  };
  Caret caret() const;
  void restore(const Caret& caret);

  void applyOneLineLayout();
  bool inBand(const QPointF& point) const;

  Runtime& runtime_;
  WindowId window_;
  UnitId unit_;
  bool hideSelection_;
  Rect textArea_{};
  std::optional<Caret> kept_;
};

}  // namespace runtime::qt
