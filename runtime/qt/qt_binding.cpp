/*
 * Builds the toolkit's side of each window and carries the process-wide services the runtime asks
 * of its binding: fonts, working folder, message loop, failure report and exit. BuildWindow turns
 * a registered window into a MainWindowWidget wrapped by a QtNativeWindow. It then creates each
 * control under its parent, registers it with the wrapper and shows the visible ones only once all
 * exist.
 */
#include "runtime/qt/qt_binding.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QResource>
#include <QScreen>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "runtime/hex_id.h"
#include "runtime/placement.h"
#include "runtime/qt/colours.h"
#include "runtime/qt/edit_box_widget.h"
#include "runtime/qt/gbk_codec.h"
#include "runtime/qt/main_window_widget.h"
#include "runtime/qt/wrap_button.h"
#include "runtime/runtime.h"
#include "runtime/styles.h"

namespace runtime::qt {
namespace {

// CustomizeWindowHint makes the window show only the decorations whose hints are added below.
Qt::WindowFlags WindowFlagsFor(const WindowSettings& settings) {
  const NativeStyle native = WindowStyle(settings, false);
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  if (settings.border == 0) flags |= Qt::FramelessWindowHint;
  // The caption test needs every bit of kCaption set, not just one of them.
  if ((native.style & style::kCaption) == style::kCaption) flags |= Qt::WindowTitleHint;
  if (native.style & style::kSysMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (native.style & style::kMinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
  if (native.style & style::kMaximizeBox) flags |= Qt::WindowMaximizeButtonHint;
  if (native.exStyle & style::kExToolWindow) flags |= Qt::Tool;
  if (settings.alwaysOnTop) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

QWidget* CreateControl(const RegisteredUnit& unit, QWidget* parent, Runtime& runtime,
                       WindowId window, EditBoxWidget*& editBox) {
  // Cleared first, so only an edit box leaves a non-null pointer behind.
  editBox = nullptr;
  switch (unit.kind()) {
    case Kind::EditBox:
      editBox = new EditBoxWidget(parent, runtime, window, unit.id(), unit.editBox());
      return editBox;
    case Kind::Button:
      return new WrapButton(parent, runtime, window, unit.id(), unit.button());
    // A window unit, like any kind not listed, yields null, which BuildWindow reports as an
    // unknown kind.
    case Kind::Window:
      break;
  }
  return nullptr;
}

// The program's icon as its bare pixels, one resource per size (32-bit ARGB, stored
// uncompressed): no file type to sniff, nothing to decompress or decode.
QIcon ProgramIcon() {
  static_assert(std::endian::native == std::endian::little, "the pixel files are little-endian");
  QIcon icon;
  for (const int size : {16, 32, 48}) {
    const QResource pixels(QStringLiteral(":/DEFAULT_ICON/%1.argb").arg(size));
    // Each size must be exactly 4 bytes per pixel: 4096 bytes for 32×32. A compressed resource or
    // one of another length is skipped, so the icon may end up with fewer sizes or none.
    const qsizetype bytes = qsizetype{4} * size * size;
    if (pixels.compressionAlgorithm() != QResource::NoCompression || pixels.size() != bytes) {
      continue;
    }
    const QImage image(pixels.data(), size, size, QImage::Format_ARGB32);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

QtBinding::QtBinding() : icon_(ProgramIcon()) {
  // Loads the toolkit's own translations for the system locale from its translations folder, and
  // installs them only if a file was found.
  if (translations_.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&translations_);
  }
}

QtBinding::~QtBinding() { QCoreApplication::removeTranslator(&translations_); }

QFont QtBinding::DefaultGuiFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  // A fixed 12-pixel size, whatever size the system font has.
  font.setPixelSize(12);
  return font;
}

void QtBinding::EnterProgramFolder() {
  std::error_code error;
  // Goes by the executable's link in /proc. On any error the working folder stays as it was, and
  // the error_code overloads keep both calls from throwing.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return;
  std::filesystem::current_path(program.parent_path(), error);
}

std::unique_ptr<NativeWindow> QtBinding::BuildWindow(const RegisteredWindow& registered,
                                                     Runtime& runtime, std::string& error) {
  const RegisteredUnit& windowUnit = registered.windowUnit();
  const WindowSettings& settings = windowUnit.window();
  const UnitDescription& d = *windowUnit.description;

  auto* widget = new MainWindowWidget(runtime, registered.id);
  // The wrapper registers itself as the widget's owner in its constructor.
  auto native = std::make_unique<QtNativeWindow>(widget);
  widget->setWindowFlags(WindowFlagsFor(settings));
  widget->setWindowTitle(FromGbk(settings.title));
  widget->setWindowIcon(icon_);
  widget->setFont(DefaultGuiFont());
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, ToQColor(settings.backColour, palette));
  widget->setPalette(palette);
  // Without auto-fill, the palette's window colour would not be painted behind the controls.
  widget->setAutoFillBackground(true);
  widget->setEnabled(!d.disabled);
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  widget->setPlace(
      WindowOrigin(settings.startPosition, d.geometry.left, d.geometry.top, screen.width(),
                   screen.height(), d.geometry.width, d.geometry.height),
      d.geometry.width, d.geometry.height);

  // Controls from the last unit to the first; each new child goes on top, which leaves the
  // stacking order, top to bottom, in description order. They take the window's font, the
  // default GUI font, from their parent: setting it on each again costs a font change apiece.
  for (std::size_t i = registered.units.size(); i-- > 1;) {
    // Index 0 is never made a control.
    const RegisteredUnit& unit = registered.units[i];
    const UnitDescription& u = *unit.description;
    // Because controls are made last to first, a nested control's parent must stand later in the
    // list than the control itself, or it is not yet made and the build fails here.
    QWidget* parent = u.parent == 0 ? widget : native->control(u.parent);
    if (parent == nullptr) {
      error = "control " + HexId(u.id) + " has no parent " + HexId(u.parent);
      return nullptr;
    }
    EditBoxWidget* editBox = nullptr;
    QWidget* control = CreateControl(unit, parent, runtime, registered.id, editBox);
    if (control == nullptr) {
      error = "a control of an unknown kind";
      return nullptr;
    }
    // A screen reader names a box by its name in the description; a button by its caption.
    if (editBox != nullptr) control->setAccessibleName(FromGbk(u.name));
    control->setGeometry(u.geometry.left, u.geometry.top, u.geometry.width, u.geometry.height);
    control->setEnabled(!u.disabled);
    // A tab stop takes focus by Tab and by click; any other control only by click.
    control->setFocusPolicy(u.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    // Kept hidden until every control exists, then shown by the second loop in description order.
    control->setVisible(false);
    // The window widget sees every control's events through its eventFilter.
    control->installEventFilter(widget);
    native->addControl(u.id, control, editBox);
  }
  for (std::size_t i = 1; i < registered.units.size(); ++i) {
    const UnitDescription& u = *registered.units[i].description;
    if (u.visible) native->control(u.id)->setVisible(true);
  }
  return native;
}

// Always returns the loop's exit code, never nothing.
std::optional<int> QtBinding::RunMessageLoop(std::string&) { return QApplication::exec(); }

void QtBinding::PostQuit(int code) { QCoreApplication::exit(code); }

void QtBinding::ShowFailure(const std::string& message) {
  // Written to stderr as well as shown, so the report survives where the box cannot be seen.
  std::fprintf(stderr, "code-extractor: %s\n", message.c_str());
  QMessageBox box(QMessageBox::Critical, QStringLiteral("code-extractor"),
                  QString::fromStdString(message), QMessageBox::Ok);
  box.exec();
}

void QtBinding::EndProcess(std::uint32_t status) {
  // Flushes every C output stream before exit, which also runs the atexit handlers.
  std::fflush(nullptr);
  std::exit(static_cast<int>(status));
}

}  // namespace runtime::qt
