#include "platform/terminal/terminal_backend.h"

#include <errno.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace zyrak {

namespace {

// After the key states: keys still coming (the repeats of a key held to the
// end) are dropped until the keyboard has been quiet this long, a second at
// most.
constexpr int kQuietMs = 100;
constexpr uint64_t kMaxDrainMs = 1000;

// The colour depth the environment and terminfo give. A terminal that
// cannot place the cursor (TERM=dumb) is refused before anything is drawn
// on it; when standard input or output is no terminal at all, the session
// says so instead.
ColourDepth StartingColourDepth() {
  const char* term = std::getenv("TERM");
  const char* colorterm = std::getenv("COLORTERM");
  const std::string_view name = term ? term : "";
  const std::optional<TerminfoFacts> terminfo = ReadTerminfo(name);
  if (terminfo && !terminfo->placesCursor && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO))
    throw TerminalUnavailable("the terminal (TERM=" + std::string(name) +
                              ") cannot place the cursor; a full-screen terminal is needed");
  return DetectColourDepth(name, colorterm ? colorterm : "", terminfo);
}

}  // namespace

TerminalBackend::TerminalBackend()
    : TerminalBackend(STDIN_FILENO, STDOUT_FILENO, StartingColourDepth(),
                      AskTerminal{.noColour = NoColourWanted()}) {}

TerminalBackend::TerminalBackend(int inFd, int outFd, ColourDepth depth, AskTerminal ask)
    : TerminalBackend(inFd, outFd, depth, PictureMode::kSymbols, ask.noColour) {
  environment_ = DetectEnvironmentPictures();
  const char* term = std::getenv("TERM");
  const bool linuxConsole = term != nullptr && std::string_view(term) == "linux";
  asked_ = probing_ = true;
  probeDeadline_ = Milliseconds() + kProbeTimeoutMs;
  session_.Write(ProbeQueries(!linuxConsole));
}

TerminalBackend::TerminalBackend(int inFd, int outFd, ColourDepth depth, PictureMode pictureMode,
                                 bool noColour)
    : session_(inFd, outFd),
      depth_(depth),
      noColour_(noColour),
      painter_(depth, noColour),
      pictures_(std::make_unique<PictureOutput>(pictureMode, depth)),
      environmentDepth_(depth),
      start_(std::chrono::steady_clock::now()) {
  const TerminalSize size = session_.Size();
  if (size.columns > 0 && size.rows > 0 && (size.columns < kScreenColumns || size.rows < kScreenRows)) {
    // Ask once to grow (urxvt, xterm with allowWindowOps do); never shrink.
    session_.Write("\x1b[8;" + std::to_string(std::max(size.rows, kScreenRows)) + ";" +
                   std::to_string(std::max(size.columns, kScreenColumns)) + "t");
  }
  Layout();
}

TerminalBackend::~TerminalBackend() {
  if (picture_) LeavePicture();
}

void TerminalBackend::TakeReplies() {
  const std::string replies = decoder_.TakeReplies();
  if (replies.empty() || !asked_) return;
  std::string rest;
  ReadTerminalReplies(replies, replies_, rest);
  if (replies_.answered) probing_ = false;
  repliesToFollow_ = true;
}

bool TerminalBackend::FollowReplies() {
  repliesToFollow_ = false;
  const ColourDepth depth =
      replies_.directColour && !environment_.multiplexer ? ColourDepth::kTrueColour : environmentDepth_;
  const PictureMode mode = ChoosePictureMode(environment_, replies_);
  keyEventsSupported_ = replies_.keyEvents && !environment_.multiplexer;
  const bool newColours = depth != depth_;
  const bool newPictures = newColours || mode != pictures_->mode();
  if (newPictures) {
    if (picture_) {
      frame_.clear();
      pictures_->AppendLeave(frame_);
      session_.Write(frame_);
    }
    pictures_ = std::make_unique<PictureOutput>(mode, depth);
  }
  if (replies_.sixelDisplayMode) pictures_->SetSixelDisplayModeAfter(*replies_.sixelDisplayMode);
  // The text screen is drawn anew only for other colours; a picture for
  // another kind of picture as well.
  if (newColours) {
    depth_ = depth;
    painter_ = ScreenPainter(depth_, noColour_);
  }
  const bool redraw = newColours || (newPictures && picture_);
  if (redraw) Layout();
  return redraw;
}

void TerminalBackend::FinishProbe() {
  while (probing_) {
    const uint64_t now = Milliseconds();
    if (now >= probeDeadline_) {
      probing_ = false;
      break;
    }
    ReadInput(static_cast<int>(probeDeadline_ - now));
  }
}

void TerminalBackend::Show(const TextScreen& screen) {
  latest_ = screen;
  haveScreen_ = true;
  if (!HandleEvents()) Paint();
}

void TerminalBackend::ShowPicture(const Picture& picture) {
  FinishProbe();
  // The same picture again (the viewer shows each one twice) costs nothing.
  const bool same = pictureSent_ && !pictureText_ && picture_->width == picture.width &&
                    picture_->height == picture.height && picture_->pixels == picture.pixels;
  if (!same) {
    picture_ = picture;
    pictureText_.reset();
  }
  if (!HandleEvents() && !same) PaintPicture();
}

void TerminalBackend::ShowPictureWithText(const Picture& picture, const PictureText& text) {
  FinishProbe();
  picture_ = picture;
  pictureText_ = text;
  if (!HandleEvents()) PaintPicture();
}

void TerminalBackend::LeavePicture() {
  if (!picture_) return;
  picture_.reset();
  pictureText_.reset();
  pictureSent_ = false;
  frame_.clear();
  pictures_->AppendLeave(frame_);
  session_.SetRestore({});
  session_.Write(frame_);
  Layout();
}

Key TerminalBackend::WaitKey() {
  for (;;) {
    HandleEvents();
    decoder_.Expire(Milliseconds());
    if (decoder_.HasKey()) return decoder_.TakeKey();
    int wait = -1;
    if (const auto deadline = decoder_.Deadline()) {
      const uint64_t now = Milliseconds();
      wait = *deadline > now ? static_cast<int>(*deadline - now) : 0;
    }
    ReadInput(wait);
  }
}

bool TerminalBackend::KeyWaiting() {
  HandleEvents();
  if (!decoder_.HasKey()) ReadInput(0);
  decoder_.Expire(Milliseconds());
  return decoder_.HasKey();
}

void TerminalBackend::StartKeyStates() {
  FinishProbe();  // whether the terminal reports key events
  HandleEvents();
  // Keys typed ahead belong to the screen before.
  decoder_.Clear();
  held_.Clear();
  keyStatesOn_ = true;
  if (keyEventsSupported_) session_.EnableKeyEvents();
}

void TerminalBackend::TakeKeyEvents() {
  const uint64_t now = Milliseconds();
  decoder_.Expire(now);
  while (decoder_.HasEvent()) {
    const KeyEvent event = decoder_.TakeEvent();
    const uint8_t scanCode = ScanCodeOf(event.base);
    if (scanCode == 0) continue;
    if (!session_.keyEventsOn()) {
      held_.Typed(scanCode, now);
    } else if (event.action == KeyAction::kRelease) {
      held_.Released(scanCode);
    } else {
      held_.Pressed(scanCode, now);
    }
  }
}

const KeyStateTable& TerminalBackend::PollKeyStates(int waitMs) {
  HandleEvents();
  ReadInput(0);
  TakeKeyEvents();
  if (!held_.AnyDown(Milliseconds())) {
    int wait = std::max(waitMs, 0);
    if (const auto deadline = decoder_.Deadline()) {
      const uint64_t now = Milliseconds();
      wait = std::min(wait, *deadline > now ? static_cast<int>(*deadline - now) : 0);
    }
    ReadInput(wait);
    TakeKeyEvents();
  }
  return held_.Read(Milliseconds());
}

void TerminalBackend::StopKeyStates() {
  if (!keyStatesOn_) return;
  keyStatesOn_ = false;
  session_.DisableKeyEvents();
  const uint64_t end = Milliseconds() + kMaxDrainMs;
  for (;;) {
    const uint64_t now = Milliseconds();
    if (now >= end) break;
    pollfd in{session_.inFd(), POLLIN, 0};
    if (poll(&in, 1, static_cast<int>(std::min<uint64_t>(kQuietMs, end - now))) <= 0) break;
    ReadInput(0);
    decoder_.Clear();
  }
  decoder_.Clear();
  held_.Clear();
}

uint64_t TerminalBackend::Milliseconds() {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_)
          .count());
}

void TerminalBackend::Delay(int milliseconds) {
  // A sleep that a resize or a resume cuts short, so the screen is redrawn
  // at once; keys typed meanwhile wait in the terminal.
  const uint64_t end = Milliseconds() + static_cast<uint64_t>(std::max(milliseconds, 0));
  for (;;) {
    HandleEvents();
    const uint64_t now = Milliseconds();
    if (now >= end) return;
    if (probing_ && now < probeDeadline_) {
      // The answers are read meanwhile, and followed as they come.
      ReadInput(static_cast<int>(std::min(end, probeDeadline_) - now));
    } else {
      pollfd wake{session_.wakeFd(), POLLIN, 0};
      poll(&wake, 1, static_cast<int>(end - now));
    }
  }
}

bool TerminalBackend::HandleEvents() {
  const TerminalSession::Events events = session_.TakeEvents();
  if (events.resumed) session_.TakeAgain();
  if (repliesToFollow_ && FollowReplies()) return true;
  if (!events.resized && !events.resumed) return false;
  Layout();
  return true;
}

void TerminalBackend::Layout() {
  TerminalSize size = session_.Size();
  if (size.columns <= 0 || size.rows <= 0)
    size = {kScreenColumns, kScreenRows};  // it does not say: assume it fits
  const bool wasHidden = ScreenHidden();
  tooSmall_ = size.columns < kScreenColumns || size.rows < kScreenRows;
  if (ScreenHidden()) {
    decoder_.Clear();
  } else if (wasHidden) {
    // Keys typed while the notice stood but not read yet are dropped as well.
    tooSmall_ = true;
    while (ReadInput(0)) {
    }
    tooSmall_ = false;
  }
  painter_.Invalidate();
  if (picture_) {
    PaintPicture();  // the text screen is drawn when the picture is left
    return;
  }
  if (tooSmall_) {
    session_.Write(TooSmallNotice(size.columns, size.rows));
    return;
  }
  painter_.SetOrigin((size.columns - kScreenColumns) / 2, (size.rows - kScreenRows) / 2);
  Paint();
}

TerminalGeometry TerminalBackend::Geometry() const {
  TerminalGeometry geometry;
  const TerminalSize size = session_.Size();
  if (size.columns > 0 && size.rows > 0) {
    geometry.columns = size.columns;
    geometry.rows = size.rows;
  }
  // The pixels of a cell: the terminal's own count where it keeps one,
  // else its answer at start-up, else the usual 8 x 16; a size no real
  // terminal has counts as not told.
  winsize pixels{};
  if (ioctl(session_.inFd(), TIOCGWINSZ, &pixels) == 0 && pixels.ws_col > 0 && pixels.ws_row > 0 &&
      PlausibleCell(pixels.ws_xpixel / pixels.ws_col, pixels.ws_ypixel / pixels.ws_row)) {
    geometry.cellWidth = pixels.ws_xpixel / pixels.ws_col;
    geometry.cellHeight = pixels.ws_ypixel / pixels.ws_row;
  } else if (PlausibleCell(replies_.cellWidth, replies_.cellHeight)) {
    geometry.cellWidth = replies_.cellWidth;
    geometry.cellHeight = replies_.cellHeight;
  }
  if (replies_.sixelMaxWidth > 0 && replies_.sixelMaxHeight > 0) {
    geometry.sixelMaxWidth = replies_.sixelMaxWidth;
    geometry.sixelMaxHeight = replies_.sixelMaxHeight;
  }
  return geometry;
}

void TerminalBackend::PaintPicture() {
  if (!picture_) return;
  frame_.clear();
  pictures_->Append(*picture_, Geometry(), pictureText_, frame_);
  session_.SetRestore(pictures_->RestoreWhileShown());
  session_.Write(frame_);
  pictureSent_ = true;
}

void TerminalBackend::Paint() {
  if (tooSmall_ || !haveScreen_ || picture_) return;
  frame_.clear();
  painter_.Paint(latest_, frame_);
  if (!frame_.empty()) session_.Write(frame_);
}

bool TerminalBackend::ReadInput(int wait) {
  pollfd fds[2] = {{session_.inFd(), POLLIN, 0}, {session_.wakeFd(), POLLIN, 0}};
  if (poll(fds, 2, wait) <= 0) return false;  // timed out, or a signal: the caller looks again
  if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0) return false;
  char bytes[256];
  const ssize_t n = read(session_.inFd(), bytes, sizeof bytes);
  if (n > 0) {
    decoder_.Feed(std::string_view(bytes, static_cast<size_t>(n)), Milliseconds());
    // What is typed while the notice hides the screen would change it
    // unseen, so it is dropped.
    if (ScreenHidden()) decoder_.ClearKeys();
    TakeReplies();
    return true;
  }
  if (n == 0 || (errno != EINTR && errno != EAGAIN)) session_.EndRun();  // the terminal has gone away
  return false;
}

}  // namespace zyrak
