#include "runtime/qt/edit_box.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cstdlib>
#include <utility>

#include "runtime/qt/colours.h"
#include "runtime/qt/edit_menu.h"

namespace runtime::qt {

EditBox::EditBox(QWidget* parent, const ControlContext& context, const RegisteredUnit& unit)
    : Control(parent, context, unit),
      codec_(context.codec),
      hideSelection_(unit.settings<EditBoxSettings>().hideSelection) {
  const auto& settings = unit.settings<EditBoxSettings>();
  // A screen reader names a box by its accessible name in the description.
  setAccessibleName(codec_.FromGbk(AccessibleName(*unit.description)));
  setFrame(settings.border != EditBoxBorder::None);
  QPalette colours = palette();
  colours.setColor(QPalette::Text, ToQColor(settings.textColour, colours));
  colours.setColor(QPalette::Base, ToQColor(settings.backColour, colours));
  setPalette(colours);
  setMaxLength(TypingLimit(settings, kLineLimit));
  const Qt::Alignment across =
      settings.horizontalAlignment == HorizontalAlignment::Centre  ? Qt::AlignHCenter
      : settings.horizontalAlignment == HorizontalAlignment::Right ? Qt::AlignRight
                                                                   : Qt::AlignLeft;
  setAlignment(across | Qt::AlignVCenter);
  if (settings.inputMode == InputMode::ReadOnly) setReadOnly(true);
  if (settings.inputMode == InputMode::Password) setEchoMode(QLineEdit::Password);
  setText(codec_.FromGbk(settings.content));
  setSelection(settings.selStart, settings.selLength);
  if (settings.selLength == 0) setCursorPosition(settings.selStart);
  setMouseTracking(true);
  // No drops: a dropped text would bypass the paste's bounds (the length, the wait for its
  // owner), and the Windows program's edit boxes take none either.
  setAcceptDrops(false);
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!replacing_) Changed(true);
  });
}

Result<void> EditBox::WriteContent(std::string_view gbk) {
  const QString text = codec_.FromGbk(gbk);
  if (Result<void> fits = CheckLength(static_cast<std::size_t>(text.size())); !fits) return fits;
  // A written text is never cut by the typing limit.
  if (text.size() > maxLength()) setMaxLength(static_cast<int>(text.size()));
  kept_.reset();
  beforeLongPaste_.reset();
  replacing_ = true;
  setText(text);
  replacing_ = false;
  deselect();
  home(false);
  Changed(false);
  return {};
}

std::string EditBox::Text() const { return codec_.ToGbk(text()); }

Selection EditBox::CurrentSelection() const {
  const Caret now = kept_.value_or(CurrentCaret());
  return {std::min(now.position, now.anchor), std::abs(now.position - now.anchor)};
}

EditBox::Caret EditBox::CurrentCaret() const {
  if (!hasSelectedText()) return {cursorPosition(), cursorPosition()};
  const int start = selectionStart();
  const int end = selectionEnd();
  return cursorPosition() == start ? Caret{start, end} : Caret{end, start};
}

void EditBox::Restore(const Caret& caret) {
  setSelection(caret.anchor, caret.position - caret.anchor);
  if (caret.position == caret.anchor) setCursorPosition(caret.position);
}

void EditBox::Changed(bool byUser) {
  // Text that arrives while the focus is away (an input method committing the composition that
  // losing the focus cut short) leaves the caret after it, and the focus comes back there.
  if (byUser && kept_) kept_ = CurrentCaret();
  host_.EditBoxChanged(window_, Unit(), byUser);
}

void EditBox::OpenContextMenu() {
  const QPoint caret = cursorRect().center();
  QContextMenuEvent request(QContextMenuEvent::Keyboard, caret, mapToGlobal(caret));
  QCoreApplication::sendEvent(this, &request);
}

QRect EditBox::TextArea() const {
  return QRect(QPoint(textArea_.left, textArea_.top),
               QPoint(textArea_.right - 1, textArea_.bottom - 1));
}

void EditBox::ApplyOneLineLayout() {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const int edge =
      hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this) : 0;
  const QRect inside = rect().adjusted(edge, edge, -edge, -edge);
  const Rect area{inside.left(), inside.top(), inside.right() + 1, inside.bottom() + 1};
  const int lineHeight =
      QFontMetrics(font()).size(Qt::TextSingleLine, QStringLiteral("W")).height();
  textArea_ = OneLineTextArea(area, lineHeight);
  // The margins are measured inside the line edit's own frame.
  const int above = textArea_.top - area.top;
  const int below = area.bottom - textArea_.bottom;
  setTextMargins(0, above, 0, below);
}

bool EditBox::InBand(const QPointF& point) const {
  return !textArea_.contains(static_cast<int>(point.x()), static_cast<int>(point.y()));
}

void EditBox::resizeEvent(QResizeEvent* event) {
  ApplyOneLineLayout();
  QLineEdit::resizeEvent(event);
}

void EditBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    ApplyOneLineLayout();
  }
  QLineEdit::changeEvent(event);
}

void EditBox::mousePressEvent(QMouseEvent* event) {
  // The bands above and below the line are border: a press there leaves the caret alone.
  if (InBand(event->position())) {
    event->accept();
    return;
  }
  QLineEdit::mousePressEvent(event);
}

void EditBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (InBand(event->position())) {
    event->accept();
    return;
  }
  QLineEdit::mouseDoubleClickEvent(event);
}

void EditBox::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() == Qt::NoButton) {
    setCursor(InBand(event->position()) ? Qt::ArrowCursor : Qt::IBeamCursor);
  }
  QLineEdit::mouseMoveEvent(event);
}

// Gaining the focus leaves the caret and the selection as they were, whatever the reason: the
// line edit would select everything when the focus comes by the keyboard.
void EditBox::focusInEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                          reason == Qt::ShortcutFocusReason;
  QFocusEvent plain(QEvent::FocusIn, byKeyboard ? Qt::OtherFocusReason : reason);
  QLineEdit::focusInEvent(&plain);
  if (const std::optional<Caret> caret = std::exchange(kept_, std::nullopt)) Restore(*caret);
}

// Losing the focus keeps the selection: hidden until the focus comes back, or left in view where
// the settings say so. A context menu takes the focus without touching either.
void EditBox::focusOutEvent(QFocusEvent* event) {
  const bool toPopup = event->reason() == Qt::PopupFocusReason;
  const Caret before = CurrentCaret();
  QLineEdit::focusOutEvent(event);
  if (!toPopup) {
    if (hideSelection_) {
      deselect();
      kept_ = before;
    } else {
      Restore(before);
    }
  }
}

void EditBox::PasteFrom(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  const qsizetype staying = text().size() - selectionLength();
  const auto room = static_cast<std::size_t>(std::max<qsizetype>(kLineLimit - staying, 0));
  const TextTransfer pasted = pasteSource_.Read(mode, room);
  // Only a paste that brings text replaces anything: nothing to paste, too much, or an owner
  // that does not give all of it leaves the text and the selection as they were.
  if (pasted.outcome != TransferOutcome::Text || pasted.text.isEmpty()) {
    QApplication::beep();
    return;
  }
  if (selectionLength() + pasted.text.size() > kStepwiseUndoLimit) {
    PasteLong(pasted.text);
    return;
  }
  // One undo step of its own, apart from typing before and after, as the line edit's paste.
  SeparateUndoStep();
  insert(pasted.text);
  SeparateUndoStep();
}

void EditBox::PasteLong(const QString& pasted) {
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  BeforePaste before{text(), CurrentCaret()};
  QString after = before.text;
  after.replace(start, selectionLength(), pasted);
  setText(after);  // a change by the user: reported as such
  setCursorPosition(static_cast<int>(std::min<qsizetype>(start + pasted.size(), text().size())));
  beforeLongPaste_ = std::move(before);
}

void EditBox::Undo() {
  if (isUndoAvailable()) {
    undo();
  } else if (std::optional<BeforePaste> before = std::exchange(beforeLongPaste_, std::nullopt)) {
    setText(before->text);
    Restore(before->caret);
  }
}

// The line edit starts a new undo step at the next change whenever the caret has moved: it moves
// away and back, the selection with it.
void EditBox::SeparateUndoStep() {
  if (text().isEmpty()) return;
  const Caret caret = CurrentCaret();
  setCursorPosition(caret.position == 0 ? 1 : 0);
  Restore(caret);
}

QMenu* EditBox::EditMenu() {
  const bool pasteEnabled = !isReadOnly() && pasteSource_.MayHaveText(QClipboard::Clipboard);
  return MakeEditMenu(
      *this, {.undo = CanUndo(), .paste = pasteEnabled}, [this] { Undo(); },
      [this] { PasteFrom(QClipboard::Clipboard); });
}

void EditBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Undo) && !isReadOnly()) {
    Undo();
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
    // Ctrl+Shift+Insert pastes the primary selection where there is one, as in the line edit.
    const bool primary = event->key() == Qt::Key_Insert &&
                         event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                         QGuiApplication::clipboard()->supportsSelection();
    PasteFrom(primary ? QClipboard::Selection : QClipboard::Clipboard);
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void EditBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && !isReadOnly() &&
      QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    PasteFrom(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void EditBox::dragEnterEvent(QDragEnterEvent* event) { event->ignore(); }

void EditBox::dragMoveEvent(QDragMoveEvent* event) { event->ignore(); }

void EditBox::dropEvent(QDropEvent* event) { event->ignore(); }

void EditBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = EditMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace runtime::qt
