#include "runtime/qt/legacy_title.h"

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "runtime/qt/text_codec.h"
#include "runtime/utf8.h"

namespace runtime::qt {
namespace {

// Designations of ISO 2022 as compound text uses them.
constexpr char kLatin1RightHalf[] = "\x1B-A";  // into GR; the state compound text starts in
constexpr char kGb2312[] = "\x1B$)A";          // into GR: the bytes are those of EUC-CN
constexpr char kUtf8Begin[] = "\x1B%G";
constexpr char kUtf8End[] = "\x1B%@";

// Whether a GBK code is GB2312's, for the same character: GBK fills a few places that GB2312
// leaves empty or gives other characters. (The converter to GBK is the one the program has loaded
// already; one to GB2312 would load its own tables.)
bool IsGb2312(unsigned char lead, unsigned char trail) {
  if (lead < 0xA1 || lead > 0xF7 || trail < 0xA1 || trail > 0xFE) return false;
  const unsigned code = static_cast<unsigned>(lead) << 8 | trail;
  return code != 0xA1A4 && code != 0xA1AA && !(code >= 0xA2A1 && code <= 0xA2AA) &&
         !(code >= 0xA6E0 && code <= 0xA6F5) && !(code >= 0xA8BB && code <= 0xA8C0);
}

}  // namespace

LegacyTitle EncodeLegacyTitle(const QString& title) {
  const QList<uint> points = title.toUcs4();
  LegacyTitle result;
  result.compound = std::any_of(points.begin(), points.end(), [](uint p) { return p > 0xFF; });
  if (!result.compound) {
    for (const uint p : points) result.bytes += static_cast<char>(p);
    return result;
  }
  IconvConverter toGbk("GBK", "UTF-8");
  enum class RightHalf { Latin1, Gb2312 } right = RightHalf::Latin1;
  bool inUtf8 = false;
  std::string& out = result.bytes;
  const auto leaveUtf8 = [&] {
    if (inUtf8) out += kUtf8End;
    inUtf8 = false;
  };
  for (const uint point : points) {
    std::string utf8;
    AppendUtf8(point, utf8);
    std::string gb;
    if (point >= 0x100 && toGbk.Ready()) {
      toGbk.Start();
      char* in = utf8.data();
      std::size_t left = utf8.size();
      toGbk.Run(in, left, gb);
      if (left != 0 || gb.size() != 2 ||
          !IsGb2312(static_cast<unsigned char>(gb[0]), static_cast<unsigned char>(gb[1]))) {
        gb.clear();
      }
    }
    if (point < 0x80) {
      leaveUtf8();
      out += static_cast<char>(point);
    } else if (point >= 0xA0 && point <= 0xFF) {
      leaveUtf8();
      if (right != RightHalf::Latin1) out += kLatin1RightHalf;
      right = RightHalf::Latin1;
      out += static_cast<char>(point);
    } else if (gb.size() == 2) {
      leaveUtf8();
      if (right != RightHalf::Gb2312) out += kGb2312;
      right = RightHalf::Gb2312;
      out += gb;
    } else {
      if (!inUtf8) out += kUtf8Begin;
      inUtf8 = true;
      out += utf8;
    }
  }
  leaveUtf8();
  return result;
}

bool LegacyTitles::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::PlatformSurface && type != QEvent::Show) {
    return QObject::eventFilter(watched, event);
  }
  auto* window = qobject_cast<QWindow*>(watched);
  if (window == nullptr || !window->isTopLevel() ||
      QGuiApplication::platformName() != QLatin1String("xcb")) {
    return QObject::eventFilter(watched, event);
  }
  if (type == QEvent::Show) {
    // The toolkit sets its own once more as the window is shown.
    Set(window);
  } else if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
             QPlatformSurfaceEvent::SurfaceCreated) {
    // ... and on every change of the title, just before it says so: connected once, however
    // often the window's surface is made again.
    connect(window, &QWindow::windowTitleChanged, this, &LegacyTitles::TitleChanged,
            Qt::UniqueConnection);
  }
  return QObject::eventFilter(watched, event);
}

void LegacyTitles::TitleChanged() {
  if (auto* window = qobject_cast<QWindow*>(sender())) Set(window);
}

void LegacyTitles::Set(QWindow* window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;
  const LegacyTitle title = EncodeLegacyTitle(window->title());
  xcb_atom_t type = XCB_ATOM_STRING;
  if (title.compound) {
    if (compoundTextAtom_ == 0) {
      constexpr char kName[] = "COMPOUND_TEXT";
      xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
          connection, xcb_intern_atom(connection, 0, std::strlen(kName), kName), nullptr);
      if (reply == nullptr) return;
      compoundTextAtom_ = reply->atom;
      std::free(reply);
    }
    type = compoundTextAtom_;
  }
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                      XCB_ATOM_WM_NAME, type, 8, static_cast<std::uint32_t>(title.bytes.size()),
                      title.bytes.data());
  xcb_flush(connection);
}

}  // namespace runtime::qt
