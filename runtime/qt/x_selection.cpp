#include "runtime/qt/x_selection.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "runtime/qt/x_display_name.h"

namespace runtime::qt {
namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

std::uint32_t Intern(xcb_connection_t* connection, const char* name) {
  const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr));
  return reply ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
}

// Reads the property of `window` and deletes it (which, for a piece of an incremental transfer,
// asks the owner for the next); at most `maxBytes` + 4 bytes are taken.
Reply<xcb_get_property_reply_t> TakeProperty(xcb_connection_t* connection, std::uint32_t window,
                                             std::uint32_t property, std::size_t maxBytes) {
  const auto words = static_cast<std::uint32_t>(maxBytes / 4 + 1);
  return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, words),
      nullptr));
}

std::size_t ValueLength(const xcb_get_property_reply_t& value) {
  return static_cast<std::size_t>(
      xcb_get_property_value_length(const_cast<xcb_get_property_reply_t*>(&value)));
}

const char* ValueBytes(const xcb_get_property_reply_t& value) {
  return static_cast<const char*>(
      xcb_get_property_value(const_cast<xcb_get_property_reply_t*>(&value)));
}

using Event = std::unique_ptr<xcb_generic_event_t, FreeReply>;
using Clock = std::chrono::steady_clock;

// The next event the predicate takes, waiting no longer than the deadline; null on time-out.
template <typename Predicate>
Event WaitFor(xcb_connection_t* connection, Predicate predicate, Clock::time_point deadline) {
  for (;;) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      if (predicate(event)) return Event(event);
      std::free(event);
    }
    if (xcb_connection_has_error(connection)) return nullptr;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return nullptr;
    pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
    poll(&socket, 1, static_cast<int>(left));
  }
}

bool IsText(AnswerKind kind) { return kind == AnswerKind::Utf8 || kind == AnswerKind::Latin1; }

}  // namespace

AnswerKind ClassifyAnswer(std::uint32_t type, std::uint8_t format, const TextAtoms& atoms) {
  if (type == XCB_ATOM_NONE) return AnswerKind::Missing;
  if (type == atoms.incr) return format == 32 ? AnswerKind::Incremental : AnswerKind::NotText;
  if (format != 8) return AnswerKind::NotText;
  if (type == atoms.utf8) return AnswerKind::Utf8;
  if (type == atoms.string) return AnswerKind::Latin1;
  return AnswerKind::NotText;
}

QString DecodeAnswer(AnswerKind kind, const std::string& bytes) {
  const auto size = static_cast<qsizetype>(bytes.size());
  return kind == AnswerKind::Utf8 ? QString::fromUtf8(bytes.data(), size)
                                  : QString::fromLatin1(bytes.data(), size);
}

XSelectionReader::~XSelectionReader() { Disconnect(); }

void XSelectionReader::Disconnect() {
  if (connection_ != nullptr) xcb_disconnect(connection_);
  connection_ = nullptr;
}

bool XSelectionReader::Connect() {
  if (connection_ != nullptr && !xcb_connection_has_error(connection_)) return true;
  // A connection that broke (the server restarted, say) is made again for the next paste.
  Disconnect();
  int screenNumber = 0;
  const std::string display = ToolkitXDisplayName();
  connection_ = xcb_connect(display.c_str(), &screenNumber);
  if (xcb_connection_has_error(connection_)) return false;
  xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  for (int i = 0; i < screenNumber && screen.rem > 0; ++i) xcb_screen_next(&screen);
  if (screen.rem == 0) {
    Disconnect();
    return false;
  }
  root_ = screen.data->root;
  clipboard_ = Intern(connection_, "CLIPBOARD");
  property_ = Intern(connection_, "CODE_EXTRACTOR_SELECTION");
  text_ = {.utf8 = Intern(connection_, "UTF8_STRING"),
           .string = XCB_ATOM_STRING,
           .incr = Intern(connection_, "INCR")};
  return !xcb_connection_has_error(connection_);
}

std::uint32_t XSelectionReader::SelectionAtom(XSelection selection) const {
  return selection == XSelection::Clipboard ? clipboard_ : std::uint32_t{XCB_ATOM_PRIMARY};
}

bool XSelectionReader::HasOwner(XSelection selection) {
  if (!Connect()) return false;
  const Reply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
      connection_, xcb_get_selection_owner(connection_, SelectionAtom(selection)), nullptr));
  return owner && owner->owner != XCB_NONE;
}

TextTransfer XSelectionReader::Read(XSelection selection, std::size_t maxBytes,
                                    std::chrono::milliseconds bound) {
  const Clock::time_point deadline = Clock::now() + bound;
  if (!HasOwner(selection)) return {};
  // A window of its own for each reading: one given up on leaves nothing behind for a late owner
  // to write into but a window that is gone, and no late answer to it is taken for another's.
  const std::uint32_t window = xcb_generate_id(connection_);
  const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  TextTransfer result;
  for (const std::uint32_t target : {text_.utf8, text_.string}) {
    result = Convert(window, SelectionAtom(selection), target, maxBytes, deadline);
    if (result.outcome != TransferOutcome::None) break;
  }
  xcb_destroy_window(connection_, window);
  xcb_flush(connection_);
  return result;
}

TextTransfer XSelectionReader::Convert(std::uint32_t requestor, std::uint32_t selection,
                                       std::uint32_t target, std::size_t maxBytes,
                                       Clock::time_point deadline) {
  const std::uint32_t property = property_;
  xcb_convert_selection(connection_, requestor, selection, target, property, XCB_CURRENT_TIME);
  xcb_flush(connection_);
  // The answer to this request: not a late one to an earlier request for another kind.
  const Event notified(WaitFor(
      connection_,
      [=](xcb_generic_event_t* event) {
        if ((event->response_type & 0x7F) != XCB_SELECTION_NOTIFY) return false;
        const auto* notify = reinterpret_cast<xcb_selection_notify_event_t*>(event);
        return notify->requestor == requestor && notify->selection == selection &&
               notify->target == target &&
               (notify->property == property || notify->property == XCB_NONE);
      },
      deadline));
  if (!notified) return {TransferOutcome::NoAnswer, {}};
  if (reinterpret_cast<xcb_selection_notify_event_t*>(notified.get())->property == XCB_NONE) {
    return {};  // the owner has no text of this kind
  }

  const Reply<xcb_get_property_reply_t> value =
      TakeProperty(connection_, requestor, property, maxBytes);
  if (!value) return {TransferOutcome::NoAnswer, {}};
  const AnswerKind kind = ClassifyAnswer(value->type, value->format, text_);
  if (kind == AnswerKind::Incremental) {
    // The first value is the least the whole will take.
    if (ValueLength(*value) < 4) return {TransferOutcome::Broken, {}};
    std::uint32_t least = 0;
    std::memcpy(&least, ValueBytes(*value), sizeof least);
    if (least > maxBytes) return {TransferOutcome::TooLong, {}};
    xcb_flush(connection_);  // the deletion asks for the first piece
    return TakePieces(requestor, maxBytes, deadline);
  }
  if (!IsText(kind)) return {};  // nothing written, or not text: no text of this kind
  if (ValueLength(*value) > maxBytes || value->bytes_after > 0)
    return {TransferOutcome::TooLong, {}};
  const std::string bytes(ValueBytes(*value), ValueLength(*value));
  if (bytes.empty()) return {};
  return {TransferOutcome::Text, DecodeAnswer(kind, bytes)};
}

TextTransfer XSelectionReader::TakePieces(std::uint32_t requestor, std::size_t maxBytes,
                                          Clock::time_point deadline) {
  const std::uint32_t property = property_;
  std::string bytes;
  AnswerKind kind = AnswerKind::Missing;  // that of the first piece; every other's the same
  for (;;) {
    // Each piece taken (and deleted) makes the owner put up the next, until an empty one. Only
    // the server's own notices count: one sent by another program says nothing of the property.
    const Event changed(WaitFor(
        connection_,
        [=](xcb_generic_event_t* event) {
          const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
          return event->response_type == XCB_PROPERTY_NOTIFY && change->window == requestor &&
                 change->atom == property && change->state == XCB_PROPERTY_NEW_VALUE;
        },
        deadline));
    if (!changed) return {TransferOutcome::NoAnswer, {}};
    const Reply<xcb_get_property_reply_t> piece =
        TakeProperty(connection_, requestor, property, maxBytes);
    xcb_flush(connection_);
    if (!piece) return {TransferOutcome::NoAnswer, {}};
    const AnswerKind pieceKind = ClassifyAnswer(piece->type, piece->format, text_);
    // Written and deleted again before it was read: the piece still to come is the one.
    if (pieceKind == AnswerKind::Missing) continue;
    const std::size_t length = ValueLength(*piece);
    if (length == 0 && pieceKind != AnswerKind::Incremental) break;  // the end
    if (!IsText(pieceKind) || (kind != AnswerKind::Missing && pieceKind != kind)) {
      return {TransferOutcome::Broken, {}};
    }
    kind = pieceKind;
    if (bytes.size() + length > maxBytes || piece->bytes_after > 0)
      return {TransferOutcome::TooLong, {}};
    bytes.append(ValueBytes(*piece), length);
  }
  if (bytes.empty()) return {};
  return {TransferOutcome::Text, DecodeAnswer(kind, bytes)};
}

}  // namespace runtime::qt
