// A loaded window in the page: the window is the page. Its client area is a block of the
// Windows program's client size, placed in the browser's view as the window on a screen
// (centred, by the window's StartPosition; scaled down to a view narrower than itself); it is
// the page's main part, its title the page's title and heading, its icon the page's icon.
// Every key press aimed at the page passes the window's key rules first; the page's focus in the
// browser is the window's activation.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "runtime/binding.h"
#include "runtime/placement.h"
#include "runtime/web/control.h"
#include "runtime/web/keys.h"
#include "runtime/web/text_codec.h"

namespace runtime::web {

class Window final : public NativeWindow {
 public:
  Window(const RegisteredWindow& window, Host& host, const TextCodec& codec);
  // The runtime is letting go of the window: it does not hear of its end.
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Result<NativeControl*> MakeControl(const RegisteredUnit& unit, NativeControl* parent) override;
  void Show() override;
  NativeControl* FocusedControl() const override;
  // Closes the window once the page's current event is done, as a click on its close button.
  void RequestClose() override;

  // The runtime, which the window and its controls report the page's events to.
  Host& host() const { return host_; }
  WindowId Id() const { return id_; }
  const TextCodec& Codec() const { return codec_; }
  // The client area's element.
  int Block() const { return block_; }

  // Reports of the page: a key press, before any control sees it (true when it is used up);
  // the page's gaining or losing the browser's focus; the posted close request.
  bool KeyPressed(const PageKey& key);
  // The browser's view, which stands for the screen, is this size now.
  void Place(int viewWidth, int viewHeight);
  // Says the text to a screen reader when it is next idle (the window's live region).
  void Announce(const std::u16string& text);
  void ActivationChanged(bool active);
  void Close();

 private:
  void RemoveFromPage();

  Host& host_;
  const TextCodec& codec_;
  WindowId id_;
  int block_ = 0;
  StartPosition startPosition_ = StartPosition::Centred;
  Point place_{};  // Left and Top
  Size size_{};    // of the client area
  std::map<UnitId, std::unique_ptr<Control>> controls_;
};

}  // namespace runtime::web
