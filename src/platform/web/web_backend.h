// The back-end of the web page: the window's pixels (the text screen as the
// VGA shows it, blinking and cursor included, and pictures pixel for pixel,
// in one 4 : 3 frame at the largest whole scale that fits the page) on the
// page's canvas, the keys from the browser's key events (real presses and
// releases for the key states), and the browser's clock.
//
// The program runs on the page's one thread, built with ASYNCIFY: whenever
// it waits (for a key, a delay, the key states) the back-end hands control
// back to the browser, which then delivers its key events and paints the
// canvas, and it keeps the blinking going meanwhile. While the program
// computes, the page stands still.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/backend.h"
#include "platform/pixels/console_font.h"
#include "platform/pixels/frame_renderer.h"
#include "platform/web/browser_keyboard.h"

namespace zyrak {

class WebBackend : public Backend {
 public:
  // Starts taking the page's key events; draws on the canvas #screen.
  explicit WebBackend(const ConsoleFont& font);

  void Show(const TextScreen& screen) override;
  void ShowPicture(const Picture& picture) override;
  void LeavePicture() override;
  Key WaitKey() override;
  bool KeyWaiting() override;
  uint64_t Milliseconds() override;
  void Delay(int milliseconds) override;
  void StartKeyStates() override;
  const KeyStateTable& PollKeyStates(int waitMs) override;
  void StopKeyStates() override;

  // The text screen the program last showed, and the frame's scale.
  const TextScreen& screen() const { return latest_; }
  int scale() const { return scale_; }

 private:
  // Takes the events the page has queued.
  void TakeEvents();
  // Lets the browser run until `enough` holds, or until `deadline` (on
  // Milliseconds()) has passed; draws the blinking meanwhile.
  void WaitUntil(std::optional<uint64_t> deadline, const std::function<bool()>& enough);
  // Fits the frame to the page and draws it anew.
  void Layout();
  // Draws the frame when what it shows has changed (or always).
  void Redraw(bool force = false);

  ConsoleFont font_;
  double startMs_ = 0;
  uint64_t nextYieldMs_ = 0;
  BrowserKeyboard keyboard_;
  KeyStateTable polled_{};

  TextScreen latest_;
  bool haveScreen_ = false;
  std::optional<Picture> picture_;
  bool changed_ = true;  // since the frame was drawn
  BlinkPhase drawnPhase_;
  int scale_ = 1;
  Picture textPixels_;
  std::vector<uint32_t> frame_;  // 0xFFRRGGBB
  std::vector<uint8_t> rgba_;    // the same, as the canvas takes it
};

}  // namespace zyrak
