// Seeded random user actions on the built program under Wine, through the system's input queue
// and the messages a user's tools send: clicks anywhere in the client area, keys, Unicode typing
// with surrogate pairs, selections, large pastes, context menus. Between actions it checks that
// the program still runs, that a button click writes the button's exact text and that typed text
// reads back; it samples memory and the program's count of system objects, which must not grow.
//   soak <program> [--actions=N] [--seed=S] [--paste-kb=K]
// Prints its figures and ends with 0 when every check held.
#include <windows.h>
// after windows.h, which it builds on
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "tests/behaviour/hint_bytes.h"
#include "tests/win32/probe/started_program.h"
#include "tests/win32/soak/input.h"
#include "tests/win32/soak/target.h"

namespace soak {
namespace {

const wchar_t kTitle[] = L"Vellumire 代码提取器（VANTO论坛）（制作人：Orvane）（版本：0.1）";
constexpr DWORD kCheckLimitMs = 15000;
// Pasted text piles up in a box; past this many characters the soak empties the box.
constexpr std::size_t kBoxCharacterCap = 128 << 10;
constexpr std::size_t kRecentActions = 12;

struct Options {
  long actions = 600;
  unsigned seed = 1;
  long pasteKb = 1024;
  long trace = 0;  // 1: print every action with the program's menu state after it
};

long OptionValue(const std::wstring& argument, const wchar_t* name, long fallback) {
  const std::wstring prefix = std::wstring(L"--") + name + L"=";
  if (argument.rfind(prefix, 0) != 0) return fallback;
  return std::wcstol(argument.c_str() + prefix.size(), nullptr, 10);
}

Options ReadOptions() {
  Options options;
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  for (int i = 1; i < count; ++i) {
    options.actions = OptionValue(arguments[i], L"actions", options.actions);
    options.seed = static_cast<unsigned>(OptionValue(arguments[i], L"seed", options.seed));
    options.pasteKb = OptionValue(arguments[i], L"paste-kb", options.pasteKb);
    options.trace = OptionValue(arguments[i], L"trace", options.trace);
  }
  LocalFree(arguments);
  return options;
}

std::wstring FromGbk(const std::string& gbk) {
  const int size = static_cast<int>(gbk.size());
  const int length = MultiByteToWideChar(936, 0, gbk.data(), size, nullptr, 0);
  std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
  MultiByteToWideChar(936, 0, gbk.data(), size, text.data(), length);
  return text;
}

std::string Utf8(const std::wstring& text) {
  const int size = static_cast<int>(std::min<std::size_t>(text.size(), 200));
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

void AppendCodePoint(std::wstring& text, char32_t c) {
  if (c < 0x10000) {
    text.push_back(static_cast<wchar_t>(c));
    return;
  }
  c -= 0x10000;
  text.push_back(static_cast<wchar_t>(0xD800 + (c >> 10)));
  text.push_back(static_cast<wchar_t>(0xDC00 + (c & 0x3FF)));
}

bool PutOnClipboard(const std::wstring& text) {
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  bool put = false;
  if (memory != nullptr) {
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    if (!put) GlobalFree(memory);
  }
  CloseClipboard();
  return put;
}

struct MemorySample {
  long actions;
  double committedMiB;
  double workingSetMiB;
  int heldObjects;
};

class Soak {
 public:
  Soak(const Options& options, const probe::StartedProgram& program, const Target& target)
      : options_(options), random_(options.seed), program_(program), target_(target) {
    for (const auto& hint : behaviour::ExpectedHints()) hints_[hint.unit] = FromGbk(hint.bytes);
  }

  bool Run();
  const std::vector<MemorySample>& Samples() const { return samples_; }
  long ButtonChecks() const { return buttonChecks_; }
  long TypingChecks() const { return typingChecks_; }
  long ClicksRetried() const { return clicksRetried_; }
  long TypingRetried() const { return typingRetried_; }

 private:
  struct Action {
    const char* name;
    int weight;
    std::function<void()> run;
  };

  int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
  runtime::UnitId AnyBox() { return target_.EditBoxes()[Pick(2)]; }
  std::wstring RandomText(int maxCharacters);
  std::vector<Action> Actions();
  void CloseMenus();
  void ClickAnywhere(bool right);
  void ClickButtonAndCheck();
  void TypeAndCheck();
  void Paste();
  void Sample(long done);
  void Fail(const std::string& what);
  bool WaitFor(const std::function<bool()>& done) const;

  const Options& options_;
  std::mt19937 random_;
  const probe::StartedProgram& program_;
  const Target& target_;
  std::map<runtime::UnitId, std::wstring> hints_;
  std::deque<std::string> recent_;
  std::vector<MemorySample> samples_;
  long clicksRetried_ = 0;
  long typingRetried_ = 0;
  long buttonChecks_ = 0;
  long typingChecks_ = 0;
  bool failed_ = false;
};

std::wstring Soak::RandomText(int maxCharacters) {
  std::wstring text;
  const int count = 1 + Pick(maxCharacters);
  for (int i = 0; i < count; ++i) {
    switch (Pick(6)) {
      case 0:
        AppendCodePoint(text, U'a' + static_cast<char32_t>(Pick(26)));
        break;
      case 1:
        AppendCodePoint(text, U'\x4E00' + static_cast<char32_t>(Pick(0x51A6)));
        break;
      case 2:
        AppendCodePoint(text, U'\x1F600' + static_cast<char32_t>(Pick(0x50)));
        break;
      case 3:
        AppendCodePoint(text, U'\x05D0' + static_cast<char32_t>(Pick(27)));
        break;
      case 4:
        AppendCodePoint(text, U'\x0627' + static_cast<char32_t>(Pick(36)));
        break;
      default:
        AppendCodePoint(text, U' ' + static_cast<char32_t>(Pick(95)));
        break;
    }
  }
  return text;
}

bool Soak::WaitFor(const std::function<bool()>& done) const {
  for (DWORD waited = 0; waited < kCheckLimitMs; waited += 10) {
    target_.Settle();
    if (done()) return true;
    if (!program_.Running()) return false;
    Sleep(10);
  }
  return done();
}

void Soak::Fail(const std::string& what) {
  if (failed_) return;
  failed_ = true;
  std::printf("FAILED: %s\nlast actions:", what.c_str());
  for (const std::string& action : recent_) std::printf(" %s", action.c_str());
  std::printf("\n");
}

void Soak::CloseMenus() {
  // Escape goes to the menus' own windows only: should a menu end before the key arrives, the
  // key goes nowhere, where one sent to the window would close it by design. A menu mode with no
  // menu shown gets WM_CANCELMODE. Each round waits until the program has taken everything
  // given so far; a menu that opens later still from input on its way takes the next click,
  // which is then tried again.
  const bool closed = WaitFor([this] {
    if (!target_.InMenu()) return true;
    const std::vector<HWND> menus = target_.OpenMenus();
    if (menus.empty()) target_.CancelModes();
    for (HWND menu : menus) PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
    return false;
  });
  if (!closed) Fail("the program's menu loop does not end");
}

void Soak::ClickAnywhere(bool right) {
  const RECT client = target_.ClientOnScreen();
  Click({client.left + Pick(client.right - client.left),
         client.top + Pick(client.bottom - client.top)},
        right);
}

void Soak::ClickButtonAndCheck() {
  const runtime::UnitId button = target_.Buttons()[Pick(9)];
  const std::wstring& expected = hints_.at(button);
  // Input is taken when the program gets to it: a menu that opens from input still on its way
  // takes the click, a click given earlier may land after it. The click is then tried again; a
  // wrong text from the button itself comes back every time.
  std::wstring before;
  for (int attempt = 0; attempt < 3; ++attempt) {
    CloseMenus();
    before = target_.Text(app::kEditBox1);
    Click(target_.Centre(button), false);
    if (WaitFor([&] { return target_.Text(app::kEditBox1) == expected; })) {
      ++buttonChecks_;
      return;
    }
    ++clicksRetried_;
  }
  const std::wstring shown = target_.Text(app::kEditBox1);
  std::string whose = shown == before ? "unchanged" : "another text";
  for (const auto& [unit, text] : hints_) {
    if (text == shown) whose += ", the text of button " + std::to_string(unit);
  }
  Fail("a click on button " + std::to_string(button) + " left the display box with \"" +
       Utf8(shown) + "\" (" + whose + ")");
}

void Soak::TypeAndCheck() {
  // The selection below must come after the click has placed the caret, not before. A menu that
  // opens from input still on its way takes the click or the keys, so the whole step is tried
  // again, up to three times, as the Linux soak does; a wrong text from the program comes every
  // time and fails the run.
  const std::wstring typed = RandomText(12);
  for (int attempt = 0; attempt < 3; ++attempt) {
    CloseMenus();
    Click(target_.Centre(app::kEditBox2), false);
    if (!WaitFor([&] { return target_.ClickTaken(app::kEditBox2) && !target_.InMenu(); })) {
      ++clicksRetried_;
      continue;
    }
    // Select all and type in one input stream, so nothing comes between them.
    PressKey('A', {VK_CONTROL});
    TypeUnicode(typed);
    if (WaitFor([&] { return target_.Text(app::kEditBox2) == typed; })) {
      ++typingChecks_;
      return;
    }
    ++typingRetried_;
  }
  if (target_.ClickTaken(app::kEditBox2)) {
    Fail("typed \"" + Utf8(typed) + "\", the box reads \"" + Utf8(target_.Text(app::kEditBox2)) +
         "\"");
  } else {
    Fail("a click on the free edit box did not give it the focus");
  }
}

void Soak::Paste() {
  const runtime::UnitId box = AnyBox();
  if (target_.TextLength(box) > kBoxCharacterCap) {
    SendMessageW(target_.Control(box), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  }
  const std::size_t size =
      1 + static_cast<std::size_t>(Pick(static_cast<int>(std::max(1L, options_.pasteKb) * 1024)));
  std::wstring text = RandomText(64);
  while (text.size() < size) text += text;
  text.resize(size);
  // A pair cut in half at the end would be a lone surrogate: the box keeps it, the check does not
  // read it, so it stays.
  if (PutOnClipboard(text)) SendMessageW(target_.Control(box), WM_PASTE, 0, 0);
}

std::vector<Soak::Action> Soak::Actions() {
  auto key = [this](WORD vk, std::vector<WORD> modifiers = {}) {
    return [vk, modifiers] { PressKey(vk, modifiers); };
  };
  return {
      {"click", 12, [this] { ClickAnywhere(false); }},
      {"right-click", 4, [this] { ClickAnywhere(true); }},
      {"button", 6, [this] { ClickButtonAndCheck(); }},
      {"type-check", 4, [this] { TypeAndCheck(); }},
      {"type", 6, [this] { TypeUnicode(RandomText(8)); }},
      {"tab", 5, key(VK_TAB)},
      {"shift-tab", 3, key(VK_TAB, {VK_SHIFT})},
      {"space", 4, key(VK_SPACE)},
      {"enter", 3, key(VK_RETURN)},
      {"f1", 2, key(VK_F1)},
      {"alt-letter", 3, [this] { PressKey(static_cast<WORD>('A' + Pick(26)), {VK_MENU}); }},
      {"ctrl-a", 2, key('A', {VK_CONTROL})},
      {"ctrl-c", 2, key('C', {VK_CONTROL})},
      {"ctrl-v", 2, key('V', {VK_CONTROL})},
      {"ctrl-x", 2, key('X', {VK_CONTROL})},
      {"ctrl-z", 2, key('Z', {VK_CONTROL})},
      {"home", 2, key(VK_HOME)},
      {"end", 2, key(VK_END)},
      {"arrow", 4, [this] { PressKey(static_cast<WORD>(VK_LEFT + Pick(4))); }},
      {"delete", 2, key(VK_DELETE)},
      {"shift-f10", 2, key(VK_F10, {VK_SHIFT})},
      {"apps", 2, key(VK_APPS)},
      {"surrogate-chars", 3,
       [this] {
         std::wstring pair;
         AppendCodePoint(pair, U'\x1F300' + static_cast<char32_t>(Pick(0x300)));
         HWND box = target_.Control(AnyBox());
         for (wchar_t unit : pair) PostMessageW(box, WM_CHAR, unit, 1);
       }},
      {"setsel", 3,
       [this] {
         const auto length = static_cast<int>(target_.TextLength(AnyBox()) + 2);
         SendMessageW(target_.Control(AnyBox()), EM_SETSEL, Pick(length), Pick(length) - 1);
       }},
      {"paste", 2, [this] { Paste(); }},
      {"context-menu", 3,
       [this] {
         HWND box = target_.Control(AnyBox());
         const POINT at = target_.Centre(box == target_.Control(app::kEditBox1) ? app::kEditBox1
                                                                                : app::kEditBox2);
         PostMessageW(box, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(box),
                      Pick(2) ? MAKELPARAM(at.x, at.y) : static_cast<LPARAM>(-1));
       }},
      {"menu-pick", 3,
       [this] {
         // Walks into an open menu and picks an item, as a user choosing Copy or Paste would.
         for (HWND menu : target_.OpenMenus()) {
           for (int steps = 1 + Pick(6); steps > 0; --steps) {
             PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
           }
           PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
         }
       }},
      {"menu-close", 3, [this] { CloseMenus(); }},
  };
}

void Soak::Sample(long done) {
  PROCESS_MEMORY_COUNTERS_EX memory{};
  memory.cb = sizeof memory;
  GetProcessMemoryInfo(program_.handle(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                       sizeof memory);
  CloseMenus();
  const MemorySample sample{done, memory.PagefileUsage / 1048576.0,
                            memory.WorkingSetSize / 1048576.0, target_.HeldObjects()};
  samples_.push_back(sample);
  std::printf("after %6ld actions: committed %7.1f MiB, working set %7.1f MiB, objects held %d\n",
              sample.actions, sample.committedMiB, sample.workingSetMiB, sample.heldObjects);
  std::fflush(stdout);
  if (sample.heldObjects < 0) Fail("the window did not answer its object count");
  if (samples_.size() > 1 && sample.heldObjects > samples_.front().heldObjects) {
    Fail("system objects grew from " + std::to_string(samples_.front().heldObjects) + " to " +
         std::to_string(sample.heldObjects));
  }
}

bool Soak::Run() {
  const std::vector<Action> actions = Actions();
  int total = 0;
  for (const Action& action : actions) total += action.weight;
  Sample(0);
  for (long done = 0; done < options_.actions && !failed_;) {
    int roll = Pick(total);
    const Action* chosen = &actions.front();
    for (const Action& action : actions) {
      if (roll < action.weight) {
        chosen = &action;
        break;
      }
      roll -= action.weight;
    }
    recent_.push_back(chosen->name);
    if (recent_.size() > kRecentActions) recent_.pop_front();
    chosen->run();
    target_.Settle();
    ++done;
    if (options_.trace != 0) {
      std::printf("%ld %s: modes %lu, menus %zu\n", done, chosen->name, target_.ThreadModes(),
                  target_.OpenMenus().size());
    }
    if (!program_.Running()) {
      DWORD status = 0;
      GetExitCodeProcess(program_.handle(), &status);
      Fail("the program ended with status " + std::to_string(status) + " after action " +
           std::to_string(done) + " though nothing asked it to");
      break;
    }
    if (done == 2000 || done == 5000 || done == options_.actions || done % 10000 == 0) {
      Sample(done);
    }
  }
  return !failed_;
}

}  // namespace
}  // namespace soak

int main() {
  const soak::Options options = soak::ReadOptions();
  std::printf("soak: %ld actions, seed %u, pastes up to %ld KiB\n", options.actions, options.seed,
              options.pasteKb);
  probe::StartedProgram program(probe::PathArgument(0));
  if (!program.started()) {
    std::printf("FAILED: the program did not start\n");
    return 1;
  }
  HWND window = program.WaitForWindow(soak::kTitle);
  if (window == nullptr) {
    std::printf("FAILED: the program showed no window\n");
    return 1;
  }
  const soak::Target target(program.handle(), window);
  if (!target.Complete()) {
    std::printf("FAILED: the window does not hold the eleven controls\n");
    return 1;
  }
  soak::Soak soak(options, program, target);
  const bool held = soak.Run();
  std::printf(
      "checks: %ld button clicks, %ld typed texts; clicks repeated: %ld; typing repeated: %ld; "
      "crashes: %d\n",
      soak.ButtonChecks(), soak.TypingChecks(), soak.ClicksRetried(), soak.TypingRetried(),
      program.Running() ? 0 : 1);
  return held ? 0 : 1;
}
