// The back-end the program runs on for its users: a real terminal. It asks
// the terminal what it can do (TerminalProbe, TerminalCapabilities), shows
// the console's screen and pictures on it (TerminalDisplay), reads its keys
// (TerminalInput), and gives the terminal back as it was at the end
// (TerminalSession).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/backend.h"
#include "platform/terminal/terminal_capabilities.h"
#include "platform/terminal/terminal_display.h"
#include "platform/terminal/terminal_input.h"
#include "platform/terminal/terminal_probe.h"
#include "platform/terminal/terminal_session.h"

namespace zyrak {

class TerminalBackend : public Backend {
 public:
  // Standard input and output, colours and pictures as the environment,
  // terminfo and the terminal's answers say (no colour on the text screens
  // with NO_COLOR). Throws TerminalUnavailable when they are not a terminal,
  // or one that cannot place the cursor.
  TerminalBackend();
  // Asks the terminal nothing: it can do what `capabilities` say.
  TerminalBackend(int inFd, int outFd, const TerminalCapabilities& capabilities);
  // Asks the terminal what it can do, starting from what the environment
  // and terminfo say. The screens are drawn at once; the answers are read as
  // they come, among the keys, and followed (the screen drawn anew where
  // they change it). A picture waits for them, TerminalProbe::kPictureWaitMs
  // at most.
  struct AskTerminal {
    TerminalEnvironment environment;
    std::optional<TerminfoFacts> terminfo;
    std::optional<ConsoleFontMap> consoleFont;  // the Linux console's font map
    bool noColour = false;                      // paint the text screen without colour
  };
  TerminalBackend(int inFd, int outFd, const AskTerminal& ask);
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
  // Real presses and releases where the terminal reports them, else keys
  // held as their repeats show (TerminalInput).
  void StartKeyStates() override;
  const KeyStateTable& PollKeyStates(int waitMs) override;
  void StopKeyStates() override;

  // What the terminal can do, as far as it has answered; all of it once
  // probeDone().
  const TerminalCapabilities& capabilities() const { return capabilities_; }
  bool probeDone() const { return !probe_.PictureWaits(elapsedMs()); }
  bool answered() const { return probe_.answered(); }

  // Bytes sent to the terminal so far.
  uint64_t bytesWritten() const { return session_.bytesWritten(); }
  // True while the notice about the terminal's size is shown. Keys typed
  // meanwhile are dropped: the user cannot see what they would do.
  bool tooSmall() const { return display_.tooSmall(); }
  PictureMode pictureMode() const { return display_.pictureMode(); }
  ColourDepth colourDepth() const { return display_.colourDepth(); }

 private:
  TerminalBackend(int inFd, int outFd, const TerminalCapabilities& capabilities, bool noColour,
                  TerminalSession::Title title);
  uint64_t elapsedMs() const;
  // Acts on resizes, resumes and the terminal's answers; true when the
  // screen was drawn anew.
  bool HandleEvents();
  // Fits the screen into the terminal's current size and draws it whole.
  void Layout();
  // Hands the replies read to the probe.
  void TakeReplies();
  // Follows what the terminal has answered; true when the screen was drawn
  // anew for it.
  bool FollowReplies();
  // Waits for the answers to the start-up queries, up to their timeout.
  void FinishProbe();
  // Reads what the terminal has sent; `wait` milliseconds at most (-1: no
  // limit), less while replies may still come. True when bytes were read.
  bool ReadInput(int wait);

  std::chrono::steady_clock::time_point start_;
  TerminalSession session_;
  AskTerminal clues_;
  TerminalProbe probe_;
  bool repliesToFollow_ = false;
  TerminalCapabilities capabilities_;
  TerminalDisplay display_;
  TerminalInput input_;
  // The size before the request to grow, and the size asked for, until the
  // terminal's first resize after it.
  std::optional<TerminalSize> grownFrom_, grownTo_;
};

}  // namespace zyrak
