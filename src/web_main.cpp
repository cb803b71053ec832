// The program as a web page (cmake/web.cmake, web/index.html): the page has
// put the help file and the console font into the program's file system
// before this starts.
#include <emscripten.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "app/run.h"
#include "platform/cp865.h"
#include "platform/pixels/console_font.h"
#include "platform/pixels/psf_font.h"
#include "platform/web/web_backend.h"

namespace {

constexpr const char* kFontFile = "/cp865-8x16.psf";

zyrak::WebBackend* running = nullptr;

std::optional<zyrak::ConsoleFont> PageFont() {
  std::ifstream in(kFontFile, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::optional<zyrak::PsfFont> psf = zyrak::ParsePsfFont(bytes);
  if (!psf) return std::nullopt;
  return zyrak::ConsoleFontFrom(*psf);
}

// Tells the page that the run is over.
EM_JS(void, RunEnded, (), {
  if (Module.onRunEnded) Module.onRunEnded();
});

}  // namespace

// For the page's tests: the text screen the program last showed, 25 lines
// of 80 characters, and the frame's scale.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zyrak_screen_text() {
  static std::string text;
  text.clear();
  if (running == nullptr) return "";
  const zyrak::TextScreen& screen = running->screen();
  for (int row = 1; row <= zyrak::kScreenRows; ++row) {
    for (int column = 1; column <= zyrak::kScreenColumns; ++column) {
      const uint8_t ch = screen.at(column, row).ch;
      zyrak::AppendUtf8(text, ch == 0 ? U' ' : zyrak::Cp865ToUnicode(ch));
    }
    text.push_back('\n');
  }
  return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE int zyrak_frame_scale() { return running == nullptr ? 0 : running->scale(); }

int main() {
  const std::optional<zyrak::ConsoleFont> font = PageFont();
  if (!font) {
    std::fprintf(stderr, "zyrak: cannot start: no 8 x 16 console font at %s\n", kFontFile);
    return 1;
  }
  static zyrak::WebBackend backend(*font);
  running = &backend;
  zyrak::StoreFile matrices;
  zyrak::RunOnBackend(backend, matrices);
  RunEnded();
  return 0;
}
