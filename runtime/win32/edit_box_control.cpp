/*
 * Wraps the system EDIT control so that its text occupies a single line inside the edge.
 * WM_NCCALCSIZE narrows the client to the area OneLineTextArea gives for the font's measured line
 * height. WM_NCPAINT fills the bands between that area and the edge with the background brush, and
 * hits in those bands are reported as border. Create must run before the other members, since they
 * all act on hwnd(). The brush lives from Create until Gone or destruction, whichever comes first.
 */
#include "runtime/win32/edit_box_control.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "runtime/win32/colours.h"
#include "runtime/win32/gbk_codec.h"

namespace runtime::win32 {
namespace {

// Every edge extended style is cleared before the computed one is added, so switching edges never
// leaves a combination of two.
constexpr LONG_PTR kEdgeExStyles = WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME | WS_EX_STATICEDGE;

}  // namespace

EditBoxControl::EditBoxControl(Win32NativeWindow& owner, UnitId unit,
                               const EditBoxSettings& settings)
    : Control(owner, unit, Kind::EditBox), settings_(settings) {}

EditBoxControl::~EditBoxControl() { FreeBrush(); }

DWORD EditBoxControl::Create(HWND parent, const UnitDescription& unit, int id) {
  // Made before the native window exists, so PrepareColours has a brush to hand back from the
  // box's first paint.
  brush_ = CreateSolidBrush(ToColorRef(settings_.backColour));
  const EditBoxStyle style = ComputeEditBoxStyle(settings_, unit.disabled, unit.tabStop);
  // The edge is applied below with a frame change of its own; the font's is not needed too.
  creating_ = true;
  const DWORD error =
      CreateNative(parent, L"EDIT", FromGbk(settings_.content), style.style, unit.geometry, id);
  creating_ = false;
  if (error != 0) return error;
  // A negative maxLength is clamped to 0 (for example -5 becomes 0), which EM_SETLIMITTEXT takes
  // as the system's largest limit rather than no text at all.
  SendMessageW(hwnd(), EM_SETLIMITTEXT, static_cast<WPARAM>(std::max(settings_.maxLength, 0)), 0);
  // Selects from selStart to selStart + selLength: with selStart 2 and selLength 3, characters 2
  // to 5.
  SendMessageW(hwnd(), EM_SETSEL, static_cast<WPARAM>(settings_.selStart),
               static_cast<LPARAM>(settings_.selStart + settings_.selLength));
  SendMessageW(hwnd(), EM_SCROLLCARET, 0, 0);
  ApplyEdge(style.edge);
  return 0;
}

// Replaces only the edge bits, then forces a frame change so the system resends WM_NCCALCSIZE and
// inside_ and textArea_ are computed for the new edge.
void EditBoxControl::ApplyEdge(const NativeStyle& edge) {
  const LONG_PTR exStyle = GetWindowLongPtrW(hwnd(), GWL_EXSTYLE) & ~kEdgeExStyles;
  SetWindowLongPtrW(hwnd(), GWL_EXSTYLE, exStyle | static_cast<LONG_PTR>(edge.exStyle));
  const LONG_PTR style = GetWindowLongPtrW(hwnd(), GWL_STYLE) & ~static_cast<LONG_PTR>(WS_BORDER);
  SetWindowLongPtrW(hwnd(), GWL_STYLE, style | static_cast<LONG_PTR>(edge.style));
  SetWindowPos(hwnd(), nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool EditBoxControl::ReplaceText(std::string_view gbk) {
  const std::wstring text = FromGbk(gbk);
  if (text.size() > kMaxCharacters) return false;
  // A written text is never cut by the typing limit.
  const auto limit = static_cast<std::size_t>(SendMessageW(hwnd(), EM_GETLIMITTEXT, 0, 0));
  // The limit is only ever raised: with a limit of 10 and a 15-character text, it becomes 15, and
  // a larger limit is left as it is.
  if (text.size() > limit) SendMessageW(hwnd(), EM_SETLIMITTEXT, text.size(), 0);
  SetWindowTextW(hwnd(), text.c_str());
  return true;
}

std::string EditBoxControl::Text() const {
  // One extra character for the terminator; the resize keeps only what was actually copied.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd())) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(hwnd(), text.data(), static_cast<int>(text.size()))));
  return ToGbk(text);
}

Selection EditBoxControl::selection() const {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  // EM_GETSEL gives start and end; start 3 and end 7 become a start of 3 and a length of 4.
  return {static_cast<int>(start), static_cast<int>(end - start)};
}

void EditBoxControl::AnnounceChange() {
  // Sends the same notification the control sends for its own edits, so the owning window's
  // ChildNotification treats both alike.
  SendMessageW(GetParent(hwnd()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd()), EN_CHANGE),
               reinterpret_cast<LPARAM>(hwnd()));
}

HBRUSH EditBoxControl::PrepareColours(HDC dc) const {
  SetTextColor(dc, ToColorRef(settings_.textColour));
  SetBkColor(dc, ToColorRef(settings_.backColour));
  // The brush stays owned by the box; the caller only returns it to the system.
  return brush_;
}

LRESULT EditBoxControl::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCALCSIZE:
      return CalculateSize(wParam, lParam);
    case WM_NCPAINT:
      // The bands are filled before the original painting, which then draws the edge over its own
      // area.
      PaintBands();
      return CallOriginal(message, wParam, lParam);
    case WM_NCHITTEST:
      return HitTest(CallOriginal(message, wParam, lParam), lParam);
    case WM_SETFONT: {
      // The line height follows the font.
      lineHeight_.reset();
      const LRESULT result = CallOriginal(message, wParam, lParam);
      // Once the box exists, a new font changes the line height, so the frame is recomputed;
      // during creation, ApplyEdge does this instead.
      if (!creating_) {
        SetWindowPos(hwnd(), nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      return result;
    }
    default:
      return Control::Handle(message, wParam, lParam);
  }
}

LRESULT EditBoxControl::CalculateSize(WPARAM wParam, LPARAM lParam) {
  // Either form of the message starts with the window rectangle and ends with the client's.
  RECT* rect = reinterpret_cast<RECT*>(lParam);
  const RECT window = *rect;
  const LRESULT result = CallOriginal(WM_NCCALCSIZE, wParam, lParam);
  // Kept relative to the window's top-left corner, the same coordinates PaintBands and HitTest
  // use.
  inside_ = {rect->left - window.left, rect->top - window.top, rect->right - window.left,
             rect->bottom - window.top};
  textArea_ = OneLineTextArea(inside_, LineHeight());
  // The client stays within the edge even where the line is taller than the box.
  rect->top = window.top + std::max(textArea_.top, inside_.top);
  // Keeps the bottom from going above the top when the line is taller than the space inside the
  // edge.
  rect->bottom = std::max(rect->top, window.top + std::min(textArea_.bottom, inside_.bottom));
  return result;
}

void EditBoxControl::PaintBands() {
  HDC dc = GetWindowDC(hwnd());
  if (dc == nullptr) return;
  const RECT above{inside_.left, inside_.top, inside_.right,
                   std::min(textArea_.top, inside_.bottom)};
  const RECT below{inside_.left, std::max(textArea_.bottom, inside_.top), inside_.right,
                   inside_.bottom};
  // Empty bands are skipped, as when the text area fills the whole height.
  if (above.bottom > above.top) FillRect(dc, &above, brush_);
  if (below.bottom > below.top) FillRect(dc, &below, brush_);
  ReleaseDC(hwnd(), dc);
}

LRESULT EditBoxControl::HitTest(LRESULT hit, LPARAM lParam) const {
  // Scroll bar hits keep their meaning; everything else outside the text line answers as border.
  if (hit == HTVSCROLL || hit == HTHSCROLL) return hit;
  RECT window;
  GetWindowRect(hwnd(), &window);
  const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  if (!PtInRect(&window, point)) return hit;
  if (textArea_.contains(point.x - window.left, point.y - window.top)) return hit;
  return HTBORDER;
}

int EditBoxControl::LineHeight() {
  if (lineHeight_) return *lineHeight_;
  const int height = MeasureLineHeight();
  // Only a positive height is cached, so a failed measurement is tried again on the next frame
  // calculation.
  if (height > 0) lineHeight_ = height;  // 0: no device context to measure with, try again
  return height;
}

int EditBoxControl::MeasureLineHeight() {
  // Asks the original procedure for the font; with none set, the stock system font is measured.
  auto font = reinterpret_cast<HFONT>(CallOriginal(WM_GETFONT, 0, 0));
  HDC dc = GetDC(hwnd());
  if (dc == nullptr) return 0;
  HGDIOBJ previous = SelectObject(dc, font != nullptr ? font : GetStockObject(SYSTEM_FONT));
  SIZE size{};
  GetTextExtentPoint32W(dc, L"W", 1, &size);
  SelectObject(dc, previous);
  ReleaseDC(hwnd(), dc);
  return size.cy;
}

void EditBoxControl::Gone() { FreeBrush(); }

void EditBoxControl::FreeBrush() {
  // The exchange makes the call idempotent, so destruction after Gone does not delete the brush
  // twice.
  if (brush_ != nullptr) DeleteObject(std::exchange(brush_, nullptr));
}

}  // namespace runtime::win32
