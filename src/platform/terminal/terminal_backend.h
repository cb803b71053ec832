// The back-end the program runs on for its users: a real terminal. The
// console's 80 x 25 screen is drawn centred in the terminal (a notice asks for
// more room while the terminal is smaller), keys are decoded from the bytes
// the terminal sends, and the terminal is given back as it was at the end.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/pixels/held_keys.h"
#include "platform/terminal/colour_depth.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/picture_output.h"
#include "platform/terminal/picture_support.h"
#include "platform/terminal/screen_painter.h"
#include "platform/terminal/terminal_probe.h"
#include "platform/terminal/terminal_session.h"

namespace zyrak {

class TerminalBackend : public Backend {
 public:
  // Standard input and output, colours and pictures as the environment and
  // the terminal's answers say (no colour on the text screens with
  // NO_COLOR). Throws TerminalUnavailable when they are not a terminal, or
  // one that cannot place the cursor.
  TerminalBackend();
  // Asks the terminal nothing; `noColour` paints the text screen without colour.
  TerminalBackend(int inFd, int outFd, ColourDepth depth, PictureMode pictureMode = PictureMode::kSymbols,
                  bool noColour = false);
  // Asks the terminal what it draws, starting with `depth` colours and
  // symbol art. The screens are drawn at once; the answers are read as they
  // come, among the keys, and followed (the screen drawn anew where they
  // change it). A picture waits for them, kProbeTimeoutMs at most.
  struct AskTerminal {
    bool noColour = false;
  };
  TerminalBackend(int inFd, int outFd, ColourDepth depth, AskTerminal);
  // Long enough for a terminal across a slow link.
  static constexpr int kProbeTimeoutMs = 150;
  ~TerminalBackend() override;

  void Show(const TextScreen& screen) override;
  // The picture fills the terminal (its shape kept) until LeavePicture, which
  // draws the text screen again; a resize draws it anew at the new size.
  void ShowPicture(const Picture& picture) override;
  void ShowPictureWithText(const Picture& picture, const PictureText& text) override;
  void LeavePicture() override;
  Key WaitKey() override;
  bool KeyWaiting() override;
  uint64_t Milliseconds() override;
  void Delay(int milliseconds) override;
  // Real presses and releases where the terminal reports them (the kitty
  // keyboard protocol, on only meanwhile), else keys held as their repeats
  // show (HeldKeys). Stopping drops whatever was typed meanwhile, and what
  // comes until the keyboard has been quiet for a moment.
  void StartKeyStates() override;
  const KeyStateTable& PollKeyStates(int waitMs) override;
  void StopKeyStates() override;
  // Where the terminal reports key presses and releases itself.
  void SetKeyEventsSupported(bool supported) { keyEventsSupported_ = supported; }
  // What the terminal has answered so far; all of it once probeDone().
  const TerminalReplies& replies() const { return replies_; }
  bool probeDone() const { return !probing_; }

  // Bytes sent to the terminal so far.
  uint64_t bytesWritten() const { return session_.bytesWritten(); }
  // True while the notice about the terminal's size is shown. Keys typed
  // meanwhile are dropped: the user cannot see what they would do.
  bool tooSmall() const { return tooSmall_; }
  PictureMode pictureMode() const { return pictures_->mode(); }
  ColourDepth colourDepth() const { return depth_; }

 private:
  // Acts on resizes, resumes and the terminal's answers; true when the
  // screen was drawn anew.
  bool HandleEvents();
  // Fits the screen into the terminal's current size and draws it whole.
  void Layout();
  void Paint();
  void PaintPicture();
  // Takes the replies the key decoder has found and follows them.
  void TakeReplies();
  // Follows what the terminal has answered: the colours, the kind of
  // pictures, its key events.
  // True when the screen was drawn anew for them.
  bool FollowReplies();
  // Waits for the answers to the start-up queries, up to their timeout.
  void FinishProbe();
  TerminalGeometry Geometry() const;
  // Reads what the terminal has sent; `wait` milliseconds at most (-1: no
  // limit). True when bytes were read.
  bool ReadInput(int wait);
  // The notice stands in place of the text screen (a picture is scaled to
  // fit, so it is never hidden).
  bool ScreenHidden() const { return tooSmall_ && !picture_; }
  // Hands the decoded keys to the key states.
  void TakeKeyEvents();

  TerminalSession session_;
  ColourDepth depth_;
  bool noColour_ = false;
  ScreenPainter painter_;
  std::unique_ptr<PictureOutput> pictures_;
  std::optional<Picture> picture_;  // while one is shown
  std::optional<PictureText> pictureText_;
  bool pictureSent_ = false;  // picture_ is on the screen as it stands
  bool asked_ = false;        // the start-up queries went out
  bool probing_ = false;      // and the DA1 answer has not come yet
  uint64_t probeDeadline_ = 0;
  bool repliesToFollow_ = false;
  ColourDepth environmentDepth_;
  EnvironmentPictures environment_;
  TerminalReplies replies_;
  KeyDecoder decoder_;
  bool keyEventsSupported_ = false;
  bool keyStatesOn_ = false;
  HeldKeys held_;
  std::chrono::steady_clock::time_point start_;
  TextScreen latest_;
  bool haveScreen_ = false;
  bool tooSmall_ = false;
  std::string frame_;
};

}  // namespace zyrak
