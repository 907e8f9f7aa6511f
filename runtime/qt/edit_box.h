// An edit box of the EditBox kind on the toolkit's line edit: its settings, its one-line
// layout, its change and focus reports, and the quiet replacement of its text by a write.
#pragma once

#include <QLineEdit>
#include <optional>

#include "runtime/binding.h"
#include "runtime/one_line.h"
#include "runtime/qt/focus.h"
#include "runtime/qt/stacking.h"
#include "runtime/qt/text_codec.h"

namespace runtime::qt {

class EditBox final : public QLineEdit, public NativeControl, public NativeEditBox {
 public:
  // The most characters a user may type where the settings leave it to the window system.
  static constexpr int kSystemMaxLength = static_cast<int>(kMaxCharacters);

  EditBox(QWidget* parent, Host& host, WindowId window, const RegisteredUnit& unit,
          TextCodec& codec);

  UnitId Unit() const override { return unit_; }
  void PlaceBelow(NativeControl* above) override { PlaceWidgetBelow(*this, above); }
  void Show() override { show(); }
  void TakeFocus(FocusCause cause) override { GiveWidgetFocus(*this, cause); }
  void OpenContextMenu() override;
  NativeEditBox* AsEditBox() override { return this; }

  bool WriteContent(std::string_view gbk) override;
  std::string Text() const override;
  Selection CurrentSelection() const override;
  void SelectAll() override { selectAll(); }

  // The single text line inside the edge, in widget coordinates.
  QRect TextArea() const;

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
  Caret CurrentCaret() const;
  void Restore(const Caret& caret);
  // Every change of the text reaches the runtime here, the user's and a write's alike.
  void Changed(bool byUser);

  void ApplyOneLineLayout();
  bool InBand(const QPointF& point) const;

  Host& host_;
  TextCodec& codec_;
  WindowId window_;
  UnitId unit_;
  bool hideSelection_;
  bool replacing_ = false;  // a write is replacing the text: its own change report follows
  Rect textArea_{};
  std::optional<Caret> kept_;
};

}  // namespace runtime::qt
