// The edit boxes' right-click menu: the toolkit's own line-edit menu, item for item, in the user's
// language, except that Paste is enabled without asking the clipboard's owner for its text (the
// toolkit's menu fetches all of it first, however long it is and however long the owner takes)
// and pastes through the box's own paste, and Undo is the box's own.
#pragma once

#include <functional>

class QLineEdit;
class QMenu;

namespace runtime::qt {

struct EditMenuEnabled {
  bool undo = false;
  bool paste = false;
};

// A menu for `box`, owned by the caller; `undo` and `paste` run when Undo and Paste are chosen.
QMenu* MakeEditMenu(QLineEdit& box, EditMenuEnabled enabled, std::function<void()> undo,
                    std::function<void()> paste);

}  // namespace runtime::qt
