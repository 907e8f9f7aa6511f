// The text of an X selection (the clipboard, or the primary selection) as another program holds
// it, read on a display connection of this reader's own. The toolkit's own reading waits up to
// five seconds for each of several requests, with the window frozen, and takes in all the text
// however long it is; this one bounds the whole wait and stops taking text past a limit.
#pragma once

#include <QString>
#include <chrono>
#include <cstddef>
#include <cstdint>

struct xcb_connection_t;

namespace runtime::qt {

enum class XSelection { Clipboard, Primary };

class XSelectionReader {
 public:
  enum class Outcome {
    Text,      // the owner gave its text
    None,      // no owner, or none that gives text
    TooLong,   // the owner's text is longer than asked for: not taken
    NoAnswer,  // the owner did not give it all within the bound
  };
  struct Result {
    Outcome outcome = Outcome::None;
    QString text;
  };

  XSelectionReader() = default;
  ~XSelectionReader();
  XSelectionReader(const XSelectionReader&) = delete;
  XSelectionReader& operator=(const XSelectionReader&) = delete;

  // Whether a program owns the selection: one request to the X server, none to the owner.
  bool HasOwner(XSelection selection);
  // The owner's text as UTF-8 (or else Latin-1), if it gives all of it within `bound` in no more
  // than `maxBytes` bytes.
  Result Read(XSelection selection, std::size_t maxBytes, std::chrono::milliseconds bound);

 private:
  using Clock = std::chrono::steady_clock;
  struct Atoms {
    std::uint32_t clipboard = 0, utf8 = 0, incr = 0, property = 0;
  };
  // Connects on first use, to the display the toolkit uses; false when it cannot.
  bool Connect();
  std::uint32_t SelectionAtom(XSelection selection) const;
  // One conversion to `target` into a window of `requestor`'s.
  Result Convert(std::uint32_t requestor, std::uint32_t selection, std::uint32_t target,
                 std::size_t maxBytes, Clock::time_point deadline);

  xcb_connection_t* connection_ = nullptr;
  std::uint32_t root_ = 0;
  Atoms atoms_;
};

}  // namespace runtime::qt
