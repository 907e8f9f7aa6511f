// What only the Qt binding's own widgets can show: the one-line layout of edit boxes, the pointer
// over their bands, and buttons whose captions wrap within their width.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetrics>
#include <QTest>
#include <QTextLayout>

#include "app/main_window.h"
#include "runtime/one_line.h"
#include "runtime/qt/edit_box_widget.h"
#include "runtime/qt/main_window_widget.h"
#include "runtime/qt/qt_binding.h"
#include "runtime/qt/wrap_button.h"
#include "tests/driver/driver.h"

namespace {

using runtime::qt::EditBoxWidget;
using runtime::qt::QtNativeWindow;
using runtime::qt::WrapButton;

class QtBindingTest : public testing::Test {
 protected:
  void SetUp() override {
    ui = driver::Driver::Create(app::MainDescription());
    ui->Load(app::kMainWindow);
    native = dynamic_cast<QtNativeWindow*>(ui->runtime().nativeWindow(app::kMainWindow));
    ASSERT_NE(native, nullptr);
  }
  template <typename T>
  T* control(runtime::UnitId unit) {
    return dynamic_cast<T*>(native->control(unit));
  }
  std::unique_ptr<driver::Driver> ui;
  QtNativeWindow* native = nullptr;
};

TEST_F(QtBindingTest, ControlsStandWhereTheDescriptionPutsThem) {
  const auto& units = app::MainDescription().windows.front().units;
  for (std::size_t i = 1; i < units.size(); ++i) {
    const auto& g = units[i].geometry;
    EXPECT_EQ(native->control(units[i].id)->geometry(), QRect(g.left, g.top, g.width, g.height))
        << std::hex << units[i].id;
  }
  // Stacking order, bottom to top, is the reverse of description order.
  const QObjectList& children = native->window()->children();
  std::vector<QObject*> stacked;
  for (QObject* child : children) {
    if (native->unitOf(qobject_cast<QWidget*>(child))) stacked.push_back(child);
  }
  ASSERT_EQ(stacked.size(), units.size() - 1);
  for (std::size_t i = 0; i < stacked.size(); ++i) {
    EXPECT_EQ(stacked[i], native->control(units[units.size() - 1 - i].id));
  }
}

TEST_F(QtBindingTest, EditBoxLineSitsHalfwayDownByTheWRule) {
  for (runtime::UnitId unit : {app::kEditBox1, app::kEditBox2}) {
    EditBoxWidget* box = control<EditBoxWidget>(unit);
    ASSERT_NE(box, nullptr);
    const int line = QFontMetrics(box->font()).size(Qt::TextSingleLine, "W").height();
    const QRect area = box->textArea();
    EXPECT_EQ(area.height(), line);
    // Equal bands above and below, the odd pixel below.
    const int above = area.top();
    const int below = box->height() - 1 - area.bottom();
    EXPECT_TRUE(below == above || below == above + 1) << above << " / " << below;
  }
}

TEST_F(QtBindingTest, PointerIsAnArrowOverTheBandsAndATextCursorOverTheLine) {
  EditBoxWidget* box = control<EditBoxWidget>(app::kEditBox2);
  QTest::mouseMove(box, QPoint(40, 4));
  EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);
  QTest::mouseMove(box, box->textArea().center());
  EXPECT_EQ(box->cursor().shape(), Qt::IBeamCursor);
}

TEST_F(QtBindingTest, NarrowCaptionsWrapInsideTheirButtons) {
  for (runtime::UnitId unit : {app::kButton2, app::kButton3, app::kButton7}) {
    WrapButton* button = control<WrapButton>(unit);
    ASSERT_NE(button, nullptr);
    const QRect area = button->captionArea();
    const QRect used =
        QFontMetrics(button->font()).boundingRect(area, button->captionFlags(), button->caption());
    EXPECT_GE(used.height(), 2 * QFontMetrics(button->font()).height()) << "at least two lines";
    EXPECT_LE(used.width(), area.width());
    EXPECT_TRUE(area.contains(used)) << "centred inside the button";
  }
}

TEST_F(QtBindingTest, ButtonsAreNamedByTheirCaptionsForAssistiveTools) {
  WrapButton* button = control<WrapButton>(app::kButton11);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8("作者QQ"));
  EXPECT_EQ(accessible->role(), QAccessible::Button);
}

TEST_F(QtBindingTest, WindowIsFixedSizeWithTitleAndIcon) {
  QWidget* window = native->window();
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_EQ(window->windowTitle(),
            QString::fromUtf8("Vellumire 代码提取器（VANTO论坛）（制作人：Orvane）（版本：0.1）"));
  const QList<QSize> sizes = window->windowIcon().availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));
  EXPECT_TRUE(sizes.contains(QSize(32, 32)));
  EXPECT_TRUE(sizes.contains(QSize(48, 48)));
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
}

}  // namespace
