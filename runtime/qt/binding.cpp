#include "runtime/qt/binding.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QResource>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "runtime/failure.h"
#include "runtime/qt/font_check.h"
#include "runtime/qt/window.h"

namespace runtime::qt {
namespace {

// The program's icon as its bare pixels, one resource per size (32-bit ARGB, stored
// uncompressed): no file type to sniff, nothing to decompress or decode.
QIcon ProgramIcon() {
  static_assert(std::endian::native == std::endian::little, "the pixel files are little-endian");
  QIcon icon;
  for (const int size : {16, 32, 48}) {
    const QResource pixels(QStringLiteral(":/DEFAULT_ICON/%1.argb").arg(size));
    const qsizetype bytes = qsizetype{4} * size * size;
    if (pixels.compressionAlgorithm() != QResource::NoCompression || pixels.size() != bytes) {
      continue;
    }
    const QImage image(pixels.data(), size, size, QImage::Format_ARGB32);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

QtBinding::QtBinding() : icon_(ProgramIcon()) {
  // The edit boxes' menus speak in the windows' font: its pixel size is scaled with the windows
  // or not at all, where the system's font, in points, would follow the screen's dots per inch
  // alone and come out twice the windows' text at 192 dpi without scaling.
  QApplication::setFont(DefaultGuiFont(), "QMenu");
  if (translations_.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&translations_);
  }
}

QtBinding::~QtBinding() { QCoreApplication::removeTranslator(&translations_); }

QFont QtBinding::DefaultGuiFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPixelSize(12);
  return font;
}

void QtBinding::EnterProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return;
  std::filesystem::current_path(program.parent_path(), error);
}

Result<std::unique_ptr<NativeWindow>> QtBinding::MakeWindow(const RegisteredWindow& window,
                                                            Host& host) {
  auto made = std::make_unique<Window>(window, host, codec_, icon_, DefaultGuiFont());
  if (!fontsChecked_) {
    fontsChecked_ = true;
    CheckFontsFor(*made->Widget());
  }
  return std::unique_ptr<NativeWindow>(std::move(made));
}

Result<int> QtBinding::RunMessageLoop() { return QApplication::exec(); }

void QtBinding::PostQuit(int code) { QCoreApplication::exit(code); }

// The report's line goes to stderr too, as where no window can show it.
void QtBinding::ShowFailure(const std::string& message) {
  WriteFailureLine(message);
  QMessageBox box(QMessageBox::Critical, QStringLiteral("code-extractor"),
                  QString::fromStdString(message), QMessageBox::Ok);
  box.exec();
}

void QtBinding::EndProcess(std::uint32_t status) {
  std::fflush(nullptr);
  std::exit(static_cast<int>(status));
}

}  // namespace runtime::qt
