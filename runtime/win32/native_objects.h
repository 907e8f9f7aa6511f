// The system objects a window's binding code has made and not yet freed (brushes, icons, the
// accessible objects answered to screen readers). Wine reports no GDI or USER object counts for
// a process, so the window keeps its own tally, which tests read to see that nothing piles up
// while the program is used.
#pragma once

namespace runtime::win32 {

class NativeObjects {
 public:
  void Made() { ++held_; }
  void Freed() { --held_; }
  int Held() const { return held_; }

 private:
  int held_ = 0;
};

// The name of the message a runtime window answers with the number of system objects its
// binding code holds now, accessible objects answered to screen readers included; for tests in
// other processes.
inline constexpr wchar_t kNativeObjectsMessage[] = L"CodeExtractor.NativeObjects";

}  // namespace runtime::win32
