/*
 * Moves the matrix text between the browser's local storage and the program through small
 * JavaScript functions. Reading goes by way of a temporary file in Emscripten's file system, which
 * PageFileText then loads; writing hands over pointer and length directly. JavaScript exceptions
 * are caught on that side and come back as small integers, which the C++ side turns into an empty
 * optional or a WriteFailure.
 */
#include <emscripten.h>

#include <cstdio>
#include <variant>

#include "platform/web/page_store.h"

namespace zyrak {
namespace {

constexpr const char* kKeptTextFile = "/kept-matrices.txt";

// The kept text into the file system: 1 when there is one, 0 when there is
// none, -1 when the storage cannot be read.
// clang-format off
EM_JS(int, TakeKeptText, (const char* path), {
  try {
    // The same storage key is spelled out in KeepText; the two must stay equal or saved text is
    // not found again.
    const text = localStorage.getItem("zyrak.matrices");
    if (text === null) return 0;
    FS.writeFile(UTF8ToString(path), text);
    return 1;
  } catch (error) {
    return -1;
  }
});

// 0 written, 1 the storage is full, 2 refused.
EM_JS(int, KeepText, (const char* text, int length), {
  try {
    // The length bounds the read, because a string_view need not end in a NUL.
    localStorage.setItem("zyrak.matrices", UTF8ToString(text, length));
    return 0;
  } catch (error) {
    return error && (error.name == "QuotaExceededError" || error.code == 22) ? 1 : 2;
  }
});

EM_JS(void, TellRefusedStore, (int line, int column, const char* english, const char* danish), {
  if (Module.onStoreRefused) Module.onStoreRefused(line, column, UTF8ToString(english), UTF8ToString(danish));
});

EM_JS(void, TellStoreMessage, (const char* text, int length, int refused), {
  if (Module.onStoreMessage) Module.onStoreMessage(UTF8ToString(text, length), refused != 0);
});
// clang-format on

class PageStore : public KeptFile {
 public:
  std::variant<Written, WriteFailure> Replace(std::string_view contents) override {
    switch (KeepText(contents.data(), static_cast<int>(contents.size()))) {
      case 0:
        return Written{};
      case 1:
        return WriteFailure{.kind = WriteFailure::Kind::DiskFull};
      default:
        return WriteFailure{.kind = WriteFailure::Kind::Other};
    }
  }
};

}  // namespace

std::string PageFileText(const char* path) {
  std::string text;
  if (std::FILE* file = std::fopen(path, "rb")) {
    char block[4096];
    while (const size_t n = std::fread(block, 1, sizeof block, file)) text.append(block, n);
    std::fclose(file);
  }
  return text;
}

std::optional<std::string> ReadPageStore() {
  // No text and unreadable storage both become nothing; a stored empty text still comes back as an
  // empty string.
  if (TakeKeptText(kKeptTextFile) != 1) return std::nullopt;
  std::string text = PageFileText(kKeptTextFile);
  // The file was just a means of passing the text, so its copy is dropped once read.
  std::remove(kKeptTextFile);
  return text;
}

std::unique_ptr<KeptFile> PageStoreFile() { return std::make_unique<PageStore>(); }

void RefusedPageStore(int line, int column, std::string_view english, std::string_view danish) {
  // The copies supply the terminating NUL that the JavaScript side reads up to.
  const std::string inEnglish(english), inDanish(danish);
  TellRefusedStore(line, column, inEnglish.c_str(), inDanish.c_str());
}

void PageStoreMessage(std::string_view text, bool refused) {
  TellStoreMessage(text.data(), static_cast<int>(text.size()), refused ? 1 : 0);
}

}  // namespace zyrak
