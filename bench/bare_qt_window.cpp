// The least a Qt Widgets program can show: one titled window of the program's size. The start-up
// benchmark measures the program against it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare Qt window"));
  window.resize(675, 231);
  window.show();
  return QApplication::exec();
}
