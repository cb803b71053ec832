// The back-end of the web page: the window's pixels (the text screen as the
// VGA shows it, blinking and cursor included, and pictures pixel for pixel,
// in one 4 : 3 frame as large as the page lets it be) on the page's canvas, the keys from the browser's key
// events (real presses and releases for the key states), and the browser's clock.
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
#include "platform/pixels/pixel_display.h"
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

  // The text screen the program last showed, and the whole scale the frame
  // is drawn at.
  const TextScreen& screen() const;
  int scale() const { return display_.frameSize().wholeScaleAbove(); }

 private:
  // Takes the events the page has queued.
  void TakeEvents();
  // Lets the browser run until `enough` holds, or until `deadline` (on
  // Milliseconds()) has passed; draws the blinking meanwhile.
  void WaitUntil(std::optional<uint64_t> deadline, const std::function<bool()>& enough);
  // Fits the frame to the page.
  void Layout();
  // Puts the frame on the canvas when the display drew it anew.
  void Redraw();

  double startMs_ = 0;
  uint64_t nextYieldMs_ = 0;
  BrowserKeyboard keyboard_;
  KeyStateTable polled_{};
  PixelDisplay display_;
  std::vector<uint8_t> rgba_;  // the frame as the canvas takes it
};

}  // namespace zyrak
