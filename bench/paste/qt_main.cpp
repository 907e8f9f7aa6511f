#include <QApplication>
#include <atomic>
#include <cstdio>

#include "bench/paste/paste_bench.h"

namespace {

std::atomic<int> messages{0};

// Counted, and the first few shown: a flood of them would take the time it measures.
void CountMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
  if (messages++ < 3) std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int ToolkitMessages() { return messages; }

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(&CountMessage);
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  return PasteBenchMain(argc, argv, {1, 10, 100});
}
