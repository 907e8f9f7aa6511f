// Where an edit box's paste takes its text: the toolkit's clipboard where this program owns it or
// the platform is not X, else the owning program's text read with a bound on the wait and on the
// length, so that neither an owner that stalls nor a huge text can freeze the window.
#pragma once

#include <QClipboard>
#include <chrono>
#include <cstddef>

#include "runtime/qt/x_selection.h"

namespace runtime::qt {

class PasteSource {
 public:
  // The longest another program's owner of the clipboard is waited for, all requests together.
  static constexpr std::chrono::milliseconds kWait{1000};

  // The clipboard's text (mode Selection: the primary selection's) if it has at most `room`
  // characters; TooLong, nothing taken, when it has more.
  TextTransfer Read(QClipboard::Mode mode, std::size_t room);
  // Whether there may be text to paste, without asking another program for it.
  bool MayHaveText(QClipboard::Mode mode);

 private:
  static bool OwnedElsewhereOnX(QClipboard::Mode mode);

  XSelectionReader reader_;  // connects on the first paste that needs it
};

}  // namespace runtime::qt
