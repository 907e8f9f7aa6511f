#include "runtime/qt/x_selection.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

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

}  // namespace

XSelectionReader::~XSelectionReader() {
  if (connection_ != nullptr) xcb_disconnect(connection_);
}

bool XSelectionReader::Connect() {
  if (connection_ != nullptr) return !xcb_connection_has_error(connection_);
  int screenNumber = 0;
  connection_ = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection_)) return false;
  xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  for (int i = 0; i < screenNumber && screen.rem > 0; ++i) xcb_screen_next(&screen);
  root_ = screen.data->root;
  atoms_.clipboard = Intern(connection_, "CLIPBOARD");
  atoms_.utf8 = Intern(connection_, "UTF8_STRING");
  atoms_.incr = Intern(connection_, "INCR");
  atoms_.property = Intern(connection_, "CODE_EXTRACTOR_SELECTION");
  return !xcb_connection_has_error(connection_);
}

std::uint32_t XSelectionReader::SelectionAtom(XSelection selection) const {
  return selection == XSelection::Clipboard ? atoms_.clipboard : std::uint32_t{XCB_ATOM_PRIMARY};
}

bool XSelectionReader::HasOwner(XSelection selection) {
  if (!Connect()) return false;
  const Reply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
      connection_, xcb_get_selection_owner(connection_, SelectionAtom(selection)), nullptr));
  return owner && owner->owner != XCB_NONE;
}

XSelectionReader::Result XSelectionReader::Read(XSelection selection, std::size_t maxBytes,
                                                std::chrono::milliseconds bound) {
  const Clock::time_point deadline = Clock::now() + bound;
  if (!HasOwner(selection)) return {};
  // A window of its own for each reading: one given up on leaves nothing behind for a late owner
  // to write into but a window that is gone.
  const std::uint32_t window = xcb_generate_id(connection_);
  const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  Result result;
  for (const std::uint32_t target : {atoms_.utf8, std::uint32_t{XCB_ATOM_STRING}}) {
    result = Convert(window, SelectionAtom(selection), target, maxBytes, deadline);
    if (result.outcome != Outcome::None) break;
  }
  xcb_destroy_window(connection_, window);
  xcb_flush(connection_);
  return result;
}

XSelectionReader::Result XSelectionReader::Convert(std::uint32_t requestor, std::uint32_t selection,
                                                   std::uint32_t target, std::size_t maxBytes,
                                                   Clock::time_point deadline) {
  const std::uint32_t property = atoms_.property;
  xcb_convert_selection(connection_, requestor, selection, target, property, XCB_CURRENT_TIME);
  xcb_flush(connection_);
  const Event notified(WaitFor(
      connection_,
      [requestor](xcb_generic_event_t* event) {
        return (event->response_type & 0x7F) == XCB_SELECTION_NOTIFY &&
               reinterpret_cast<xcb_selection_notify_event_t*>(event)->requestor == requestor;
      },
      deadline));
  if (!notified) return {Outcome::NoAnswer, {}};
  if (reinterpret_cast<xcb_selection_notify_event_t*>(notified.get())->property == XCB_NONE) {
    return {};  // the owner has no text of this kind
  }

  std::string bytes;
  Reply<xcb_get_property_reply_t> value = TakeProperty(connection_, requestor, property, maxBytes);
  if (!value) return {};
  if (value->type == atoms_.incr) {
    // In pieces: each one taken (and deleted) makes the owner put up the next, until an empty
    // one. The first value is the least the whole will take.
    if (xcb_get_property_value_length(value.get()) >= 4 &&
        *static_cast<std::uint32_t*>(xcb_get_property_value(value.get())) > maxBytes) {
      return {Outcome::TooLong, {}};
    }
    xcb_flush(connection_);
    for (;;) {
      const Event changed(WaitFor(
          connection_,
          [requestor, property](xcb_generic_event_t* event) {
            const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
            return (event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY &&
                   change->window == requestor && change->atom == property &&
                   change->state == XCB_PROPERTY_NEW_VALUE;
          },
          deadline));
      if (!changed) return {Outcome::NoAnswer, {}};
      const Reply<xcb_get_property_reply_t> piece =
          TakeProperty(connection_, requestor, property, maxBytes);
      xcb_flush(connection_);
      if (!piece) return {Outcome::NoAnswer, {}};
      const int length = xcb_get_property_value_length(piece.get());
      if (length == 0) break;
      if (bytes.size() + static_cast<std::size_t>(length) > maxBytes || piece->bytes_after > 0) {
        return {Outcome::TooLong, {}};
      }
      bytes.append(static_cast<const char*>(xcb_get_property_value(piece.get())),
                   static_cast<std::size_t>(length));
    }
  } else {
    const int length = xcb_get_property_value_length(value.get());
    if (static_cast<std::size_t>(length) > maxBytes || value->bytes_after > 0) {
      return {Outcome::TooLong, {}};
    }
    bytes.assign(static_cast<const char*>(xcb_get_property_value(value.get())),
                 static_cast<std::size_t>(length));
  }
  const auto size = static_cast<qsizetype>(bytes.size());
  return {Outcome::Text, target == atoms_.utf8 ? QString::fromUtf8(bytes.data(), size)
                                               : QString::fromLatin1(bytes.data(), size)};
}

}  // namespace runtime::qt
