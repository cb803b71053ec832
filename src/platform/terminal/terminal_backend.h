// The back-end the program runs on for its users: a real terminal. The
// console's 80 x 25 screen is drawn centred in the terminal (a notice asks for
// more room while the terminal is smaller), keys are decoded from the bytes
// the terminal sends, and the terminal is given back as it was at the end.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/backend.h"
#include "platform/terminal/colour_depth.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/screen_painter.h"
#include "platform/terminal/terminal_session.h"

namespace zyrak {

class TerminalBackend : public Backend {
 public:
  // Standard input and output, colours as the environment says. Throws
  // TerminalUnavailable when they are not a terminal.
  TerminalBackend();
  TerminalBackend(int inFd, int outFd, ColourDepth depth);
  ~TerminalBackend() override = default;

  void Show(const TextScreen& screen) override;
  // Pictures are not drawn yet: the text screen stays.
  void ShowPicture(const Picture& picture) override;
  void LeavePicture() override;
  Key WaitKey() override;
  bool KeyWaiting() override;
  uint64_t Milliseconds() override;
  void Delay(int milliseconds) override;

  // Bytes sent to the terminal so far.
  uint64_t bytesWritten() const { return session_.bytesWritten(); }
  // True while the notice about the terminal's size is shown.
  bool tooSmall() const { return tooSmall_; }

 private:
  // Acts on resizes and resumes; true when something happened.
  bool HandleEvents();
  // Fits the screen into the terminal's current size and draws it whole.
  void Layout();
  void Paint();
  // Reads what the terminal has sent; `wait` milliseconds at most (-1: no limit).
  void ReadInput(int wait);

  TerminalSession session_;
  ScreenPainter painter_;
  KeyDecoder decoder_;
  std::chrono::steady_clock::time_point start_;
  TextScreen latest_;
  bool haveScreen_ = false;
  bool tooSmall_ = false;
  std::string frame_;
};

}  // namespace zyrak
