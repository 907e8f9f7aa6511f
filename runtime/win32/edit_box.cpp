/*
 * Builds an EDIT control whose text line sits in the middle of the box. WM_NCCALCSIZE shrinks the
 * client area to one line inside the edge, WM_NCPAINT fills the bands above and below with the
 * box's brush, and WM_NCHITTEST reports those bands as border. Change notifications come back
 * through Notified, where the created_, writing_ and replacing_ flags decide whether each one
 * reaches the host and how. The brush is counted in the window's objects from Create until
 * FreeBrush. FreeBrush runs when the native control goes first (Gone) and in the destructor, and
 * its null check makes the second call do nothing.
 */
#include "runtime/win32/edit_box.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "runtime/win32/colours.h"
#include "runtime/win32/named_accessible.h"
#include "runtime/win32/text_codec.h"
#include "runtime/win32/window.h"

namespace runtime::win32 {
namespace {

// All three edge styles are cleared before the chosen edge is applied, so only the edge the
// settings ask for remains.
constexpr LONG_PTR kEdgeExStyles = WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME | WS_EX_STATICEDGE;

}  // namespace

EditBox::EditBox(Window& owner, const RegisteredUnit& unit)
    : Control(owner, unit),
      description_(*unit.description),
      settings_(unit.settings<EditBoxSettings>()) {}

EditBox::~EditBox() { FreeBrush(); }

Result<void> EditBox::Create(HWND parent, int id) {
  brush_ = CreateSolidBrush(ToColorRef(settings_.backColour));
  // Only a brush that was actually made is counted, which keeps FreeBrush's Freed in balance.
  if (brush_ != nullptr) owner_.Objects().Made();
  const char* const name = AccessibleName(description_);
  accessibleName_ = FromGbk(name != nullptr ? name : "");
  const windows_styles::EditBoxStyle style =
      windows_styles::ComputeEditBoxStyle(settings_, description_.disabled, description_.tabStop);
  RUNTIME_RETURN_IF_FAILED(CreateNative(parent, L"EDIT", FromGbk(settings_.content), style.style,
                                        description_.geometry, id));
  SendMessageW(Hwnd(), EM_SETLIMITTEXT,
               static_cast<WPARAM>(TypingLimit(settings_, static_cast<int>(kMaxCharacters))), 0);
  // Selects from selStart over selLength characters; for example, selStart 2 with selLength 3
  // selects positions 2 up to 5. The caret is then scrolled into view.
  SendMessageW(Hwnd(), EM_SETSEL, static_cast<WPARAM>(settings_.selStart),
               static_cast<LPARAM>(settings_.selStart + settings_.selLength));
  SendMessageW(Hwnd(), EM_SCROLLCARET, 0, 0);
  // created_ is set only after this point. Font and change messages sent while the box is being
  // made therefore force no extra frame change and reach no host.
  ApplyEdge(style.edge);
  created_ = true;
  return {};
}

void EditBox::ApplyEdge(const windows_styles::NativeStyle& edge) {
  // WS_BORDER and the edge ex-styles are cleared before the edge is added. SWP_FRAMECHANGED then
  // makes the system send WM_NCCALCSIZE, so the text area is recomputed for the new edge.
  const LONG_PTR exStyle = GetWindowLongPtrW(Hwnd(), GWL_EXSTYLE) & ~kEdgeExStyles;
  SetWindowLongPtrW(Hwnd(), GWL_EXSTYLE, exStyle | static_cast<LONG_PTR>(edge.exStyle));
  const LONG_PTR style = GetWindowLongPtrW(Hwnd(), GWL_STYLE) & ~static_cast<LONG_PTR>(WS_BORDER);
  SetWindowLongPtrW(Hwnd(), GWL_STYLE, style | static_cast<LONG_PTR>(edge.style));
  SetWindowPos(Hwnd(), nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Result<void> EditBox::WriteContent(std::string_view gbk) {
  const std::wstring text = FromGbk(gbk);
  // A text that is too long fails before the box is touched.
  if (Result<void> fits = CheckLength(text.size()); !fits) return fits;
  // A written text is never cut by the typing limit.
  const auto limit = static_cast<std::size_t>(SendMessageW(Hwnd(), EM_GETLIMITTEXT, 0, 0));
  // The limit is only raised, never lowered; a limit of 100 with a 150-character text becomes 150.
  if (text.size() > limit) SendMessageW(Hwnd(), EM_SETLIMITTEXT, text.size(), 0);
  // replacing_ silences any EN_CHANGE that the control sends during SetWindowTextW. writing_ stays
  // set through the explicit notification below, so the host hears this write once, with false as
  // its last argument.
  writing_ = true;
  replacing_ = true;
  SetWindowTextW(Hwnd(), text.c_str());
  replacing_ = false;
  // The write's one change report takes the way of a user's edit: the notification to the
  // parent, which hands it back here.
  SendMessageW(GetParent(Hwnd()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Hwnd()), EN_CHANGE),
               reinterpret_cast<LPARAM>(Hwnd()));
  writing_ = false;
  return {};
}

std::string EditBox::Text() const {
  // The buffer leaves room for the terminating null. Resizing to the count that GetWindowTextW
  // copied drops the null, and leaves the string empty if the call fails.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(Hwnd())) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(Hwnd(), text.data(), static_cast<int>(text.size()))));
  return ToGbk(text);
}

Selection EditBox::CurrentSelection() const {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(Hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  // EM_GETSEL gives a start and an end, returned here as a start and a length; for example, 2 and
  // 5 become {2, 3}.
  return {static_cast<int>(start), static_cast<int>(end - start)};
}

// Zero to -1 selects the whole text.
void EditBox::SelectAll() { SendMessageW(Hwnd(), EM_SETSEL, 0, -1); }

bool EditBox::Notified(UINT message, WPARAM wParam, LRESULT& result) {
  if (message == WM_COMMAND) {
    // Other command codes go unanswered, for the caller to handle.
    if (HIWORD(wParam) != EN_CHANGE) return false;
    if (created_ && !replacing_) host_.EditBoxChanged(window_, Unit(), !writing_);
    result = 0;
    return true;
  }
  // Anything else that reaches here is a colour query whose wParam is the box's device context.
  // The returned brush paints the background, and the text and background colours are set to match
  // it.
  auto dc = reinterpret_cast<HDC>(wParam);
  SetTextColor(dc, ToColorRef(settings_.textColour));
  SetBkColor(dc, ToColorRef(settings_.backColour));
  result = reinterpret_cast<LRESULT>(brush_);
  return true;
}

LRESULT EditBox::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCALCSIZE:
      return CalculateSize(wParam, lParam);
    case WM_NCPAINT:
      PaintBands();
      return CallOriginal(message, wParam, lParam);
    case WM_NCHITTEST:
      return HitTest(CallOriginal(message, wParam, lParam), lParam);
    case WM_NCLBUTTONDOWN:
      // A press on the bands takes the focus, as one on the line does, and leaves the caret and
      // the selection where they were.
      if (wParam == HTBORDER) {
        if (GetFocus() != Hwnd()) SetFocus(Hwnd());
        return 0;
      }
      return Control::Handle(message, wParam, lParam);
    case WM_GETOBJECT: {
      // A box without a name keeps whatever the system finds for it.
      LRESULT result = 0;
      if (!accessibleName_.empty() &&
          AnswerNamedAccessible(Hwnd(), wParam, lParam, accessibleName_, owner_.Apartment(),
                                owner_.SharedObjects(), result)) {
        return result;
      }
      return Control::Handle(message, wParam, lParam);
    }
    case WM_SETFONT: {
      // The line height follows the font.
      lineHeight_.reset();
      const LRESULT result = CallOriginal(message, wParam, lParam);
      // While the box is made, the edge's own frame change follows; the font's is not needed.
      if (created_) {
        SetWindowPos(Hwnd(), nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      return result;
    }
    default:
      return Control::Handle(message, wParam, lParam);
  }
}

LRESULT EditBox::CalculateSize(WPARAM wParam, LPARAM lParam) {
  // Either form of the message starts with the window rectangle and ends with the client's.
  RECT* rect = reinterpret_cast<RECT*>(lParam);
  // The window rectangle is saved because the original procedure overwrites rect with the client
  // rectangle. inside_ is that client rectangle measured from the window's top-left corner.
  const RECT window = *rect;
  const LRESULT result = CallOriginal(WM_NCCALCSIZE, wParam, lParam);
  inside_ = {rect->left - window.left, rect->top - window.top, rect->right - window.left,
             rect->bottom - window.top};
  textArea_ = OneLineTextArea(inside_, LineHeight());
  // The client stays within the edge even where the line is taller than the box.
  rect->top = window.top + std::max(textArea_.top, inside_.top);
  rect->bottom = std::max(rect->top, window.top + std::min(textArea_.bottom, inside_.bottom));
  return result;
}

void EditBox::PaintBands() {
  HDC dc = GetWindowDC(Hwnd());
  if (dc == nullptr) return;
  // GetWindowDC's origin is the window's top-left corner, so bands in window coordinates are drawn
  // in place. Each band is clamped to inside_, and an empty band is skipped.
  const RECT above{inside_.left, inside_.top, inside_.right,
                   std::min(textArea_.top, inside_.bottom)};
  const RECT below{inside_.left, std::max(textArea_.bottom, inside_.top), inside_.right,
                   inside_.bottom};
  if (above.bottom > above.top) FillRect(dc, &above, brush_);
  if (below.bottom > below.top) FillRect(dc, &below, brush_);
  ReleaseDC(Hwnd(), dc);
}

LRESULT EditBox::HitTest(LRESULT hit, LPARAM lParam) const {
  // Scroll bars keep their own hit codes, so they still scroll.
  if (hit == HTVSCROLL || hit == HTHSCROLL) return hit;
  RECT window;
  GetWindowRect(Hwnd(), &window);
  const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  // Inside the window, everything outside the text line, the edge included, becomes HTBORDER; that
  // is what the WM_NCLBUTTONDOWN case in Handle catches.
  if (!PtInRect(&window, point)) return hit;
  if (textArea_.contains(point.x - window.left, point.y - window.top)) return hit;
  return HTBORDER;
}

int EditBox::LineHeight() {
  // Cached until WM_SETFONT resets it.
  if (lineHeight_) return *lineHeight_;
  const int height = MeasureLineHeight();
  if (height > 0) lineHeight_ = height;  // 0: no device context to measure with, try again
  return height;
}

int EditBox::MeasureLineHeight() {
  // The font goes to the original procedure directly. A box without a font is measured with the
  // system font. The height of "W" in that font is taken as the line height.
  auto font = reinterpret_cast<HFONT>(CallOriginal(WM_GETFONT, 0, 0));
  HDC dc = GetDC(Hwnd());
  if (dc == nullptr) return 0;
  HGDIOBJ previous = SelectObject(dc, font != nullptr ? font : GetStockObject(SYSTEM_FONT));
  SIZE size{};
  GetTextExtentPoint32W(dc, L"W", 1, &size);
  SelectObject(dc, previous);
  ReleaseDC(Hwnd(), dc);
  return size.cy;
}

// The native control went first, so the brush no longer serves any window and is freed now.
void EditBox::Gone() { FreeBrush(); }

void EditBox::FreeBrush() {
  if (brush_ == nullptr) return;
  DeleteObject(std::exchange(brush_, nullptr));
  owner_.Objects().Freed();
}

}  // namespace runtime::win32
