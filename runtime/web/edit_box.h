// An edit box of the EditBox kind on the page's text input: its settings, its change reports
// (a write replaces the text without one of the input's own, then reports once) and its one
// text line: the line of the box's font, centred top to bottom, with the bands above and below
// taken as border, where a press gives the box the focus and leaves the caret alone. What the
// program writes into it is announced to screen readers (the window's live region).
#pragma once

#include <optional>
#include <string>

#include "runtime/binding.h"
#include "runtime/one_line.h"
#include "runtime/web/control.h"
#include "runtime/web/text_codec.h"

namespace runtime::web {

class EditBox final : public Control, public NativeEditBox {
 public:
  EditBox(Window& owner, const RegisteredUnit& unit, int parent);

  NativeEditBox* AsEditBox() override { return this; }
  Result<void> WriteContent(std::string_view gbk) override;
  std::string Text() const override;
  Selection CurrentSelection() const override;
  void SelectAll() override;

  // The text the box shows, as the page holds it.
  std::u16string Value() const;
  std::u16string ShownText() const override { return Value(); }
  // The single text line inside the edge, in the box's coordinates.
  Rect TextArea() const;
  // A point `y` pixels below the box's top edge lies in the band above or below the line.
  bool InBand(int y) const;
  // The user has changed the text.
  void Edited();

 private:
  Window& owner_;
  const TextCodec& codec_;
  mutable std::optional<Rect> textArea_;  // measured at first need
};

}  // namespace runtime::web
