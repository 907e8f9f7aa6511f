/*
 * Draws a push button whose caption it lays out itself, wrapped and aligned, and reports clicks
 * and focus changes to the runtime under its window and unit. The constructor decodes the caption
 * and fixes the alignment flags once; paintEvent has the style draw the bare button, then draws
 * the caption into captionArea.
 */
#include "runtime/qt/wrap_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "runtime/qt/gbk_codec.h"
#include "runtime/runtime.h"

namespace runtime::qt {
namespace {

int AlignmentFlags(const ButtonSettings& settings) {
  // 0 is left or top, 1 centre, any other value right or bottom: horizontal 1 and vertical 2 give
  // AlignHCenter | AlignBottom, with wrapping.
  const int across = settings.horizontalAlignment == 0   ? Qt::AlignLeft
                     : settings.horizontalAlignment == 1 ? Qt::AlignHCenter
                                                         : Qt::AlignRight;
  const int down = settings.verticalAlignment == 0   ? Qt::AlignTop
                   : settings.verticalAlignment == 1 ? Qt::AlignVCenter
                                                     : Qt::AlignBottom;
  return across | down | Qt::TextWordWrap;
}

}  // namespace

WrapButton::WrapButton(QWidget* parent, Runtime& runtime, WindowId window, UnitId unit,
                       const ButtonSettings& settings)
    : QPushButton(parent),
      runtime_(runtime),
      window_(window),
      unit_(unit),
      caption_(FromGbk(settings.caption)),
      flags_(AlignmentFlags(settings)) {
  // The caption is drawn here, not given to the push button: the button would neither wrap it
  // nor leave "&" alone.
  setAccessibleName(caption_);
  // Only buttonType 1 makes the default button; with auto-default off, focus does not make any
  // other button the default.
  setAutoDefault(false);
  setDefault(settings.buttonType == 1);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractButton::clicked, this,
          [this] { runtime_.DeliverEvent(window_, unit_, event::kClick); });
}

QRect WrapButton::captionArea() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void WrapButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Cleared so the style draws the frame alone.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  QRect area = captionArea();
  // A pressed button's contents shift by the style's offsets, and the caption shifts with them.
  if (isDown()) {
    area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                   style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  }
  painter.drawItemText(area, flags_, palette(), isEnabled(), caption_, QPalette::ButtonText);
}

void WrapButton::focusInEvent(QFocusEvent* event) {
  QPushButton::focusInEvent(event);
  runtime_.DeliverEvent(window_, unit_, event::kFocusGained);
}

void WrapButton::focusOutEvent(QFocusEvent* event) {
  QPushButton::focusOutEvent(event);
  runtime_.DeliverEvent(window_, unit_, event::kFocusLost);
}

}  // namespace runtime::qt
