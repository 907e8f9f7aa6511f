/*
 * Starts a program with CreateProcessW and watches it from outside by polling. The constructor
 * fills one PROCESS_INFORMATION that every later call reads, and a failed start leaves it zeroed,
 * so started() and Running() report false. WaitForWindow and FocusedWindow poll every 50 ms up to
 * the deadline, but stop as soon as the process has ended. MessageBoxes scans all top-level
 * windows and keeps the visible dialogs the process owns. The destructor ends a program that is
 * still running and closes both handles.
 */
#include "tests/win32/probe/started_program.h"

#include <shellapi.h>

#include <string_view>

namespace probe {
namespace {

// Generous: Wine may still be starting its own services when the first program comes up.
constexpr DWORD kDeadline = 30000;
// Each polling round adds kPoll to its count, so a wait makes at most 30000 / 50 = 600 checks.
constexpr DWORD kPoll = 50;

// Passed to EnumWindows through the LPARAM, so each callback sees the process id and adds to the
// same list.
struct BoxSearch {
  DWORD processId;
  std::vector<HWND> boxes;
};

BOOL CALLBACK CollectBox(HWND hwnd, LPARAM data) {
  auto& search = *reinterpret_cast<BoxSearch*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(hwnd, &owner);
  // A longer class name is cut off at 15 characters and so can never equal "#32770".
  wchar_t name[16] = {};
  GetClassNameW(hwnd, name, 16);
  if (owner == search.processId && IsWindowVisible(hwnd) && std::wstring(name) == L"#32770") {
    search.boxes.push_back(hwnd);
  }
  // TRUE keeps the enumeration going, so every matching window is collected, not just the first.
  return TRUE;
}

}  // namespace

std::wstring PathArgument(int index) {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::wstring> paths;
  // Starts at 1 to skip the probe's own program name.
  for (int i = 1; i < count; ++i) {
    // The test framework's own options stay on the command line.
    if (std::wstring_view(arguments[i]).substr(0, 2) != L"--") paths.emplace_back(arguments[i]);
  }
  LocalFree(arguments);
  // An index past the end gives an empty string; with arguments "--x a b", index 1 gives "b".
  std::wstring path = index < static_cast<int>(paths.size()) ? paths[index] : L"";
  // Under Wine the build hands over Unix paths; Wine's drive Z: is the Unix root.
  if (!path.empty() && path.front() == L'/') path = L"Z:" + path;
  return path;
}

StartedProgram::StartedProgram(const std::wstring& path) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // The quotes keep a path with spaces as one argv[0]; CreateProcessW may write into this buffer,
  // so it gets a local string rather than the caller's.
  std::wstring commandLine = L"\"" + path + L"\"";
  if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process_)) {
    // Clears whatever the failed call left, so the null hProcess that started(), Running() and the
    // destructor test holds.
    process_ = {};
  }
}

StartedProgram::~StartedProgram() {
  if (process_.hProcess == nullptr) return;
  if (Running()) {
    TerminateProcess(process_.hProcess, 1);
    // Lets the termination finish before both handles are closed.
    WaitForSingleObject(process_.hProcess, kDeadline);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

HWND StartedProgram::WaitForWindow(const std::wstring& title) const {
  for (DWORD waited = 0; waited < kDeadline && Running(); waited += kPoll) {
    HWND hwnd = FindWindowW(nullptr, title.c_str());
    DWORD owner = 0;
    if (hwnd != nullptr) GetWindowThreadProcessId(hwnd, &owner);
    // FindWindowW can return another process's window with the same title; owner stays 0 when
    // nothing was found, so the check fails.
    if (owner == process_.dwProcessId && IsWindowVisible(hwnd)) return hwnd;
    Sleep(kPoll);
  }
  return nullptr;
}

std::vector<HWND> StartedProgram::MessageBoxes() const {
  BoxSearch search{process_.dwProcessId, {}};
  EnumWindows(&CollectBox, reinterpret_cast<LPARAM>(&search));
  return search.boxes;
}

bool StartedProgram::WaitForExit(DWORD& exitCode) const {
  if (WaitForSingleObject(process_.hProcess, kDeadline) != WAIT_OBJECT_0) return false;
  return GetExitCodeProcess(process_.hProcess, &exitCode) != 0;
}

bool StartedProgram::Running() const {
  // A zero-timeout wait returns WAIT_TIMEOUT only while the process has not ended.
  return process_.hProcess != nullptr && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

HWND StartedProgram::FocusedWindow() const {
  // The window shows a moment before the program puts the focus into it.
  for (DWORD waited = 0; waited < kDeadline && Running(); waited += kPoll) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // Asks about the started program's first thread; hwndFocus stays null until that thread has a
    // focused window.
    if (GetGUIThreadInfo(process_.dwThreadId, &info) && info.hwndFocus != nullptr) {
      return info.hwndFocus;
    }
    Sleep(kPoll);
  }
  return nullptr;
}

}  // namespace probe
