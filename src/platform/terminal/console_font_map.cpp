/*
 * Asks the Linux console which Unicode characters its loaded font can draw, and picks a substitute
 * for one it lacks. ReadConsoleFontMap fills a ConsoleFontMap, whose sorted list answers Has by
 * binary search. Drawable asks Has for the wanted character first, then for its fallbacks in
 * order.
 */
#include "platform/terminal/console_font_map.h"

#include <linux/kd.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cerrno>

namespace zyrak {
namespace {

struct Fallback {
  char32_t wanted;
  std::u32string_view nearest;  // in the order they are tried
};
constexpr Fallback kFallbacks[] = {
    {U'▓', U"▒░█"}, {U'▒', U"░▓█"}, {U'░', U"▒▓"}, {U'▄', U"█"}, {U'▀', U"█"},
    {U'▌', U"█"},   {U'▐', U"█"},   {U'■', U"█"},  {U'ø', U"o"}, {U'Ø', U"O"},
};

}  // namespace

ConsoleFontMap::ConsoleFontMap(std::vector<char32_t> characters) : characters_(std::move(characters)) {
  // Has needs the order, and std::unique removes only neighbouring duplicates, so the sort comes
  // first.
  std::sort(characters_.begin(), characters_.end());
  characters_.erase(std::unique(characters_.begin(), characters_.end()), characters_.end());
}

bool ConsoleFontMap::Has(char32_t c) const {
  return std::binary_search(characters_.begin(), characters_.end(), c);
}

char32_t ConsoleFontMap::Drawable(char32_t wanted) const {
  if (Has(wanted)) return wanted;
  for (const Fallback& fallback : kFallbacks) {
    if (fallback.wanted != wanted) continue;
    // With ▒ missing and ░ present, a wanted ▓ comes out as ░.
    for (char32_t nearest : fallback.nearest)
      if (Has(nearest)) return nearest;
  }
  return wanted;
}

std::optional<ConsoleFontMap> ReadConsoleFontMap(int fd) {
  // Asked with no room first, the console says how many entries there are.
  unimapdesc desc{};
  if (ioctl(fd, GIO_UNIMAP, &desc) != 0 && errno != ENOMEM) return std::nullopt;
  std::vector<unipair> entries(desc.entry_ct);
  desc.entries = entries.data();
  // The second call fills the buffer; if the map has outgrown it since the first, the call fails
  // and there is no map.
  if (entries.empty() || ioctl(fd, GIO_UNIMAP, &desc) != 0) return std::nullopt;
  std::vector<char32_t> characters;
  for (size_t i = 0; i < std::min<size_t>(desc.entry_ct, entries.size()); ++i)
    characters.push_back(entries[i].unicode);
  return ConsoleFontMap(std::move(characters));
}

}  // namespace zyrak
