// The edit boxes' right-click menu: the toolkit's own line-edit menu, item for item, in the user's
// language, except that Paste is enabled without asking the clipboard's owner for its text (the
// toolkit's menu fetches all of it first, however long it is and however long the owner takes)
// and pastes through the box's own paste.
#pragma once

#include <functional>

class QLineEdit;
class QMenu;

namespace runtime::qt {

// A menu for `box`, owned by the caller; `paste` runs when Paste is chosen.
QMenu* MakeEditMenu(QLineEdit& box, bool pasteEnabled, std::function<void()> paste);

}  // namespace runtime::qt
