// What the window and the page show, as pixels: the text screen or the
// picture the program showed last, drawn into one 4 : 3 frame fitted to the
// output, blinking as the VGA blinks; and when that frame must be drawn
// again (what it shows changed, its size changed, or the blinking changed
// its look). The back-ends hand it the program's screens and the output's
// size, and blit its frame where it says. Not thread-safe: one side owns it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/backend.h"
#include "platform/pixels/console_font.h"
#include "platform/pixels/frame_renderer.h"

namespace zyrak {

class PixelDisplay {
 public:
  explicit PixelDisplay(const ConsoleFont& font);

  // What the program shows; each is true when it changes what the frame
  // shows (the same screen again, or a screen under a picture, does not).
  bool Show(const TextScreen& screen);
  bool ShowPicture(Picture picture);
  bool LeavePicture();

  // Fits the frame to an output of that many pixels; true when the frame's
  // size changed (it is then black until drawn).
  bool Fit(int outputWidth, int outputHeight);

  // The next moment (on the clock Redraw is given) at which the blinking
  // changes the frame's look; nothing when nothing blinks.
  std::optional<uint64_t> NextBlink(uint64_t nowMs) const;
  // How long a back-end waiting for events until `deadline` (none: no
  // limit) may sleep before the frame must be drawn again: milliseconds, or
  // -1 for no limit.
  int SleepMs(uint64_t nowMs, std::optional<uint64_t> deadline) const;

  // Draws the frame anew when it would look different at `nowMs` from what
  // it was last drawn as; true when it drew.
  bool Redraw(uint64_t nowMs);

  // The frame, frameSize() pixels as 0xFFRRGGBB, row after row.
  const std::vector<uint32_t>& frame() const { return frame_; }
  FrameSize frameSize() const { return size_; }
  // The frame's top left corner in the output, centred in it.
  int left() const { return (outputWidth_ - size_.width) / 2; }
  int top() const { return (outputHeight_ - size_.height) / 2; }

  // The text screen shown last (under a picture too), if any.
  const std::optional<TextScreen>& screen() const { return screen_; }
  bool showsPicture() const { return picture_.has_value(); }

 private:
  // What blinks on the frame as it stands, and its look at `nowMs`.
  BlinkPhase PhaseAt(uint64_t nowMs) const;

  ConsoleFont font_;
  std::optional<TextScreen> screen_;
  std::optional<Picture> picture_;
  int outputWidth_ = 0, outputHeight_ = 0;
  FrameSize size_{};
  bool changed_ = true;  // since the frame was drawn
  BlinkPhase drawnPhase_;
  Picture textPixels_;
  std::vector<uint32_t> frame_;
};

}  // namespace zyrak
