#include "platform/terminal/picture_support.h"

#include <cstdlib>
#include <string_view>

namespace zyrak {

namespace {

bool Set(std::string_view value) { return !value.empty(); }

}  // namespace

EnvironmentPictures DetectEnvironmentPictures(const EnvironmentLookup& lookup) {
  const auto get = [&](const char* name) -> std::string_view {
    const char* value = lookup(name);
    return value ? value : "";
  };
  const std::string_view term = get("TERM"), program = get("TERM_PROGRAM");
  EnvironmentPictures found;
  // Terminals that name themselves: kitty by its TERM or its window id;
  // iTerm2 and mintty by TERM_PROGRAM (or iTerm2's LC_TERMINAL, which ssh
  // passes on); WezTerm shows iTerm2 images; foot, mlterm, contour and
  // Konsole draw sixel, which xterm only says when asked.
  found.kitty = term == "xterm-kitty" || Set(get("KITTY_WINDOW_ID"));
  found.iterm2 =
      program == "iTerm.app" || get("LC_TERMINAL") == "iTerm2" || program == "mintty" || program == "WezTerm";
  found.sixel = term.starts_with("foot") || term.starts_with("mlterm") || term.starts_with("contour") ||
                Set(get("KONSOLE_VERSION"));
  found.multiplexer = Set(get("TMUX")) || term.starts_with("screen") || term.starts_with("tmux");
  return found;
}

EnvironmentPictures DetectEnvironmentPictures() {
  return DetectEnvironmentPictures([](const char* name) -> const char* { return std::getenv(name); });
}

PictureMode ChoosePictureMode(const EnvironmentPictures& environment, const TerminalReplies& replies) {
  if (environment.multiplexer) return PictureMode::kSymbols;
  if (environment.kitty || replies.kitty) return PictureMode::kKitty;
  if (environment.iterm2) return PictureMode::kIterm2;
  if (environment.sixel || replies.sixel) return PictureMode::kSixel;
  return PictureMode::kSymbols;
}

}  // namespace zyrak
