// An edit box of the EditBox kind on the toolkit's line edit: its settings, its one-line
// layout, its change reports, and the quiet replacement of its text by a write.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <optional>

#include "runtime/binding.h"
#include "runtime/one_line.h"
#include "runtime/qt/control.h"
#include "runtime/qt/paste_source.h"
#include "runtime/qt/text_codec.h"

namespace runtime::qt {

class EditBox final : public Control<QLineEdit>, public NativeEditBox {
 public:
  // The most characters the toolkit's line edit holds while it still answers at once: it lays the
  // whole line out again on every change and keeps an undo step per character, about 100 bytes
  // and, for mixed scripts, 1 to 2 microseconds per character (bench/paste). A paste that would
  // take the text past it is refused whole; typing stops at it.
  static constexpr int kLineLimit = 128 * 1024;
  // The most characters a paste may take and bring together and still be undone step by step:
  // the line edit keeps an undo step of about 16 bytes per character taken or brought, for good.
  // A longer paste clears that history and is undone in one, from a copy of the text before it.
  static constexpr int kStepwiseUndoLimit = 4096;

  EditBox(QWidget* parent, const ControlContext& context, const RegisteredUnit& unit);

  void OpenContextMenu() override;
  NativeEditBox* AsEditBox() override { return this; }
  QString ShownText() const override { return text(); }

  Result<void> WriteContent(std::string_view gbk) override;
  std::string Text() const override;
  Selection CurrentSelection() const override;
  void SelectAll() override { selectAll(); }

  // The single text line inside the edge, in widget coordinates.
  QRect TextArea() const;

  // Pastes the clipboard's text (mode Selection: the primary selection's) at the caret, one undo
  // step, as the line edit's own paste does. Refuses it, with a beep and the text and the
  // selection left as they were, when there is no text to paste, when the text would go past
  // kLineLimit or when the clipboard's owner does not give all of it in time.
  void PasteFrom(QClipboard::Mode mode);
  // The right-click menu as it stands now, owned by the caller.
  QMenu* EditMenu();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // Every paste goes through PasteFrom.
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Drops are refused, whatever they bring.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Where the caret stands and what is selected, kept while the box has no focus.
  struct Caret {
    int position = 0;
    int anchor = 0;
  };
  Caret CurrentCaret() const;
  void Restore(const Caret& caret);
  void SeparateUndoStep();
  // Replaces the selection by a long text with a fresh undo history, keeping the text before it
  // for one undo of its own.
  void PasteLong(const QString& text);
  // The line edit's undo, and once it has nothing more to undo, the undo of the last long paste.
  void Undo();
  bool CanUndo() const { return isUndoAvailable() || beforeLongPaste_.has_value(); }
  // Every change of the text reaches the runtime here, the user's and a write's alike.
  void Changed(bool byUser);

  void ApplyOneLineLayout();
  bool InBand(const QPointF& point) const;

  TextCodec& codec_;
  bool hideSelection_;
  bool replacing_ = false;  // a write is replacing the text: its own change report follows
  Rect textArea_{};
  std::optional<Caret> kept_;
  PasteSource pasteSource_;
  // The text and caret from before the last long paste, which took the undo history with it.
  struct BeforePaste {
    QString text;
    Caret caret;
  };
  std::optional<BeforePaste> beforeLongPaste_;
};

}  // namespace runtime::qt
