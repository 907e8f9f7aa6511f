#include "runtime/qt/button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace runtime::qt {
namespace {

// A code beyond the named ones places the caption right, or at the bottom, as on Windows.
int AlignmentFlags(const ButtonSettings& settings) {
  const int across = settings.horizontalAlignment == HorizontalAlignment::Left ? Qt::AlignLeft
                     : settings.horizontalAlignment == HorizontalAlignment::Centre
                         ? Qt::AlignHCenter
                         : Qt::AlignRight;
  const int down = settings.verticalAlignment == VerticalAlignment::Top      ? Qt::AlignTop
                   : settings.verticalAlignment == VerticalAlignment::Middle ? Qt::AlignVCenter
                                                                             : Qt::AlignBottom;
  return across | down | Qt::TextWordWrap;
}

}  // namespace

Button::Button(QWidget* parent, const ControlContext& context, const RegisteredUnit& unit)
    : Control(parent, context, unit),
      caption_(context.codec.FromGbk(unit.settings<ButtonSettings>().caption)),
      flags_(AlignmentFlags(unit.settings<ButtonSettings>())) {
  // The caption is drawn here, not given to the push button: the button would neither wrap it
  // nor leave "&" alone.
  setAccessibleName(caption_);
  setAutoDefault(false);
  setDefault(unit.settings<ButtonSettings>().buttonType == ButtonType::Default);
  connect(this, &QAbstractButton::clicked, this,
          [this] { host_.DeliverEvent(window_, Unit(), event::kClick); });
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

}  // namespace runtime::qt
