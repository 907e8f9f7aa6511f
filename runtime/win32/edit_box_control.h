// An edit box of the EditBox kind on the system's edit control. Its text area is narrowed to
// one line centred top to bottom; the bands above and below are painted and hit as border.
#pragma once

#include <optional>

#include "runtime/binding.h"
#include "runtime/one_line.h"
#include "runtime/styles.h"
#include "runtime/win32/control.h"

namespace runtime::win32 {

class EditBoxControl final : public Control, public NativeEditBox {
 public:
  EditBoxControl(Win32NativeWindow& owner, UnitId unit, const EditBoxSettings& settings);
  ~EditBoxControl() override;

  // Creates the box with its text, typing limit, selection and edge. Gives 0, or the system's
  // error code when the box cannot be made.
  DWORD Create(HWND parent, const UnitDescription& unit, int id);

  bool ReplaceText(std::string_view gbk) override;
  std::string Text() const override;
  Selection selection() const override;
  void AnnounceChange() override;

  // Answers WM_CTLCOLOREDIT/WM_CTLCOLORSTATIC for this box: its colours and background brush.
  HBRUSH PrepareColours(HDC dc) const;
  // The single text line inside the edge, in window coordinates.
  Rect textArea() const { return textArea_; }

 protected:
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Gone() override;

 private:
  void ApplyEdge(const NativeStyle& edge);
  LRESULT CalculateSize(WPARAM wParam, LPARAM lParam);
  void PaintBands();
  LRESULT HitTest(LRESULT hit, LPARAM lParam) const;
  int LineHeight();
  int MeasureLineHeight();
  void FreeBrush();

  const EditBoxSettings& settings_;
  HBRUSH brush_ = nullptr;
  Rect inside_{};                  // inside the edge, window coordinates
  Rect textArea_{};                // window coordinates
  std::optional<int> lineHeight_;  // of the current font, measured once
  bool creating_ = false;
};

}  // namespace runtime::win32
