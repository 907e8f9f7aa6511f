/*
 * Builds a line edit from the unit's settings, reports each text change and each focus change to
 * the runtime under its window and unit, and keeps the text on a single line placed inside the
 * frame. The layout is worked out again on resize and on font or style changes. Presses in the
 * bands outside that line are swallowed, and the pointer shows an arrow there. Text crosses to and
 * from the runtime as GBK bytes.
 */
#include "runtime/qt/edit_box_widget.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include "runtime/qt/colours.h"
#include "runtime/qt/gbk_codec.h"
#include "runtime/runtime.h"

namespace runtime::qt {

EditBoxWidget::EditBoxWidget(QWidget* parent, Runtime& runtime, WindowId window, UnitId unit,
                             const EditBoxSettings& settings)
    : QLineEdit(parent), runtime_(runtime), window_(window), unit_(unit) {
  // A border of 0 means no frame.
  setFrame(settings.border != 0);
  QPalette colours = palette();
  colours.setColor(QPalette::Text, ToQColor(settings.textColour, colours));
  colours.setColor(QPalette::Base, ToQColor(settings.backColour, colours));
  setPalette(colours);
  // A length of 0 or less leaves the line edit's own limit.
  if (settings.maxLength > 0) setMaxLength(settings.maxLength);
  // 1 is centred, 2 is right, and any other value is left.
  const Qt::Alignment across = settings.horizontalAlignment == 1   ? Qt::AlignHCenter
                               : settings.horizontalAlignment == 2 ? Qt::AlignRight
                                                                   : Qt::AlignLeft;
  setAlignment(across | Qt::AlignVCenter);
  // Mode 1 is read-only, mode 2 hides the text as a password, and other modes leave a normal
  // editable box.
  if (settings.inputMode == 1) setReadOnly(true);
  if (settings.inputMode == 2) setEchoMode(QLineEdit::Password);
  setText(FromGbk(settings.content));
  setSelection(settings.selStart, settings.selLength);
  // With a length of 0 nothing is selected, so the caret is set to selStart explicitly.
  if (settings.selLength == 0) setCursorPosition(settings.selStart);
  setMouseTracking(true);
  // This is connected after setText, so the initial content is not reported as a change.
  connect(this, &QLineEdit::textChanged, this, [this] { AnnounceChange(); });
}

// setText emits textChanged, so a write is reported through AnnounceChange like typing is.
// Afterwards nothing is selected and the caret is at the start.
void EditBoxWidget::ReplaceText(std::string_view gbk) {
  const QString text = FromGbk(gbk);
  // A written text is never cut by the typing limit.
  if (text.size() > maxLength()) setMaxLength(static_cast<int>(text.size()));
  setText(text);
  deselect();
  home(false);
}

std::string EditBoxWidget::Text() const { return ToGbk(text()); }

Selection EditBoxWidget::selection() const {
  // With no selection, the start is the caret and the length is 0. Lengths are counted in UTF-16
  // units.
  if (!hasSelectedText()) return {cursorPosition(), 0};
  return {selectionStart(), static_cast<int>(selectedText().size())};
}

void EditBoxWidget::AnnounceChange() { runtime_.EditBoxChanged(window_, unit_); }

QRect EditBoxWidget::textArea() const {
  // textArea_ keeps exclusive right and bottom edges, but QRect's corners are inclusive, hence the
  // -1. For example, left 2 and right 10 give a width of 8.
  return QRect(QPoint(textArea_.left, textArea_.top),
               QPoint(textArea_.right - 1, textArea_.bottom - 1));
}

void EditBoxWidget::applyOneLineLayout() {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const int edge =
      hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this) : 0;
  const QRect inside = rect().adjusted(edge, edge, -edge, -edge);
  // The +1 turns QRect's inclusive edges into exclusive ones. For example, a 100x24 box with a
  // 2-pixel edge gives inside (2,2)-(97,21), so area is {2,2,98,22}.
  const Rect area{inside.left(), inside.top(), inside.right() + 1, inside.bottom() + 1};
  const int lineHeight =
      QFontMetrics(font()).size(Qt::TextSingleLine, QStringLiteral("W")).height();
  textArea_ = OneLineTextArea(area, lineHeight);
  // The margins are measured inside the line edit's own frame.
  const int above = textArea_.top - area.top;
  const int below = area.bottom - textArea_.bottom;
  setTextMargins(0, above, 0, below);
}

bool EditBoxWidget::inBand(const QPointF& point) const {
  // Any point outside the text line counts, including points beside it. Coordinates are truncated
  // to whole pixels.
  return !textArea_.contains(static_cast<int>(point.x()), static_cast<int>(point.y()));
}

void EditBoxWidget::resizeEvent(QResizeEvent* event) {
  // Font and frame decide the margins, so they are set again for the new size.
  applyOneLineLayout();
  QLineEdit::resizeEvent(event);
}

void EditBoxWidget::changeEvent(QEvent* event) {
  // Both can change the line height or the frame width, which the margins depend on.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    applyOneLineLayout();
  }
  QLineEdit::changeEvent(event);
}

void EditBoxWidget::mousePressEvent(QMouseEvent* event) {
  // The bands above and below the line are border: a press there leaves the caret alone.
  if (inBand(event->position())) {
    event->accept();
    return;
  }
  QLineEdit::mousePressEvent(event);
}

void EditBoxWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (inBand(event->position())) {
    event->accept();
    return;
  }
  QLineEdit::mouseDoubleClickEvent(event);
}

void EditBoxWidget::mouseMoveEvent(QMouseEvent* event) {
  // The shape changes only while no button is held, so a drag that started on the line keeps its
  // cursor while it crosses the bands.
  if (event->buttons() == Qt::NoButton) {
    setCursor(inBand(event->position()) ? Qt::ArrowCursor : Qt::IBeamCursor);
  }
  QLineEdit::mouseMoveEvent(event);
}

void EditBoxWidget::focusInEvent(QFocusEvent* event) {
  // The base handler runs first, so the line edit has taken focus before the runtime hears of it.
  QLineEdit::focusInEvent(event);
  runtime_.DeliverEvent(window_, unit_, event::kFocusGained);
}

void EditBoxWidget::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  runtime_.DeliverEvent(window_, unit_, event::kFocusLost);
}

}  // namespace runtime::qt
