#include "platform/terminal/picture_support.h"

#include <chafa.h>

#include <cstdlib>
#include <string_view>

extern char** environ;

namespace zyrak {

EnvironmentPictures DetectEnvironmentPictures() {
  EnvironmentPictures found;
  ChafaTermInfo* info = chafa_term_db_detect(chafa_term_db_get_default(), environ);
  found.kitty = chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1);
  found.iterm2 = chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_ITERM2_IMAGE);
  found.sixel = chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_SIXELS);
  chafa_term_info_unref(info);
  const char* tmux = std::getenv("TMUX");
  const char* term = std::getenv("TERM");
  const std::string_view name = term ? term : "";
  found.multiplexer = (tmux && *tmux) || name.starts_with("screen") || name.starts_with("tmux");
  return found;
}

PictureMode ChoosePictureMode(const EnvironmentPictures& environment, const TerminalReplies& replies) {
  if (environment.multiplexer) return PictureMode::kSymbols;
  if (environment.kitty || replies.kitty) return PictureMode::kKitty;
  if (environment.iterm2) return PictureMode::kIterm2;
  if (environment.sixel || replies.sixel) return PictureMode::kSixel;
  return PictureMode::kSymbols;
}

}  // namespace zyrak
