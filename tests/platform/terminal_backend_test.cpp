// The terminal back-end on a pseudo-terminal: what reaches the terminal, what
// it makes of the bytes typed, and that the terminal is given back intact.
#include "platform/terminal/terminal_backend.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/headless/headless_backend.h"

namespace zyrak {
namespace {

class Pty {
 public:
  Pty(int columns, int rows) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    Resize(columns, rows);
  }
  ~Pty() {
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
  }
  bool ok() const { return slave_ >= 0; }
  int slave() const { return slave_; }

  void Resize(int columns, int rows) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    ioctl(master_, TIOCSWINSZ, &size);
  }
  void Type(std::string_view bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
  }
  // All the terminal has received so far.
  std::string Output() {
    std::string out;
    char buffer[4096];
    pollfd fd{master_, POLLIN, 0};
    while (poll(&fd, 1, 20) > 0) {
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      out.append(buffer, static_cast<size_t>(n));
    }
    return out;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
};

bool Has(std::string_view haystack, std::string_view needle) {
  return haystack.find(needle) != std::string_view::npos;
}

TextScreen Screen() {
  TextScreen screen;
  screen.cells.fill(Cell{' ', 0x17});
  for (int c = 1; c <= 10; ++c) screen.at(c + 30, 12) = {static_cast<uint8_t>("Zyrak V4.1"[c - 1]), 0x1a};
  screen.cursorVisible = false;
  return screen;
}

#define NEED_PTY(pty) \
  if (!(pty).ok()) GTEST_SKIP() << "no pseudo-terminal"

TEST(TerminalBackend, TakesTheTerminalAndGivesItBackAsItWas) {
  Pty pty(80, 25);
  NEED_PTY(pty);
  termios before{};
  ASSERT_EQ(tcgetattr(pty.slave(), &before), 0);
  struct sigaction intBefore {};
  sigaction(SIGINT, nullptr, &intBefore);
  {
    TerminalBackend terminal(pty.slave(), pty.slave(), ColourDepth::kTrueColour);
    termios during{};
    tcgetattr(pty.slave(), &during);
    EXPECT_FALSE(during.c_lflag & (ICANON | ECHO));
    EXPECT_TRUE(during.c_lflag & ISIG);  // Ctrl-C and Ctrl-Z stay signals
    EXPECT_FALSE(during.c_iflag & (ICRNL | IXON));
    const std::string taken = pty.Output();
    EXPECT_TRUE(Has(taken, "\x1b[?1049h"));
    EXPECT_TRUE(Has(taken, "\x1b[?25l"));
    EXPECT_TRUE(Has(taken, "\x1b[4 q"));
    EXPECT_FALSE(Has(taken, "\x1b[8;"));  // big enough: no request to grow
  }
  termios after{};
  tcgetattr(pty.slave(), &after);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  EXPECT_EQ(after.c_cflag, before.c_cflag);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(std::memcmp(after.c_cc, before.c_cc, sizeof before.c_cc), 0);
  const std::string given = pty.Output();
  for (std::string_view sequence : {"\x1b[0m", "\x1b[0 q", "\x1b[?25h", "\x1b[?7h", "\x1b[?1049l"})
    EXPECT_TRUE(Has(given, sequence)) << testing::PrintToString(std::string(sequence));
  struct sigaction intAfter {};
  sigaction(SIGINT, nullptr, &intAfter);
  EXPECT_EQ(intAfter.sa_handler, intBefore.sa_handler);
}

TEST(TerminalBackend, SendsOnlyWhatChangedAndCountsIt) {
  Pty pty(80, 25);
  NEED_PTY(pty);
  TerminalBackend terminal(pty.slave(), pty.slave(), ColourDepth::kIndexed256);
  pty.Output();
  TextScreen screen = Screen();
  uint64_t sent = terminal.bytesWritten();
  terminal.Show(screen);
  const std::string whole = pty.Output();
  EXPECT_EQ(whole.size(), terminal.bytesWritten() - sent);
  EXPECT_TRUE(Has(whole, "Zyrak V4.1"));

  screen.at(3, 4).attr = 0x00;
  screen.at(3, 5).attr = 0x00;
  sent = terminal.bytesWritten();
  terminal.Show(screen);
  const std::string change = pty.Output();
  EXPECT_EQ(change.size(), terminal.bytesWritten() - sent);
  EXPECT_LT(change.size(), 200u);
  EXPECT_FALSE(Has(change, "Zyrak"));

  terminal.Show(screen);
  EXPECT_EQ(pty.Output(), "");
}

TEST(TerminalBackend, DecodesWhatIsTyped) {
  Pty pty(80, 25);
  NEED_PTY(pty);
  TerminalBackend terminal(pty.slave(), pty.slave(), ColourDepth::kAnsi16);
  EXPECT_FALSE(terminal.KeyWaiting());
  pty.Type("\x1b[Ax\xc3\xa6\x1bOP\r");
  const std::vector<Key> expected = ParseKeyScript("<up>xæ<f1><enter>");
  for (const Key& key : expected) EXPECT_EQ(terminal.WaitKey(), key);
  EXPECT_FALSE(terminal.KeyWaiting());

  pty.Type("\x1b");  // a lone Esc comes out once its wait is over
  EXPECT_EQ(terminal.WaitKey(), Key{27});
}

TEST(TerminalBackend, NoticeWhileTooSmallThenCentredWhenLarger) {
  Pty pty(80, 24);
  NEED_PTY(pty);
  TerminalBackend terminal(pty.slave(), pty.slave(), ColourDepth::kAnsi16);
  const std::string start = pty.Output();
  EXPECT_TRUE(Has(start, "\x1b[8;25;80t"));  // asks once to grow
  EXPECT_TRUE(Has(start, "80 x 25"));
  EXPECT_TRUE(terminal.tooSmall());
  terminal.Show(Screen());
  EXPECT_EQ(pty.Output(), "");  // the notice stays

  pty.Resize(100, 30);
  raise(SIGWINCH);
  EXPECT_FALSE(terminal.KeyWaiting());  // the wait notices the resize
  EXPECT_FALSE(terminal.tooSmall());
  const std::string redraw = pty.Output();
  EXPECT_TRUE(Has(redraw, "\x1b[2J"));
  EXPECT_TRUE(Has(redraw, "\x1b[3;11H"));   // cell (1,1) in the centred screen
  EXPECT_TRUE(Has(redraw, "\x1b[14;11H"));  // row 12
  EXPECT_TRUE(Has(redraw, "Zyrak V4.1"));

  pty.Resize(60, 30);
  raise(SIGWINCH);
  terminal.Delay(1);  // a delay notices it too
  EXPECT_TRUE(terminal.tooSmall());
  EXPECT_TRUE(Has(pty.Output(), "60 x 30"));
}

TEST(TerminalBackend, DelayWaitsTheTimeAsked) {
  Pty pty(80, 25);
  NEED_PTY(pty);
  TerminalBackend terminal(pty.slave(), pty.slave(), ColourDepth::kAnsi16);
  const uint64_t before = terminal.Milliseconds();
  terminal.Delay(30);
  EXPECT_GE(terminal.Milliseconds(), before + 30);
}

TEST(TerminalBackend, RefusesWhatIsNotATerminal) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  EXPECT_THROW(TerminalBackend(fds[0], fds[1], ColourDepth::kAnsi16), TerminalUnavailable);
  close(fds[0]);
  close(fds[1]);
}

}  // namespace
}  // namespace zyrak
