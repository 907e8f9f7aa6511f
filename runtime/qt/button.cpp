#include "runtime/qt/button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace runtime::qt {
namespace {

int AlignmentFlags(const ButtonSettings& settings) {
  const int across = settings.horizontalAlignment == 0   ? Qt::AlignLeft
                     : settings.horizontalAlignment == 1 ? Qt::AlignHCenter
                                                         : Qt::AlignRight;
  const int down = settings.verticalAlignment == 0   ? Qt::AlignTop
                   : settings.verticalAlignment == 1 ? Qt::AlignVCenter
                                                     : Qt::AlignBottom;
  return across | down | Qt::TextWordWrap;
}

}  // namespace

Button::Button(QWidget* parent, Host& host, WindowId window, const RegisteredUnit& unit,
               TextCodec& codec)
    : QPushButton(parent),
      host_(host),
      window_(window),
      unit_(unit.id()),
      caption_(codec.FromGbk(unit.button().caption)),
      flags_(AlignmentFlags(unit.button())) {
  // The caption is drawn here, not given to the push button: the button would neither wrap it
  // nor leave "&" alone.
  setAccessibleName(caption_);
  setAutoDefault(false);
  setDefault(unit.button().buttonType == 1);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractButton::clicked, this,
          [this] { host_.DeliverEvent(window_, unit_, event::kClick); });
}

QRect Button::CaptionArea() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void Button::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  QRect area = CaptionArea();
  if (isDown()) {
    area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                   style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  }
  painter.drawItemText(area, flags_, palette(), isEnabled(), caption_, QPalette::ButtonText);
}

void Button::focusInEvent(QFocusEvent* event) {
  QPushButton::focusInEvent(event);
  host_.ControlFocusChanged(window_, unit_, true);
}

void Button::focusOutEvent(QFocusEvent* event) {
  QPushButton::focusOutEvent(event);
  host_.ControlFocusChanged(window_, unit_, false);
}

}  // namespace runtime::qt
