#include "platform/terminal/terminal_backend.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <string>

namespace zyrak {

namespace {

// What the environment and terminfo say. A terminal that cannot place the
// cursor (TERM=dumb) is refused before anything is drawn on it; when
// standard input or output is no terminal at all, the session says so
// instead.
TerminalBackend::AskTerminal ProcessClues() {
  TerminalBackend::AskTerminal ask;
  ask.environment = ReadTerminalEnvironment();
  ask.terminfo = ReadTerminfo(ask.environment.term);
  ask.noColour = NoColourWanted();
  if (ask.environment.term == "linux") ask.consoleFont = ReadConsoleFontMap(STDOUT_FILENO);
  if (ask.terminfo && !ask.terminfo->placesCursor && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO))
    throw TerminalUnavailable("the terminal (TERM=" + ask.environment.term +
                              ") cannot place the cursor; a full-screen terminal is needed");
  return ask;
}

}  // namespace

TerminalBackend::TerminalBackend() : TerminalBackend(STDIN_FILENO, STDOUT_FILENO, ProcessClues()) {}

TerminalBackend::TerminalBackend(int inFd, int outFd, const TerminalCapabilities& capabilities)
    : TerminalBackend(inFd, outFd, capabilities, false, TerminalSession::Title::kSet) {}

TerminalBackend::TerminalBackend(int inFd, int outFd, const AskTerminal& ask)
    : TerminalBackend(inFd, outFd, ResolveCapabilities(ask.environment, ask.terminfo, {}, ask.consoleFont),
                      ask.noColour,
                      // The Linux console would print a title's sequence.
                      ask.environment.term == "linux" ? TerminalSession::Title::kLeftAlone
                                                      : TerminalSession::Title::kSet) {
  clues_ = ask;
  input_.ExpectReplies(true);
  session_.Write(probe_.Start(ask.environment.term != "linux", Milliseconds()));
}

TerminalBackend::TerminalBackend(int inFd, int outFd, const TerminalCapabilities& capabilities, bool noColour,
                                 TerminalSession::Title title)
    : start_(std::chrono::steady_clock::now()),
      session_(inFd, outFd, TerminalSession::Screen::kWhole, title),
      capabilities_(capabilities),
      display_(session_, capabilities, noColour),
      input_(session_, [this] { return elapsedMs(); }) {
  const TerminalSize size = session_.Size();
  if (size.columns > 0 && size.rows > 0 && (size.columns < kScreenColumns || size.rows < kScreenRows)) {
    // Ask once to grow (urxvt, xterm with allowWindowOps do); never shrink.
    grownFrom_ = size;
    grownTo_ = {std::max(size.columns, kScreenColumns), std::max(size.rows, kScreenRows)};
    session_.Write("\x1b[8;" + std::to_string(grownTo_->rows) + ";" + std::to_string(grownTo_->columns) +
                   "t");
  }
  Layout();
}

TerminalBackend::~TerminalBackend() { display_.LeavePicture(); }

void TerminalBackend::TakeReplies() {
  for (const TerminalReply& reply : input_.TakeReplies())
    if (probe_.Follow(reply)) repliesToFollow_ = true;
  input_.ExpectReplies(probe_.Outstanding(elapsedMs()));
}

bool TerminalBackend::FollowReplies() {
  repliesToFollow_ = false;
  capabilities_ =
      ResolveCapabilities(clues_.environment, clues_.terminfo, probe_.answers(), clues_.consoleFont);
  if (!display_.Follow(capabilities_)) return false;
  Layout();
  return true;
}

void TerminalBackend::FinishProbe() {
  for (uint64_t now = elapsedMs(); probe_.PictureWaits(now); now = elapsedMs())
    ReadInput(static_cast<int>(probe_.pictureDeadline() - now));
}

void TerminalBackend::Show(const TextScreen& screen) {
  display_.Keep(screen);
  if (!HandleEvents()) display_.Paint();
}

void TerminalBackend::ShowPicture(const Picture& picture) {
  FinishProbe();
  const bool changed = display_.KeepPicture(picture, std::nullopt);
  if (!HandleEvents() && changed) display_.PaintPicture();
}

void TerminalBackend::ShowPictureWithText(const Picture& picture, const PictureText& text) {
  FinishProbe();
  display_.KeepPicture(picture, text);
  if (!HandleEvents()) display_.PaintPicture();
}

void TerminalBackend::LeavePicture() {
  if (!display_.showingPicture()) return;
  display_.LeavePicture();
  Layout();
}

Key TerminalBackend::WaitKey() {
  for (;;) {
    if (HandleEvents()) continue;  // a Ctrl-L among the keys is followed first
    if (const std::optional<Key> key = input_.TakeKey()) return *key;
    if (!input_.repaintWanted()) ReadInput(input_.WaitMs(-1));
  }
}

bool TerminalBackend::KeyWaiting() {
  HandleEvents();
  if (!input_.HasKey()) ReadInput(0);
  const bool waiting = input_.HasKey();
  if (input_.repaintWanted()) HandleEvents();
  return waiting;
}

void TerminalBackend::StartKeyStates() {
  FinishProbe();  // whether the terminal reports key events
  HandleEvents();
  input_.StartKeyStates(capabilities_.keyEvents);
}

const KeyStateTable& TerminalBackend::PollKeyStates(int waitMs) {
  HandleEvents();
  const KeyStateTable& table = input_.PollKeyStates(waitMs);
  TakeReplies();
  if (input_.repaintWanted()) HandleEvents();
  return table;
}

void TerminalBackend::StopKeyStates() {
  input_.StopKeyStates();
  TakeReplies();
}

uint64_t TerminalBackend::elapsedMs() const {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_)
          .count());
}

uint64_t TerminalBackend::Milliseconds() { return elapsedMs(); }

void TerminalBackend::Delay(int milliseconds) {
  // A sleep that a resize or a resume cuts short, so the screen is redrawn
  // at once; keys typed meanwhile wait in the terminal.
  const uint64_t end = elapsedMs() + static_cast<uint64_t>(std::max(milliseconds, 0));
  for (;;) {
    HandleEvents();
    const uint64_t now = elapsedMs();
    if (now >= end) return;
    if (probe_.PictureWaits(now)) {
      // The answers are read meanwhile, and followed as they come.
      ReadInput(static_cast<int>(std::min(end, probe_.pictureDeadline()) - now));
    } else {
      pollfd wake{session_.wakeFd(), POLLIN, 0};
      poll(&wake, 1, static_cast<int>(end - now));
    }
  }
}

bool TerminalBackend::HandleEvents() {
  const TerminalSession::Events events = session_.TakeEvents();
  if (events.resumed) session_.TakeAgain();
  if (events.resized && grownTo_) {
    // The first resize after the request to grow: the size asked for means
    // the terminal grew for the program, and is given its size back at the
    // end.
    const TerminalSize now = session_.Size();
    if (now.columns == grownTo_->columns && now.rows == grownTo_->rows)
      session_.SetSizeToGiveBack(*grownFrom_);
    grownTo_.reset();
  }
  TakeReplies();  // and whether replies may still come, as time passes
  const bool repaint = input_.TakeRepaint();
  if (repliesToFollow_ && FollowReplies()) return true;
  if (!events.resized && !events.resumed && !repaint) return false;
  Layout();
  return true;
}

void TerminalBackend::Layout() {
  const bool wasHidden = display_.hidden();
  display_.Fit();
  if (display_.hidden()) {
    input_.ClearKeys();
  } else if (wasHidden) {
    // Keys typed while the notice stood but not read yet are dropped as well.
    input_.DropKeys(true);
    while (ReadInput(0)) {
    }
  }
  input_.DropKeys(display_.hidden());
  display_.Draw();
}

bool TerminalBackend::ReadInput(int wait) {
  const uint64_t now = elapsedMs();
  if (probe_.Outstanding(now)) {
    // Woken when replies stop being expected, to let a reply cut off go.
    const int left = static_cast<int>(probe_.replyDeadline() - now);
    wait = wait < 0 ? left : std::min(wait, left);
  }
  const bool read = input_.Read(wait);
  TakeReplies();
  return read;
}

}  // namespace zyrak
