// How long a user waits for a long one-line paste into 编辑框2, and whether the window still
// answers at once afterwards: a hint button's click and one character typed at the end. Runs in
// process over whichever binding this build has; prints, per paste, medians of each step, the
// longest freeze, the peak memory it took (Linux), the toolkit's messages and whether the paste
// was kept or refused; then what thirty large pastes leave behind.
#include "bench/paste/paste_bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#if defined(__linux__)
#include <malloc.h>
#endif

#include "app/main_window.h"
#include "tests/driver/driver.h"

namespace {

using driver::Driver;
using driver::Key;
using Clock = std::chrono::steady_clock;

struct Sample {
  const char* name;
  std::string piece;
};

// Lines of one script, and the worst case for text layout: scripts changing every few
// characters (Latin, CJK, an emoji outside the basic plane, Hebrew).
const Sample kSamples[] = {
    {"ASCII", "Vellumire code "},
    {"CJK", "\xE4\xBB\xA3\xE7\xA0\x81\xE6\x8F\x90\xE5\x8F\x96\xE5\x99\xA8"},
    {"mixed",
     "Vellumire \xE4\xBB\xA3\xE7\xA0\x81 \xF0\x9F\x98\x80 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D "},
};

// `piece` repeated to at most `bytes` of UTF-8.
std::string Line(const std::string& piece, std::size_t bytes) {
  std::string line;
  line.reserve(bytes + piece.size());
  while (line.size() < bytes) line += piece;
  line.resize(bytes - bytes % piece.size());
  return line;
}

template <typename Step>
double Milliseconds(Step step) {
  const auto start = Clock::now();
  step();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The process's memory, where the system tells it: the resident size now, and the peak since
// the last reset.
#if defined(__linux__)
double StatusMiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::size_t length = std::strlen(field);
  while (std::getline(status, line)) {
    if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':') {
      return std::strtod(line.c_str() + length + 1, nullptr) / 1024;  // kB
    }
  }
  return -1;
}
// Gives freed memory back first, so one paste's peak is not hidden by the last one's heap.
double ResetPeak() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  return StatusMiB("VmRSS");
}
double PeakMiB() { return StatusMiB("VmHWM"); }
#else
double StatusMiB(const char*) { return -1; }
double ResetPeak() { return -1; }
double PeakMiB() { return -1; }
#endif

struct Result {
  double paste = 0, click = 0, type = 0, freeze = 0, peak = -1;
  int messages = 0;
  bool kept = false;
  bool refused = false;
};

Result Run(const std::string& line, int rounds) {
  std::vector<double> paste, click, type, freeze, peak;
  Result result{.kept = true, .refused = true};
  auto ui = Driver::Create(app::MainDescription());
  ui->Load(app::kMainWindow);
  const int messagesBefore = ToolkitMessages();
  for (int round = 0; round < rounds; ++round) {
    ui->runtime().WriteProperty(app::kMainWindow, app::kEditBox2,
                                runtime::property::edit_box::kContent, -1, 0, 0);
    ui->Click(app::kEditBox2);
    const double before = ResetPeak();
    paste.push_back(Milliseconds([&] { ui->Paste(line); }));
    const std::string shown = ui->ShownUtf8(app::kEditBox2);
    const bool kept = shown == line;
    click.push_back(Milliseconds([&] { ui->Click(app::kButton2); }));
    ui->Click(app::kEditBox2);
    ui->Press(Key::End);
    type.push_back(Milliseconds([&] { ui->Type("Z"); }));
    // Kept whole, or refused with the box left empty as it was; typing goes on either way.
    const bool typed = ui->ShownUtf8(app::kEditBox2) == (kept ? line + "Z" : "Z");
    result.kept = result.kept && kept && typed;
    result.refused = result.refused && shown.empty() && typed;
    freeze.push_back(std::max({paste.back(), click.back(), type.back()}));
    if (before >= 0) peak.push_back(PeakMiB() - before);
  }
  result.paste = Median(paste);
  result.click = Median(click);
  result.type = Median(type);
  result.freeze = *std::max_element(freeze.begin(), freeze.end());
  if (!peak.empty()) result.peak = Median(peak);
  result.messages = ToolkitMessages() - messagesBefore;
  return result;
}

// What the program keeps after many large pastes: `pastes` times, everything in 编辑框2
// selected and replaced by a paste of the longest line a box holds; the resident size after the
// first, after the last, and after the text is deleted again, key by key as a user would. Ends
// with a check that undo still works for typing. Returns whether it did.
bool RunReplaceAllPastes(int pastes) {
  auto ui = Driver::Create(app::MainDescription());
  ui->Load(app::kMainWindow);
  const std::size_t longest = ui->LongestLine();
  ui->Click(app::kEditBox2);
  double first = -1, last = -1;
  for (int i = 0; i < pastes; ++i) {
    // A line of its own each time, as a user pasting different texts would.
    const std::string line(longest, static_cast<char>('a' + i % 26));
    ui->Press(Key::Character, {.ctrl = true}, 'a');
    ui->Paste(line);
    if (i == 0) first = StatusMiB("VmRSS");
    last = StatusMiB("VmRSS");
  }
  ui->Press(Key::Character, {.ctrl = true}, 'a');
  ui->Type("\b");
  const bool emptied = ui->ShownUtf8(app::kEditBox2).empty();
  const double deleted = StatusMiB("VmRSS");
  ui->Type("undo");
  ui->Press(Key::Character, {.ctrl = true}, 'z');
  const bool undone = ui->ShownUtf8(app::kEditBox2).find("undo") == std::string::npos;
  std::printf(
      "\n%d replace-all pastes of %zu characters: resident %.1f MiB after the first, %.1f MiB "
      "after the last (%+.1f), %.1f MiB once deleted; typing undone: %s\n",
      pastes, longest, first, last, last - first, deleted, emptied && undone ? "yes" : "NO");
  return emptied && undone;
}

}  // namespace

int RunPasteBench(int rounds, const std::vector<double>& megabytes) {
  std::printf("%-9s %-6s %9s %9s %9s %10s %9s %9s %8s %-7s %s\n", "paste", "text", "paste ms",
              "click ms", "type ms", "freeze ms", "peak MiB", "per MB", "messages", "outcome",
              "targets");
  bool ok = true;
  for (const double size : megabytes)
    for (const Sample& sample : kSamples) {
      const std::string line = Line(sample.piece, static_cast<std::size_t>(size * (1 << 20)));
      const Result r = Run(line, rounds);
      const double mb = static_cast<double>(line.size()) / (1 << 20);
      const char* outcome = r.kept ? "kept" : r.refused ? "refused" : "WRONG";
      char peak[32] = "n/a", perMb[32] = "n/a";
      if (r.peak >= 0) {
        std::snprintf(peak, sizeof peak, "%.1f", r.peak);
        std::snprintf(perMb, sizeof perMb, "%.1f", r.peak / mb);
      }
      // The targets of a paste: the window answering within 1 s (2 s for a paste of 100 MB or
      // more), no more than 10 times its size in memory for one of 10 MB or more, nothing said
      // by the toolkit.
      const double freezeLimit = size >= 100 ? 2000 : 1000;
      const bool memoryOk = r.peak < 0 || size < 10 || r.peak <= 10 * mb;
      const bool met = r.freeze <= freezeLimit && memoryOk && r.messages == 0;
      std::printf("%6.2f MB %-6s %9.1f %9.1f %9.1f %10.1f %9s %9s %8d %-7s %s\n", size, sample.name,
                  r.paste, r.click, r.type, r.freeze, peak, perMb, r.messages, outcome,
                  met ? "met" : "MISSED");
      std::fflush(stdout);
      ok = ok && (r.kept || r.refused);
    }
  ok = RunReplaceAllPastes(30) && ok;
  return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}

int PasteBenchMain(int argc, char** argv, const std::vector<double>& megabytes) {
  int rounds = 3;
  std::vector<double> chosen;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
      rounds = std::max(1, std::atoi(argv[++i]));
    } else {
      chosen.push_back(std::strtod(argv[i], nullptr));
    }
  }
  return RunPasteBench(rounds, chosen.empty() ? megabytes : chosen);
}
