// An edit box of the EditBox kind on the system's edit control: its settings, its change
// notifications (quiet while a write replaces its text) and its colours. Its text area is
// narrowed to one line centred top to bottom; the bands above and below are painted and hit as
// border, where a press gives the box the focus and leaves its caret alone. Screen readers hear it
// by its accessible name in the description, as it has no label beside it.
#pragma once

#include <optional>
#include <string>

#include "runtime/binding.h"
#include "runtime/one_line.h"
#include "runtime/win32/control.h"
#include "runtime/windows_styles.h"

namespace runtime::win32 {

class EditBox final : public Control, public NativeEditBox {
 public:
  EditBox(Window& owner, const RegisteredUnit& unit);
  ~EditBox() override;

  // Creates the box with its text, typing limit, selection and edge.
  Result<void> Create(HWND parent, int id);

  NativeEditBox* AsEditBox() override { return this; }
  Result<void> WriteContent(std::string_view gbk) override;
  std::string Text() const override;
  Selection CurrentSelection() const override;
  void SelectAll() override;

  // EN_CHANGE, and the colour queries (WM_CTLCOLOREDIT, and WM_CTLCOLORSTATIC for a read-only
  // or disabled box).
  bool Notified(UINT message, WPARAM wParam, LRESULT& result) override;
  // The single text line inside the edge, in window coordinates.
  Rect TextArea() const { return textArea_; }

 protected:
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Gone() override;

 private:
  void ApplyEdge(const windows_styles::NativeStyle& edge);
  LRESULT CalculateSize(WPARAM wParam, LPARAM lParam);
  void PaintBands();
  LRESULT HitTest(LRESULT hit, LPARAM lParam) const;
  int LineHeight();
  int MeasureLineHeight();
  void FreeBrush();

  const UnitDescription& description_;
  const EditBoxSettings& settings_;
  HBRUSH brush_ = nullptr;
  bool created_ = false;           // changes count once the box stands with its initial text
  bool writing_ = false;           // a write of the text is under way
  bool replacing_ = false;         // the write is replacing the text: its own change report follows
  Rect inside_{};                  // inside the edge, window coordinates
  Rect textArea_{};                // window coordinates
  std::optional<int> lineHeight_;  // of the current font, measured once
  std::wstring accessibleName_;
};

}  // namespace runtime::win32
