// The program as a web page (cmake/web.cmake, web/index.html): the page has
// put the console font into the program's file system before this starts;
// the matrix store lives in the browser's storage.
#include <emscripten.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/run.h"
#include "linalg/store_exchange.h"
#include "platform/cp865.h"
#include "platform/pixels/console_font.h"
#include "platform/pixels/psf_font.h"
#include "platform/web/page_store.h"
#include "platform/web/web_backend.h"

namespace {

constexpr const char* kFontFile = "/cp865-8x16.psf";

zyrak::WebBackend* running = nullptr;
zyrak::Program* program = nullptr;

std::optional<zyrak::ConsoleFont> PageFont() {
  const std::optional<zyrak::PsfFont> psf = zyrak::ParsePsfFont(zyrak::PageFileText(kFontFile));
  if (!psf) return std::nullopt;
  return zyrak::ConsoleFontFrom(*psf);
}

// The store from the browser's storage. A kept text that does not read as a
// matrix file is left alone: the store then lives in memory only, and the
// page says where the text is wrong (in both languages, as the language is
// not chosen yet).
void KeepStoreInPage(zyrak::StoreFile& link) {
  using Read = std::variant<zyrak::MatrixDocument, std::vector<zyrak::MatrixFileError>>;
  const std::string kept = zyrak::ReadPageStore().value_or("");
  Read read = zyrak::ReadMatrixFile(kept, zyrak::Language::English);
  if (const auto* mistakes = std::get_if<std::vector<zyrak::MatrixFileError>>(&read)) {
    const Read danish = zyrak::ReadMatrixFile(kept, zyrak::Language::Danish);
    const zyrak::MatrixFileError& first = mistakes->front();
    zyrak::RefusedPageStore(first.line, first.column, first.what,
                            std::get<std::vector<zyrak::MatrixFileError>>(danish).front().what);
    return;
  }
  link.file = zyrak::PageStoreFile();
  link.document = std::move(std::get<zyrak::MatrixDocument>(read));
}

// Tells the page that the run is over.
EM_JS(void, RunEnded, (), {
  if (Module.onRunEnded) Module.onRunEnded();
});

}  // namespace

// For the page (its text tree, its matrix controls) and its tests: the text
// screen the program last showed, 25 lines of 80 characters; its cells'
// attributes, one byte a cell; the cursor (row * 100 + column, 0 hidden);
// whether a picture is shown; the run's language (0 English, 1 Danish); the
// matrix store as a matrix file and the longest file it reads; and the
// frame's scale.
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

extern "C" EMSCRIPTEN_KEEPALIVE const uint8_t* zyrak_screen_attributes() {
  static std::array<uint8_t, zyrak::kScreenColumns * zyrak::kScreenRows> attributes;
  if (running == nullptr) return attributes.data();
  const zyrak::TextScreen& screen = running->screen();
  for (size_t i = 0; i < attributes.size(); ++i) attributes[i] = screen.cells[i].attr;
  return attributes.data();
}

extern "C" EMSCRIPTEN_KEEPALIVE int zyrak_cursor() {
  if (running == nullptr || !running->screen().cursorVisible) return 0;
  return running->screen().cursorRow * 100 + running->screen().cursorColumn;
}

extern "C" EMSCRIPTEN_KEEPALIVE int zyrak_picture_shown() {
  return running != nullptr && running->showingPicture();
}

extern "C" EMSCRIPTEN_KEEPALIVE int zyrak_language() { return program != nullptr && !program->english(); }

extern "C" EMSCRIPTEN_KEEPALIVE const char* zyrak_matrix_file() {
  static std::string text;
  text = program == nullptr ? "" : zyrak::StoreAsMatrixFile(*program);
  return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE int zyrak_matrix_file_limit() {
  return static_cast<int>(zyrak::kMatrixFileLimit);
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
  static zyrak::Program run(backend);
  program = &run;
  KeepStoreInPage(run.State<zyrak::StoreFile>());
  backend.OnPageFile([] {
    const zyrak::OpenedMatrixFile opened =
        zyrak::OpenMatrixFile(*program, zyrak::PageFileText(zyrak::kOpenedPageFile));
    std::remove(zyrak::kOpenedPageFile);
    zyrak::PageStoreMessage(opened.message, opened.refused);
  });
  zyrak::RunOnProgram(run, zyrak::AvailableMemory());
  RunEnded();
  return 0;
}
