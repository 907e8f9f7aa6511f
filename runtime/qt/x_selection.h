// The text of an X selection (the clipboard, or the primary selection) as another program holds
// it, read on a display connection of this reader's own. The toolkit's own reading waits up to
// five seconds for each of several requests, with the window frozen, and takes in all the text
// however long it is; this one bounds the whole wait, stops taking text past a limit, and takes
// only what the owner marks as text, whole or not at all.
#pragma once

#include <QString>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

struct xcb_connection_t;

namespace runtime::qt {

enum class XSelection { Clipboard, Primary };

// The atoms that name the kinds of value an answer may hold.
struct TextAtoms {
  std::uint32_t utf8 = 0, string = 0, incr = 0;
};

// What a property holds that an owner gave as the answer to a request for text.
enum class AnswerKind {
  Missing,      // no such property: never written, or deleted again
  Utf8,         // UTF8_STRING in 8-bit units
  Latin1,       // STRING in 8-bit units
  Incremental,  // INCR with its 32-bit size: the text follows in pieces
  NotText,      // anything else (a picture, a number, compound text, text in 16-bit units)
};
AnswerKind ClassifyAnswer(std::uint32_t type, std::uint8_t format, const TextAtoms& atoms);

// How a transfer of text from the selection's owner (or the toolkit's clipboard) ended.
enum class TransferOutcome {
  Text,      // the owner gave its text
  None,      // no owner, or none that gives text
  TooLong,   // the owner's text is longer than asked for: not taken
  NoAnswer,  // the owner did not give it all within the bound
  Broken,    // the owner's pieces do not make one text: none of it taken
};

// A transfer's outcome and, for Text, the text taken.
struct TextTransfer {
  TransferOutcome outcome = TransferOutcome::None;
  QString text;
};

class XSelectionReader {
 public:
  XSelectionReader() = default;
  ~XSelectionReader();
  XSelectionReader(const XSelectionReader&) = delete;
  XSelectionReader& operator=(const XSelectionReader&) = delete;

  // Whether a program owns the selection: one request to the X server, none to the owner.
  bool HasOwner(XSelection selection);
  // The owner's text, decoded as the kind it says it is (UTF-8 or Latin-1), if it gives all of
  // it within `bound` in no more than `maxBytes` bytes; None for an empty text.
  TextTransfer Read(XSelection selection, std::size_t maxBytes, std::chrono::milliseconds bound);

 private:
  using Clock = std::chrono::steady_clock;
  // Connects to the display the toolkit uses, on first use and again after a connection broke;
  // false when it cannot.
  bool Connect();
  void Disconnect();
  std::uint32_t SelectionAtom(XSelection selection) const;
  // One conversion to `target` into a window of `requestor`'s.
  TextTransfer Convert(std::uint32_t requestor, std::uint32_t selection, std::uint32_t target,
                       std::size_t maxBytes, Clock::time_point deadline);
  // The pieces of an incremental transfer, each decoded as the same kind.
  TextTransfer TakePieces(std::uint32_t requestor, std::size_t maxBytes,
                          Clock::time_point deadline);

  xcb_connection_t* connection_ = nullptr;
  std::uint32_t root_ = 0;
  std::uint32_t clipboard_ = 0, property_ = 0;
  TextAtoms text_;
};

// The text of `bytes` as `kind` (Utf8 or Latin1) says it is encoded.
QString DecodeAnswer(AnswerKind kind, const std::string& bytes);

}  // namespace runtime::qt
