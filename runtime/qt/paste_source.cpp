/*
 * Chooses where each paste takes its text. On X, when another program owns the clipboard or the
 * primary selection, the text comes through the selection reader with a byte bound and a wait
 * limit; otherwise it comes straight from the toolkit's clipboard. On both paths, text longer than
 * the box's room gives TooLong and no text.
 */
#include "runtime/qt/paste_source.h"

#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>

namespace runtime::qt {
namespace {

// Selection mode maps to the primary selection; Clipboard and any other mode map to the clipboard.
XSelection SelectionOf(QClipboard::Mode mode) {
  return mode == QClipboard::Selection ? XSelection::Primary : XSelection::Clipboard;
}

}  // namespace

bool PasteSource::OwnedElsewhereOnX(QClipboard::Mode mode) {
  // Off X, Wayland included, the toolkit's clipboard is always used.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  const QClipboard* clipboard = QGuiApplication::clipboard();
  return mode == QClipboard::Selection ? !clipboard->ownsSelection() : !clipboard->ownsClipboard();
}

TextTransfer PasteSource::Read(QClipboard::Mode mode, std::size_t room) {
  if (OwnedElsewhereOnX(mode)) {
    // A character takes at most three bytes of UTF-8 per unit of the box's length.
    const std::size_t maxBytes = std::min<std::size_t>(room, SIZE_MAX / 4) * 3;
    // The byte bound only limits the transfer, so the character count is checked again: with room
    // 10 the bound is 30 bytes, and 30 ASCII characters still exceed the room.
    TextTransfer result = reader_.Read(SelectionOf(mode), maxBytes, kWait);
    if (result.outcome == TransferOutcome::Text &&
        static_cast<std::size_t>(result.text.size()) > room) {
      return {TransferOutcome::TooLong, {}};
    }
    return result;
  }
  QString text = QGuiApplication::clipboard()->text(mode);
  if (static_cast<std::size_t>(text.size()) > room) return {TransferOutcome::TooLong, {}};
  // An empty clipboard gives the default transfer, not Text.
  if (text.isEmpty()) return {};
  return {TransferOutcome::Text, std::move(text)};
}

bool PasteSource::MayHaveText(QClipboard::Mode mode) {
  // Asks only whether the selection has an owner, not for its text.
  if (OwnedElsewhereOnX(mode)) return reader_.HasOwner(SelectionOf(mode));
  const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
  return data != nullptr && data->hasText();
}

}  // namespace runtime::qt
