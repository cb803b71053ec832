/*
 * Keeps the last text screen and an optional picture over it, and draws whichever is on top into
 * one frame buffer. Show, ShowPicture, LeavePicture and Fit mark the frame as changed; Redraw
 * draws only when that mark is set or the blink phase differs from the one last drawn. SleepMs
 * tells the caller how long it can wait before the next blink or its own deadline.
 */
#include "platform/pixels/pixel_display.h"

#include <algorithm>
#include <utility>

namespace zyrak {

PixelDisplay::PixelDisplay(const ConsoleFont& font) : font_(font) {}

bool PixelDisplay::Show(const TextScreen& screen) {
  if (screen_ && *screen_ == screen) return false;
  screen_ = screen;
  // The screen is stored even under a picture, so that LeavePicture brings back the latest one.
  if (picture_) return false;
  changed_ = true;
  return true;
}

bool PixelDisplay::ShowPicture(Picture picture) {
  picture_ = std::move(picture);
  changed_ = true;
  return true;
}

bool PixelDisplay::LeavePicture() {
  if (!picture_) return false;
  picture_.reset();
  changed_ = true;
  return true;
}

bool PixelDisplay::Fit(int outputWidth, int outputHeight) {
  outputWidth_ = outputWidth;
  outputHeight_ = outputHeight;
  const FrameSize size = FrameSizeFor(outputWidth, outputHeight);
  if (size == size_ && !frame_.empty()) return false;
  size_ = size;
  frame_.assign(static_cast<size_t>(size.width) * size.height, 0xFF000000u);
  changed_ = true;
  return true;
}

BlinkPhase PixelDisplay::PhaseAt(uint64_t nowMs) const {
  if (picture_ || !screen_) return {};
  // Only what blinks on the screen counts; the rest of the phase stays on,
  // so that a screen without blinking is not drawn again.
  const Blinking blinking = BlinkingOf(*screen_);
  const BlinkPhase phase = BlinkPhaseAt(nowMs);
  return {.cursorOn = !blinking.cursor || phase.cursorOn, .textOn = !blinking.text || phase.textOn};
}

std::optional<uint64_t> PixelDisplay::NextBlink(uint64_t nowMs) const {
  if (picture_ || !screen_) return std::nullopt;
  const Blinking blinking = BlinkingOf(*screen_);
  if (!blinking.any()) return std::nullopt;
  return NextBlinkChange(nowMs, blinking);
}

int PixelDisplay::SleepMs(uint64_t nowMs, std::optional<uint64_t> deadline) const {
  std::optional<uint64_t> wake = deadline;
  if (const auto blink = NextBlink(nowMs)) wake = wake ? std::min(*wake, *blink) : *blink;
  if (!wake) return -1;
  // A wake time already past gives 0 instead of wrapping the unsigned difference, and the cap of
  // 2^30 ms keeps the result within an int.
  return static_cast<int>(std::min<uint64_t>(*wake > nowMs ? *wake - nowMs : 0, 1u << 30));
}

bool PixelDisplay::Redraw(uint64_t nowMs) {
  // Drawing writes straight into the buffer, so it must have its size before the first draw.
  if (frame_.empty()) Fit(kDisplayWidth, kDisplayHeight);
  const BlinkPhase phase = PhaseAt(nowMs);
  if (!changed_ && phase == drawnPhase_) return false;
  if (picture_) {
    FitToFrame(*picture_, size_, frame_.data(), size_.width);
  } else if (screen_) {
    DrawTextScreen(*screen_, font_, phase, textPixels_);
    FitToFrame(textPixels_, size_, frame_.data(), size_.width);
  }
  changed_ = false;
  drawnPhase_ = phase;
  return true;
}

}  // namespace zyrak
