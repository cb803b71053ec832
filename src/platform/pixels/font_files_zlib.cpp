// The console fonts read from their files, gzip-compressed or not (the web
// page has neither the files nor zlib: it parses a font's bytes).
#include <zlib.h>

#include "platform/pixels/console_font.h"
#include "platform/pixels/psf_font.h"

namespace zyrak {

std::optional<PsfFont> ReadPsfFont(const std::string& path) {
  // zlib's reader passes a file that is not compressed through as it is.
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::string bytes;
  char buffer[16384];
  int n = 0;
  // Console fonts are a few tens of kilobytes; a file far larger is no font.
  constexpr size_t kLimit = 8 << 20;
  while ((n = gzread(file, buffer, sizeof buffer)) > 0 && bytes.size() < kLimit)
    bytes.append(buffer, static_cast<size_t>(n));
  const bool failed = n < 0;
  gzclose(file);
  if (failed || bytes.size() >= kLimit) return std::nullopt;
  return ParsePsfFont(bytes);
}

std::optional<LoadedConsoleFont> LoadConsoleFont() {
  for (const char* path : kConsoleFontPaths) {
    const std::optional<PsfFont> psf = ReadPsfFont(path);
    if (!psf) continue;
    if (auto font = ConsoleFontFrom(*psf)) return LoadedConsoleFont{*font, path};
  }
  return std::nullopt;
}

}  // namespace zyrak
