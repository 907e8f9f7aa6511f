// How long a user waits for a long one-line paste into 编辑框2, and whether the window still
// answers at once afterwards: a hint button's click and one character typed at the end.
// Runs in process over whichever binding this build has; prints medians of each step.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "bench/paste/paste_bench.h"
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

}  // namespace

int RunPasteBench(int rounds) {
  std::printf("%-8s %-6s %10s %10s %10s %6s\n", "paste", "text", "paste ms", "click ms", "type ms",
              "kept");
  for (const std::size_t megabytes : {1u, 10u})
    for (const Sample& sample : kSamples) {
      const std::string line = Line(sample.piece, megabytes << 20);
      std::vector<double> paste, click, type;
      bool kept = true;
      for (int round = 0; round < rounds; ++round) {
        auto ui = Driver::Create(app::MainDescription());
        ui->Load(app::kMainWindow);
        ui->Press(Key::Tab, {.shift = true});  // 编辑框2
        paste.push_back(Milliseconds([&] { ui->Paste(line); }));
        kept = kept && ui->ShownUtf8(app::kEditBox2) == line;
        click.push_back(Milliseconds([&] { ui->Click(app::kButton2); }));
        ui->Press(Key::Tab, {.shift = true});  // 编辑框1
        ui->Press(Key::Tab, {.shift = true});  // 编辑框2
        ui->Press(Key::End);
        type.push_back(Milliseconds([&] { ui->Type("Z"); }));
        kept = kept && ui->ShownUtf8(app::kEditBox2) == line + "Z";
      }
      std::printf("%5zu MB %-6s %10.1f %10.1f %10.1f %6s\n", megabytes, sample.name, Median(paste),
                  Median(click), Median(type), kept ? "yes" : "NO");
      std::fflush(stdout);
      if (!kept) return EXIT_FAILURE;
    }
  return EXIT_SUCCESS;
}
