// The same window as the program's, written by hand on Qt Widgets without our runtime: two line
// edits and nine push buttons at fixed places, the captions broken by hand where the program
// wraps them. The start-up benchmark measures the program against it.
#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

struct Button {
  int left, top, width, height;
  const char* caption;
};

// In the order the Tab key walks them.
constexpr Button kButtons[] = {
    {128, 32, 64, 120, "悟空技能翻\n倍代码"},
    {64, 32, 64, 120, "让小怪掉4\n级强化石"},
    {0, 32, 64, 120, "常用暴击直"},
    {256, 32, 64, 120, "虎丸进化代\n码"},
    {320, 32, 64, 120, "无限使用法\n宝代码"},
    {192, 32, 64, 120, "让小怪...化\n石补充"},
    {384, 32, 144, 40, "VANTO论坛官方群"},
    {0, 152, 672, 48, "VANTO论坛网址"},
    {528, 32, 144, 40, "作者QQ"},
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPixelSize(12);

  QWidget window;
  window.setWindowTitle(
      QStringLiteral("Vellumire 代码提取器（VANTO论坛）（制作人：Orvane）（版本：0.1）"));
  QIcon icon;
  for (const char* size : {"16", "32", "48"}) {
    icon.addFile(QStringLiteral(":/icon/%1.png").arg(QLatin1String(size)));
  }
  window.setWindowIcon(icon);
  window.setFont(font);
  // The Windows program's client area: 675 by 231 less its frame.
  window.setFixedSize(669, 206);
  const QRect screen = window.screen()->geometry();
  window.move((screen.width() - 669) / 2, (screen.height() - 206) / 2);

  auto* display = new QLineEdit(&window);
  display->setGeometry(0, 0, 672, 32);
  for (const Button& b : kButtons) {
    auto* button = new QPushButton(QString::fromUtf8(b.caption), &window);
    button->setGeometry(b.left, b.top, b.width, b.height);
    button->setAutoDefault(false);
  }
  auto* freeBox = new QLineEdit(&window);
  freeBox->setGeometry(384, 72, 288, 80);

  display->setFocus();
  window.show();
  window.activateWindow();
  return QApplication::exec();
}
