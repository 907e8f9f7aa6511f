#include "runtime/qt/font_check.h"

#include <QFontMetrics>
#include <QMessageBox>
#include <QWidget>

#include "runtime/failure.h"
#include "runtime/qt/after_first_frame.h"

namespace runtime::qt {
namespace {

// In English: a system without the font has nothing to show Chinese with.
constexpr char kNotice[] =
    "No font on this system shows Chinese characters, so the window's texts appear as empty "
    "boxes. Install a Chinese font, the package fonts-wqy-microhei or fonts-noto-cjk (on Debian "
    "and Ubuntu: sudo apt install fonts-wqy-microhei), and start the program again.";

// Whether any font shows the title's script is told by one of its characters: each further
// character that no caption has drawn yet costs font lookups, millions of instructions in all.
QString FirstBeyondAscii(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() > 0x7F) return QString(c);
  }
  return {};
}

}  // namespace

bool FontsCover(const QFont& font, const QString& text) {
  // The metrics ask the same font engines, fallbacks included, that draw the captions, which
  // then find them loaded.
  const QFontMetrics metrics(font);
  for (const uint point : text.toUcs4()) {
    if (!metrics.inFontUcs4(point)) return false;
  }
  return true;
}

void CheckFontsFor(QWidget& window) {
  // The captions load the fallback fonts as they are drawn: the check finds them loaded.
  AfterFirstFrame(window, [&window] {
    if (FontsCover(window.font(), FirstBeyondAscii(window.windowTitle()))) return;
    WriteFailureLine(kNotice);
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("code-extractor"),
                                QString::fromLatin1(kNotice), QMessageBox::Ok, &window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
  });
}

}  // namespace runtime::qt
