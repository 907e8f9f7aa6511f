// Writes the main window's markup for the page, as the web binding makes it when the program
// starts (runtime/web/page_markup.h), into three files: PREFIX.title, PREFIX.css and PREFIX.html.
// Where the window has no such markup, the files stay empty and the program makes the window.
// Built for Node.js, with the page's GBK decoder.
//   node write_page_markup.js PREFIX
#include <cstdio>
#include <fstream>
#include <string>

#include "app/main_window.h"
#include "runtime/registry.h"
#include "runtime/web/page_markup.h"
#include "runtime/web/text_codec.h"

namespace {

bool Write(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  return static_cast<bool>(file.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_page_markup PREFIX\n");
    return 2;
  }
  const std::string prefix = argv[1];
  runtime::web::PageMarkup page;
  const runtime::web::TextCodec codec;
  runtime::Result<runtime::Registry> registry = runtime::Registry::Read(app::MainDescription());
  const runtime::RegisteredWindow* window = registry ? registry->window(app::kMainWindow) : nullptr;
  if (!codec.Ready()) {
    std::fprintf(stderr, "write_page_markup: no GBK decoder; the page gets no window markup\n");
  } else if (window == nullptr) {
    std::fprintf(stderr, "write_page_markup: the main window is not in the description\n");
    return 1;
  } else if (runtime::Result<runtime::web::PageMarkup> made =
                 runtime::web::WindowPageMarkup(*window, codec);
             made) {
    page = *made;
  } else {
    std::fprintf(stderr, "write_page_markup: %s; the page gets no window markup\n",
                 made.message().c_str());
  }
  if (!Write(prefix + ".title", page.title) || !Write(prefix + ".css", page.rules) ||
      !Write(prefix + ".html", page.html)) {
    std::fprintf(stderr, "write_page_markup: %s.* could not be written\n", prefix.c_str());
    return 1;
  }
  return 0;
}
