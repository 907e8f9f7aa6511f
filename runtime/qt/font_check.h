// Whether the installed fonts can show a window's Chinese at all: without a font that covers it
// (a system with no CJK font), every caption shows as boxes, and the user is told what to install.
#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace runtime::qt {

// True when `font`, with the fallbacks the toolkit takes for what it lacks, has a glyph for every
// character of `text`.
bool FontsCover(const QFont& font, const QString& text);

// Once the window's first frame is out, checks that the window's font covers its title and, where
// it does not, says so on stderr and in a message box over the window that names the font packages
// to install; the program goes on either way.
void CheckFontsFor(QWidget& window);

}  // namespace runtime::qt
