#include "platform/terminal/terminal_session.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string>

namespace zyrak {
namespace {

// The one mutable global of the program: signal handlers get no argument, so
// this is how they find the terminal to give back. Set only while a session
// lives; there is never more than one.
TerminalSession* active = nullptr;

// Alternate screen, no auto-wrap (the last cell of a row must not scroll),
// cursor hidden until the console shows it, underline cursor shape.
constexpr std::string_view kTake = "\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[4 q";
// CAN ends any sequence cut off by a signal; then the end of a synchronized
// frame a signal may have cut short (ignored where unknown), plain colours,
// the terminal's own cursor shape, a visible cursor, auto-wrap and the main
// screen.
constexpr std::string_view kGiveBack = "\x18\x1b[?2026l\x1b[0m\x1b[0 q\x1b[?25h\x1b[?7h\x1b[?1049l";

// The window's title: the terminal's own pushed on its title stack and the
// program's name set; popped again.
constexpr std::string_view kTitleTake = "\x1b[22;2t\x1b]2;Zyrak\x07";
constexpr std::string_view kTitleGiveBack = "\x1b[23;2t";

// Key events of the kitty keyboard protocol: flags 1 (no ambiguous keys),
// 2 (event types) and 8 (every key as a sequence) pushed, and popped again.
// The protocol keeps one stack of flags per screen: they are popped on the
// alternate screen, before the main screen is back.
constexpr std::string_view kKeyEventsOn = "\x1b[>11u";
constexpr std::string_view kKeyEventsOff = "\x18\x1b[<u";

constexpr size_t kSignalStackSize = 64 * 1024;

// Writes all of `bytes` unless the terminal fails; async-signal-safe.
// Returns the number of bytes written.
size_t WriteAll(int fd, std::string_view bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n > 0) {
      written += static_cast<size_t>(n);
    } else if (n < 0 && errno == EAGAIN) {
      pollfd out{fd, POLLOUT, 0};
      if (poll(&out, 1, 1000) <= 0) break;
    } else if (n < 0 && errno != EINTR) {
      break;  // the terminal is gone; nothing more to show
    }
  }
  return written;
}

// Signals that end the program by default and come from outside; left alone
// when the program was started with them ignored (nohup, background jobs).
constexpr std::array kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
// Crashes: the terminal is given back before the core dump.
constexpr std::array kCrashSignals = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};
constexpr std::array kOtherSignals = {SIGTSTP, SIGWINCH, SIGCONT};
constexpr size_t kHandledCount = kEndingSignals.size() + kCrashSignals.size() + kOtherSignals.size();

// The signals that must not interrupt one another's handlers.
sigset_t AsynchronousSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : kEndingSignals) sigaddset(&set, s);
  for (int s : kOtherSignals) sigaddset(&set, s);
  return set;
}

// The signals whose handlers give the terminal back and take it again
// (Ctrl-Z, fg): blocked while the main flow changes what a take or a
// give-back writes. The ending signals stay open: a program stopped in the
// background by its own change of the modes (SIGTTOU) must still end on
// kill %1.
sigset_t StopSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  sigaddset(&set, SIGCONT);
  return set;
}

// Blocks `signals` for as long as it lives, then puts the mask back as it
// was.
class SignalsBlocked {
 public:
  explicit SignalsBlocked(const sigset_t& signals) { sigprocmask(SIG_BLOCK, &signals, &old_); }
  ~SignalsBlocked() { sigprocmask(SIG_SETMASK, &old_, nullptr); }
  SignalsBlocked(const SignalsBlocked&) = delete;
  SignalsBlocked& operator=(const SignalsBlocked&) = delete;

 private:
  sigset_t old_;
};

struct sigaction Action(void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_mask = AsynchronousSignals();
  action.sa_flags = flags;
  return action;
}

constexpr int kEndingFlags = SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
constexpr int kEventFlags = SA_RESTART | SA_ONSTACK;

}  // namespace

TerminalSession::TerminalSession(int inFd, int outFd, Screen screen, Title title)
    : inFd_(inFd),
      outFd_(outFd),
      wholeScreen_(screen == Screen::kWhole),
      title_(wholeScreen_ && title == Title::kSet) {
  if (!isatty(inFd) || !isatty(outFd))
    throw TerminalUnavailable("standard input and output must be a terminal");
  if (active != nullptr) throw std::logic_error("the terminal is taken already");
  if (tcgetattr(inFd, &saved_) != 0) throw TerminalUnavailable("cannot read the terminal's settings");
  if (pipe2(wakePipe_, O_NONBLOCK | O_CLOEXEC) != 0) throw TerminalUnavailable("cannot make a pipe");

  // Raw input and output, but the terminal driver keeps turning Ctrl-C,
  // Ctrl-\ and Ctrl-Z into signals.
  raw_ = saved_;
  raw_.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw_.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw_.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
  raw_.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw_.c_cflag |= CS8;
  raw_.c_cc[VMIN] = 1;
  raw_.c_cc[VTIME] = 0;

  const SignalsBlocked blocked(AsynchronousSignals());
  active = this;

  signalStack_ = std::make_unique<char[]>(kSignalStackSize);
  stack_t stack{};
  stack.ss_sp = signalStack_.get();
  stack.ss_size = kSignalStackSize;
  sigaltstack(&stack, &oldSignalStack_);

  oldHandlers_ = std::make_unique<OldHandler[]>(kHandledCount);
  size_t n = 0;
  auto install = [&](int signal, const struct sigaction& action, bool unlessIgnored) {
    OldHandler& old = oldHandlers_[n++];
    old.signal = signal;
    sigaction(signal, nullptr, &old.action);
    if (unlessIgnored && old.action.sa_handler == SIG_IGN) return;
    sigaction(signal, &action, nullptr);
  };
  for (int s : kEndingSignals) install(s, Action(OnEndingSignal, kEndingFlags), true);
  for (int s : kCrashSignals) install(s, Action(OnEndingSignal, kEndingFlags), false);
  install(SIGTSTP, Action(OnStop, kEventFlags), true);
  install(SIGWINCH, Action(OnResize, kEventFlags), false);
  install(SIGCONT, Action(OnContinue, kEventFlags), false);

  tcsetattr(inFd_, TCSANOW, &raw_);
  bytesWritten_ += WriteTake();
}

TerminalSession::~TerminalSession() {
  const SignalsBlocked blocked(AsynchronousSignals());
  if (MayUseTerminal()) {
    bytesWritten_ += WriteGiveBack(true);
    tcsetattr(inFd_, TCSANOW, &saved_);
  }
  for (size_t i = 0; i < kHandledCount; ++i)
    sigaction(oldHandlers_[i].signal, &oldHandlers_[i].action, nullptr);
  sigaltstack(&oldSignalStack_, nullptr);
  active = nullptr;
  close(wakePipe_[0]);
  close(wakePipe_[1]);
}

TerminalSession::Events TerminalSession::TakeEvents() {
  char drain[64];
  while (read(wakePipe_[0], drain, sizeof drain) > 0) {
  }
  Events events;
  if (resized_) {
    resized_ = 0;
    events.resized = true;
  }
  if (resumed_) {
    resumed_ = 0;
    events.resumed = true;
  }
  return events;
}

void TerminalSession::TakeAgain() {
  const SignalsBlocked blocked(StopSignals());
  tcsetattr(inFd_, TCSANOW, &raw_);
  bytesWritten_ += WriteTake();
}

// Ctrl-Z and fg wait meanwhile, so their handlers see the flags and the
// terminal agree.
void TerminalSession::EnableKeyEvents() {
  const SignalsBlocked blocked(StopSignals());
  if (!keyEvents_) {
    keyEvents_ = 1;
    bytesWritten_ += PushKeyEvents();
  }
}

void TerminalSession::DisableKeyEvents() {
  const SignalsBlocked blocked(StopSignals());
  bytesWritten_ += PopKeyEvents();
  keyEvents_ = 0;
}

size_t TerminalSession::PushKeyEvents() {
  if (keyEventsPushed_) return 0;
  keyEventsPushed_ = 1;
  return WriteAll(outFd_, kKeyEventsOn);
}

size_t TerminalSession::PopKeyEvents() {
  if (!keyEventsPushed_) return 0;
  keyEventsPushed_ = 0;
  return WriteAll(outFd_, kKeyEventsOff);
}

void TerminalSession::SetRestore(std::string_view bytes) {
  const SignalsBlocked blocked(AsynchronousSignals());  // every handler reads them
  const size_t n = std::min(bytes.size(), kMaxRestoreBytes);
  std::copy_n(bytes.data(), n, restore_);
  restoreLength_ = static_cast<sig_atomic_t>(n);
}

void TerminalSession::SetSizeToGiveBack(TerminalSize size) {
  const SignalsBlocked blocked(AsynchronousSignals());  // every handler reads it
  const std::string request =
      "\x1b[8;" + std::to_string(size.rows) + ";" + std::to_string(size.columns) + "t";
  const size_t n = std::min(request.size(), sizeof sizeBack_);
  std::copy_n(request.data(), n, sizeBack_);
  sizeBackLength_ = static_cast<sig_atomic_t>(n);
}

size_t TerminalSession::WriteGiveBack(bool ending) {
  size_t n = PopKeyEvents();
  if (restoreLength_ > 0)
    n += WriteAll(outFd_, std::string_view(restore_, static_cast<size_t>(restoreLength_)));
  if (wholeScreen_) n += WriteAll(outFd_, kGiveBack);
  if (title_ && titlePushed_) {
    titlePushed_ = 0;
    n += WriteAll(outFd_, kTitleGiveBack);
  }
  if (ending && sizeBackLength_ > 0)
    n += WriteAll(outFd_, std::string_view(sizeBack_, static_cast<size_t>(sizeBackLength_)));
  return n;
}

size_t TerminalSession::WriteTake() {
  size_t n = wholeScreen_ ? WriteAll(outFd_, kTake) : 0;
  // Taken again both by the handler of SIGCONT and by the main flow after
  // it: the title is pushed once per take.
  if (title_ && !titlePushed_) {
    titlePushed_ = 1;
    n += WriteAll(outFd_, kTitleTake);
  }
  if (keyEvents_) n += PushKeyEvents();
  return n;
}

TerminalSize TerminalSession::Size() const {
  winsize size{};
  if (ioctl(outFd_, TIOCGWINSZ, &size) != 0 && ioctl(inFd_, TIOCGWINSZ, &size) != 0) return {};
  return {size.ws_col, size.ws_row};
}

void TerminalSession::Write(std::string_view bytes) { WriteRaw(bytes); }

void TerminalSession::WriteRaw(std::string_view bytes) { bytesWritten_ += WriteAll(outFd_, bytes); }

void TerminalSession::EndRun() {
  raise(SIGHUP);
  GiveBackFromSignal(true);
  _exit(0);
}

bool TerminalSession::MayUseTerminal() const {
  const pid_t foreground = tcgetpgrp(inFd_);
  if (foreground == -1 || foreground == getpgrp()) return true;
  // In the background, the terminal driver stops the program at its first
  // change of the modes (SIGTTOU), unless that signal is ignored or blocked.
  struct sigaction ttou {};
  sigaction(SIGTTOU, nullptr, &ttou);
  if (ttou.sa_handler == SIG_IGN) return true;
  sigset_t mask;
  sigprocmask(SIG_BLOCK, nullptr, &mask);
  return sigismember(&mask, SIGTTOU) == 1;
}

// From the background the terminal is the shell's: it got the terminal back
// when the program stopped, and a program ended there (kill %1) must not
// stop again on the way out.
void TerminalSession::GiveBackFromSignal(bool ending) {
  if (!MayUseTerminal()) return;
  WriteGiveBack(ending);
  tcsetattr(inFd_, TCSANOW, &saved_);
}

// Continued in the background (bg, or the SIGCONT that follows kill %1), the
// terminal is left alone: TakeAgain waits for it in the main flow, where an
// ending signal can still end the program.
void TerminalSession::TakeFromSignal() {
  if (!MayUseTerminal()) return;
  tcsetattr(inFd_, TCSANOW, &raw_);
  WriteTake();
}

void TerminalSession::Wake(char why) {
  [[maybe_unused]] const ssize_t n = write(wakePipe_[1], &why, 1);  // a full pipe wakes anyway
}

void TerminalSession::OnEndingSignal(int signal) {
  if (active != nullptr) active->GiveBackFromSignal(true);
  // SA_RESETHAND has put the default action back and SA_NODEFER lets this
  // signal through: the program ends the way the signal says.
  raise(signal);
}

void TerminalSession::OnStop(int signal) {
  const int savedErrno = errno;
  TerminalSession* session = active;
  if (session != nullptr) session->GiveBackFromSignal(false);
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(signal, &stop, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);  // the program stops here until SIGCONT
  sigprocmask(SIG_BLOCK, &only, nullptr);
  const struct sigaction again = Action(OnStop, kEventFlags);
  sigaction(signal, &again, nullptr);
  if (session != nullptr) {
    session->TakeFromSignal();
    session->resumed_ = 1;
    session->Wake('c');
  }
  errno = savedErrno;
}

void TerminalSession::OnResize(int) {
  const int savedErrno = errno;
  if (active != nullptr) {
    active->resized_ = 1;
    active->Wake('w');
  }
  errno = savedErrno;
}

void TerminalSession::OnContinue(int) {
  const int savedErrno = errno;
  if (active != nullptr) {
    active->resumed_ = 1;
    active->Wake('c');
  }
  errno = savedErrno;
}

}  // namespace zyrak
