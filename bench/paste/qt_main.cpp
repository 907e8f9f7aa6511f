#include <QApplication>
#include <cstdlib>

#include "bench/paste/paste_bench.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  return RunPasteBench(argc > 1 ? std::atoi(argv[1]) : 5);
}
