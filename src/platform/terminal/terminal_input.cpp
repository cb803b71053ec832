#include "platform/terminal/terminal_input.h"

#include <errno.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>

namespace zyrak {
namespace {

// After the key states: keys still coming (the repeats of a key held to the
// end) are dropped until the keyboard has been quiet this long, a second at
// most.
constexpr int kQuietMs = 100;
constexpr uint64_t kMaxDrainMs = 1000;

// Ctrl-L: draw the screen anew, as full-screen programs do.
constexpr Key kRepaint{0x0c, 0};

}  // namespace

TerminalInput::TerminalInput(TerminalSession& session, std::function<uint64_t()> clock)
    : session_(session), clock_(std::move(clock)) {}

bool TerminalInput::Read(int wait) {
  pollfd fds[2] = {{session_.inFd(), POLLIN, 0}, {session_.wakeFd(), POLLIN, 0}};
  if (poll(fds, 2, wait) <= 0) return false;  // timed out, or a signal: the caller looks again
  if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0) return false;
  char bytes[256];
  const ssize_t n = read(session_.inFd(), bytes, sizeof bytes);
  if (n > 0) {
    decoder_.Feed(std::string_view(bytes, static_cast<size_t>(n)), clock_());
    if (droppingKeys_) decoder_.ClearKeys();
    return true;
  }
  if (n == 0 || (errno != EINTR && errno != EAGAIN)) session_.EndRun();  // the terminal has gone away
  return false;
}

bool TerminalInput::HasKey() {
  decoder_.Expire(clock_());
  while (decoder_.HasKey()) {
    if (decoder_.PeekKey() != kRepaint) return true;
    decoder_.TakeKey();
    repaint_ = true;
  }
  return false;
}

std::optional<Key> TerminalInput::TakeKey() {
  if (!HasKey()) return std::nullopt;
  return decoder_.TakeKey();
}

int TerminalInput::WaitMs(int limit) const {
  const auto deadline = decoder_.Deadline();
  if (!deadline) return limit;
  const uint64_t now = clock_();
  const int wait = *deadline > now ? static_cast<int>(*deadline - now) : 0;
  return limit < 0 ? wait : std::min(wait, limit);
}

void TerminalInput::StartKeyStates(bool keyEvents) {
  // Keys typed ahead belong to the screen before.
  decoder_.Clear();
  held_.Clear();
  keyStatesOn_ = true;
  if (keyEvents) session_.EnableKeyEvents();
}

void TerminalInput::TakeKeyEvents() {
  const uint64_t now = clock_();
  decoder_.Expire(now);
  while (decoder_.HasEvent()) {
    const KeyEvent event = decoder_.TakeEvent();
    if (event.key == kRepaint) {
      if (event.action != KeyAction::kRelease) repaint_ = true;
      continue;
    }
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

const KeyStateTable& TerminalInput::PollKeyStates(int waitMs) {
  Read(0);
  TakeKeyEvents();
  if (!held_.AnyDown(clock_())) {
    Read(WaitMs(std::max(waitMs, 0)));
    TakeKeyEvents();
  }
  return held_.Read(clock_());
}

void TerminalInput::StopKeyStates() {
  if (!keyStatesOn_) return;
  keyStatesOn_ = false;
  session_.DisableKeyEvents();
  const uint64_t end = clock_() + kMaxDrainMs;
  for (;;) {
    const uint64_t now = clock_();
    if (now >= end) break;
    pollfd in{session_.inFd(), POLLIN, 0};
    if (poll(&in, 1, static_cast<int>(std::min<uint64_t>(kQuietMs, end - now))) <= 0) break;
    Read(0);
    decoder_.Clear();
  }
  decoder_.Clear();
  held_.Clear();
}

}  // namespace zyrak
