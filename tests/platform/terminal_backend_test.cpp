// The terminal back-end on a pseudo-terminal: what reaches the terminal, what
// it makes of the bytes typed, and that the terminal is given back intact.
#include "platform/terminal/terminal_backend.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <regex>
#include <string>
#include <thread>

#include "platform/headless/headless_backend.h"
#include "platform/pixels/held_keys.h"
#include "platform/terminal/terminal_probe.h"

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
  int master() const { return master_; }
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

// A terminal that can do what it is told, and is asked nothing.
TerminalCapabilities Fixed(ColourDepth depth, PictureMode pictures = PictureMode::kSymbols,
                           bool keyEvents = false) {
  TerminalCapabilities capabilities;
  capabilities.colourDepth = depth;
  capabilities.pictures = pictures;
  capabilities.keyEvents = keyEvents;
  return capabilities;
}

// A plain xterm's environment (8 colours by terminfo), to be asked.
TerminalBackend::AskTerminal Ask(ColourDepth depth) {
  TerminalBackend::AskTerminal ask;
  ask.environment.term = "xterm";
  ask.terminfo = TerminfoFacts{.placesCursor = true, .colours = depth == ColourDepth::kAnsi16 ? 8 : 256};
  return ask;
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
    TerminalBackend terminal(pty.slave(), pty.slave(), Fixed(ColourDepth::kTrueColour));
    termios during{};
    tcgetattr(pty.slave(), &during);
    EXPECT_FALSE(during.c_lflag & (ICANON | ECHO));
    EXPECT_TRUE(during.c_lflag & ISIG);  // Ctrl-C and Ctrl-Z stay signals
    EXPECT_FALSE(during.c_iflag & (ICRNL | IXON));
    const std::string taken = pty.Output();
    EXPECT_TRUE(Has(taken, "\x1b[?1049h"));
    EXPECT_TRUE(Has(taken, "\x1b[?25l"));
    EXPECT_TRUE(Has(taken, "\x1b[4 q"));
    EXPECT_TRUE(Has(taken, "\x1b[22;2t\x1b]2;Zyrak\x07"));  // the title saved, then set
    EXPECT_FALSE(Has(taken, "\x1b[8;"));                    // big enough: no request to grow
  }
  termios after{};
  tcgetattr(pty.slave(), &after);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  EXPECT_EQ(after.c_cflag, before.c_cflag);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(std::memcmp(after.c_cc, before.c_cc, sizeof before.c_cc), 0);
  const std::string given = pty.Output();
  for (std::string_view sequence :
       {"\x1b[0m", "\x1b[0 q", "\x1b[?25h", "\x1b[?7h", "\x1b[?1049l", "\x1b[23;2t"})
    EXPECT_TRUE(Has(given, sequence)) << testing::PrintToString(std::string(sequence));
  struct sigaction intAfter {};
  sigaction(SIGINT, nullptr, &intAfter);
  EXPECT_EQ(intAfter.sa_handler, intBefore.sa_handler);
}

TEST(TerminalBackend, SendsOnlyWhatChangedAndCountsIt) {
  Pty pty(80, 25);
  NEED_PTY(pty);
  TerminalBackend terminal(pty.slave(), pty.slave(), Fixed(ColourDepth::kIndexed256));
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
  TerminalBackend terminal(pty.slave(), pty.slave(), Fixed(ColourDepth::kAnsi16));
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
  TerminalBackend terminal(pty.slave(), pty.slave(), Fixed(ColourDepth::kAnsi16));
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

TEST(TerminalBackend, DropsKeysTypedWhileTheNoticeHidesTheScreen) {
  Pty pty(60, 20);
  NEED_PTY(pty);
  TerminalBackend terminal(pty.slave(), pty.slave(), Fixed(ColourDepth::kAnsi16));
  terminal.Show(Screen());
  pty.Type("12\x1b[A");
  EXPECT_FALSE(terminal.KeyWaiting());
  pty.Type("3");  // still unread when the terminal grows
  pty.Resize(80, 25);
  raise(SIGWINCH);
  EXPECT_FALSE(terminal.KeyWaiting());
  EXPECT_FALSE(terminal.tooSmall());
  pty.Type("4");
  EXPECT_EQ(terminal.WaitKey(), Key{'4'});
  EXPECT_FALSE(terminal.KeyWaiting());
}

TEST(TerminalBackend, DelayWaitsTheTimeAsked) {
  Pty pty(80, 25);
  NEED_PTY(pty);
  TerminalBackend terminal(pty.slave(), pty.slave(), Fixed(ColourDepth::kAnsi16));
  const uint64_t before = terminal.Milliseconds();
  terminal.Delay(30);
  EXPECT_GE(terminal.Milliseconds(), before + 30);
}

Picture PlotLike() {
  Picture p(640, 480);
  std::fill(p.pixels.begin(), p.pixels.end(), uint8_t{1});
  for (int x = 10; x <= 630; ++x) p.at(x, 240) = 15;
  return p;
}

const PictureText kPressAKey{274, 470, 9, "Press a key!"};

// A terminal that grew as asked is given its size back at the end (not at
// Ctrl-Z); one the user resized otherwise, or that never grew, is left
// alone.
TEST(TerminalBackend, ASizeTheProgramChangedIsGivenBack) {
  for (const bool grows : {true, false}) {
    Pty pty(80, 24);
    NEED_PTY(pty);
    {
      TerminalBackend terminal(pty.slave(), pty.slave(), Fixed(ColourDepth::kAnsi16));
      EXPECT_TRUE(Has(pty.Output(), "Make the window 1 row taller"));
      pty.Resize(grows ? 80 : 90, grows ? 25 : 30);
      raise(SIGWINCH);
      EXPECT_FALSE(terminal.KeyWaiting());
      EXPECT_FALSE(terminal.tooSmall());
      pty.Output();
    }
    EXPECT_EQ(Has(pty.Output(), "\x1b[8;24;80t"), grows) << grows;
  }
}

// Ctrl-L draws the whole screen anew, text or picture, wherever a key is
// waited for, and is never a key itself.
TEST(TerminalBackend, CtrlLDrawsTheScreenAnewAndIsNoKey) {
  Pty pty(80, 25);
  NEED_PTY(pty);
  TerminalBackend terminal(pty.slave(), pty.slave(), Fixed(ColourDepth::kTrueColour));
  terminal.Show(Screen());
  pty.Output();
  pty.Type("a\x0c");
  EXPECT_EQ(terminal.WaitKey(), (Key{'a', 0}));
  pty.Type("b");
  EXPECT_EQ(terminal.WaitKey(), (Key{'b', 0}));
  const std::string redrawn = pty.Output();
  EXPECT_TRUE(Has(redrawn, "\x1b[2J"));
  EXPECT_TRUE(Has(redrawn, "Zyrak V4.1"));

  pty.Type("\x0c");  // alone, while the program only looks
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(terminal.KeyWaiting());
  EXPECT_TRUE(Has(pty.Output(), "Zyrak V4.1"));

  terminal.ShowPictureWithText(PlotLike(), kPressAKey);
  pty.Output();
  terminal.StartKeyStates();
  pty.Type("\x0c");
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  terminal.PollKeyStates(10);
  EXPECT_TRUE(Has(pty.Output(), "Press a key!"));  // the picture, drawn anew
  terminal.StopKeyStates();
}

TEST(TerminalBackend, APictureStaysUntilLeftFollowsResizesAndGivesTheScreenBack) {
  Pty pty(80, 25);
  NEED_PTY(pty);
  TerminalBackend terminal(pty.slave(), pty.slave(), Fixed(ColourDepth::kTrueColour, PictureMode::kSymbols));
  TextScreen screen = Screen();
  terminal.Show(screen);
  pty.Output();

  terminal.ShowPictureWithText(PlotLike(), kPressAKey);
  const std::string shown = pty.Output();
  EXPECT_TRUE(Has(shown, "\x1b[2J"));
  EXPECT_TRUE(Has(shown, "\x1b[?25l"));
  EXPECT_TRUE(Has(shown, "\x1b[25;35HPress a key!"));  // the picture's bottom row
  EXPECT_FALSE(Has(shown, "Zyrak"));

  // The console flushes before every wait: nothing of it may cover the picture.
  screen.at(1, 1).ch = 'X';
  terminal.Show(screen);
  EXPECT_EQ(pty.Output(), "");

  pty.Resize(120, 40);
  raise(SIGWINCH);
  EXPECT_FALSE(terminal.KeyWaiting());
  const std::string resized = pty.Output();
  EXPECT_TRUE(Has(resized, "\x1b[40;52HPress a key!"));  // 107 x 40 cells from column 7
  EXPECT_FALSE(Has(resized, "Zyrak"));

  terminal.LeavePicture();
  const std::string back = pty.Output();
  EXPECT_TRUE(Has(back, "\x1b[2J"));
  EXPECT_TRUE(Has(back, "Zyrak V4.1"));  // the latest text screen, centred anew
  EXPECT_TRUE(std::regex_search(
      back, std::regex("\x1b\\[8;21H(\x1b\\[[0-9;]*m)?X")));  // at (1,1) of the centred screen
  EXPECT_FALSE(Has(back, "Press a key!"));
  terminal.LeavePicture();  // once is enough
  EXPECT_EQ(pty.Output(), "");
}

TEST(TerminalBackend, EachImageKindIsTakenDownOnLeavingAndAtTheEnd) {
  Pty pty(80, 25);
  NEED_PTY(pty);
  {
    TerminalBackend terminal(pty.slave(), pty.slave(), Fixed(ColourDepth::kTrueColour, PictureMode::kSixel));
    terminal.Show(Screen());
    terminal.ShowPicture(PlotLike());
    const std::string shown = pty.Output();
    EXPECT_TRUE(Has(shown, "\x1b[?80l"));  // the image starts at the cursor
    EXPECT_TRUE(Has(shown, "\x1bP0;1;0q"));
    terminal.LeavePicture();
    EXPECT_TRUE(Has(pty.Output(), "\x1b[2J"));
  }
  pty.Output();
  {
    TerminalBackend terminal(pty.slave(), pty.slave(), Fixed(ColourDepth::kTrueColour, PictureMode::kKitty));
    terminal.ShowPicture(PlotLike());
    EXPECT_TRUE(Has(pty.Output(), "\x1b_Ga=T"));
  }  // ends with the picture shown
  EXPECT_TRUE(Has(pty.Output(), "\x1b_Ga=d"));
}

TEST(TerminalBackend, KeysHeldAsTheirRepeatsShowAndNothingTypedMeanwhileReachesTheScreens) {
  Pty pty(80, 25);
  NEED_PTY(pty);
  TerminalBackend terminal(pty.slave(), pty.slave(), Fixed(ColourDepth::kTrueColour));
  terminal.Show(Screen());
  pty.Output();
  terminal.StartKeyStates();
  pty.Type("\x1b[C");
  EXPECT_EQ(terminal.PollKeyStates(200)[77], 1);
  EXPECT_EQ(terminal.PollKeyStates(10)[77], 0);  // a tap: down in one reading
  pty.Type(" \x1b");                             // Space, and a lone Esc once its wait is over
  EXPECT_EQ(terminal.PollKeyStates(200)[57], 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(KeyDecoder::kEscWaitMilliseconds + 10));
  EXPECT_EQ(terminal.PollKeyStates(10)[1], 1);
  pty.Type("x\x1b[A");
  terminal.StopKeyStates();
  EXPECT_FALSE(Has(pty.Output(), "u"));  // no keyboard mode to switch
  pty.Type("y");
  EXPECT_EQ(terminal.WaitKey(), (Key{'y', 0}));
}

TEST(TerminalBackend, KeyEventsWhereTheTerminalReportsThemAndTheKeyboardModeIsPutBack) {
  Pty pty(80, 25);
  NEED_PTY(pty);
  {
    TerminalBackend terminal(pty.slave(), pty.slave(),
                             Fixed(ColourDepth::kTrueColour, PictureMode::kSymbols, true));
    terminal.Show(Screen());
    pty.Output();
    terminal.StartKeyStates();
    EXPECT_TRUE(Has(pty.Output(), "\x1b[>11u"));
    pty.Type("\x1b[C");
    EXPECT_EQ(terminal.PollKeyStates(200)[77], 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(HeldKeys::kRepeatGapMs + 20));
    EXPECT_EQ(terminal.PollKeyStates(10)[77], 1);  // held, with no repeats
    pty.Type("\x1b[1;1:3C\x1b[27u\x1b[27;1:3u");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const KeyStateTable& table = terminal.PollKeyStates(10);
    EXPECT_EQ(table[77], 0);
    EXPECT_EQ(table[1], 1);  // pressed and released since the last reading
    EXPECT_EQ(terminal.PollKeyStates(10)[1], 0);
    pty.Type("\x1b[120u\x1b[120;1:3u");
    terminal.StopKeyStates();
    EXPECT_TRUE(Has(pty.Output(), "\x1b[<u"));
    pty.Type("y");
    EXPECT_EQ(terminal.WaitKey(), (Key{'y', 0}));
    terminal.StartKeyStates();
    pty.Output();
  }  // ends with key events on
  const std::string given = pty.Output();
  ASSERT_TRUE(Has(given, "\x1b[<u"));
  EXPECT_LT(given.find("\x1b[<u"), given.find("\x1b[?1049l"));  // on the screen that pushed them
}

// The program ended or stopped by a signal while key events are on: the
// handlers turn them off before the main screen is back, and a resume turns
// them on again.
TEST(TerminalBackend, SignalsPutTheKeyboardModeBack) {
  Pty pty(80, 25);
  NEED_PTY(pty);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A process group of its own under this test, so that Ctrl-Z stops it
    // even where the test's own group has no parent outside it (the kernel
    // drops a stop for such an orphaned group).
    setpgid(0, 0);
    try {
      TerminalBackend terminal(pty.slave(), pty.slave(),
                               Fixed(ColourDepth::kTrueColour, PictureMode::kSymbols, true));
      terminal.StartKeyStates();
      for (;;) terminal.PollKeyStates(1000);
    } catch (...) {
    }
    _exit(1);
  }
  // Everything the child sends until `want` has come, two seconds at most.
  std::string out;
  auto readUntil = [&](std::string_view want) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!Has(out, want) && std::chrono::steady_clock::now() < deadline) out += pty.Output();
    return Has(out, want);
  };
  ASSERT_TRUE(readUntil("\x1b[>11u"));
  out.clear();
  kill(child, SIGTSTP);
  EXPECT_TRUE(readUntil("\x1b[?1049l"));
  EXPECT_LT(out.find("\x1b[<u"), out.find("\x1b[?1049l"));
  // fg comes only once the program has stopped, as a shell sees it.
  int stopped = 0;
  ASSERT_EQ(waitpid(child, &stopped, WUNTRACED), child);
  ASSERT_TRUE(WIFSTOPPED(stopped));
  out.clear();
  kill(child, SIGCONT);
  EXPECT_TRUE(readUntil("\x1b[>11u"));
  EXPECT_LT(out.find("\x1b[?1049h"), out.find("\x1b[>11u"));
  out.clear();
  kill(child, SIGTERM);
  EXPECT_TRUE(readUntil("\x1b[?1049l"));
  EXPECT_LT(out.find("\x1b[<u"), out.find("\x1b[?1049l"));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
}

// The queries go out and the first screen is drawn at once; the answers,
// however they are cut up, are read among the keys and followed: direct
// colour draws the screen anew, sixel is used for pictures.
// The viewer's steps: each picture takes the last one's place without the
// screen being cleared, each frame wrapped in synchronized output where the
// terminal has it; a redraw (Ctrl-L) clears and draws whole.
TEST(TerminalBackend, APictureInPlaceOfTheLastIsNeverAClearedScreen) {
  for (const PictureMode mode : {PictureMode::kSymbols, PictureMode::kSixel}) {
    for (const bool synchronized : {false, true}) {
      Pty pty(80, 25);
      NEED_PTY(pty);
      TerminalCapabilities capabilities = Fixed(ColourDepth::kTrueColour, mode);
      capabilities.synchronizedOutput = synchronized;
      TerminalBackend terminal(pty.slave(), pty.slave(), capabilities);
      const std::string name = std::string(PictureModeName(mode)) + (synchronized ? " synchronized" : "");
      Picture picture = PlotLike();
      terminal.ShowPicture(picture);
      EXPECT_TRUE(Has(pty.Output(), "\x1b[2J")) << name;
      for (int step = 1; step <= 3; ++step) {
        for (int i = 0; i < 100; ++i) picture.at(320 + i, 240 - i - 30 * step) = 14;
        terminal.ShowPicture(picture);
        const std::string frame = pty.Output();
        EXPECT_FALSE(frame.empty()) << name;
        EXPECT_FALSE(Has(frame, "\x1b[2J")) << name << " step " << step;
        EXPECT_EQ(frame.starts_with("\x1b[?2026h"), synchronized) << name;
        EXPECT_EQ(frame.ends_with("\x1b[?2026l"), synchronized) << name;
      }
      pty.Type("\x0c");  // Ctrl-L
      EXPECT_FALSE(terminal.KeyWaiting());
      EXPECT_TRUE(Has(pty.Output(), "\x1b[2J")) << name;
    }
  }
}

TEST(TerminalBackend, DrawsAtOnceAndFollowsTheAnswersAsTheyCome) {
  Pty pty(80, 25);
  NEED_PTY(pty);
  TerminalBackend terminal(pty.slave(), pty.slave(), Ask(ColourDepth::kAnsi16));
  terminal.Show(Screen());
  const std::string first = pty.Output();
  EXPECT_TRUE(Has(first, "\x1b[c"));
  EXPECT_TRUE(Has(first, "\x1b[?2;4;0S"));
  EXPECT_TRUE(Has(first, "Zyrak V4.1"));
  EXPECT_FALSE(Has(first, "48;2;0;0;170"));
  EXPECT_FALSE(terminal.probeDone());

  pty.Type("q\x1bP>|XTerm(379)\x1b\\\x1b[>41;379;0c\x1b[?2;0;1000;1000S\x1b[?2;0;720;475S\x1b[?63;1;");
  EXPECT_EQ(terminal.WaitKey(), (Key{'q', 0}));
  EXPECT_TRUE(Has(pty.Output(), "48;2;0;0;170"));  // drawn anew in direct colour
  std::this_thread::sleep_for(std::chrono::milliseconds(KeyDecoder::kEscWaitMilliseconds + 20));
  EXPECT_FALSE(terminal.KeyWaiting());
  pty.Type("2;4cz");  // the rest of DA1, long after its start
  EXPECT_EQ(terminal.WaitKey(), (Key{'z', 0}));
  EXPECT_TRUE(terminal.probeDone());
  EXPECT_TRUE(terminal.answered());
  EXPECT_EQ(terminal.capabilities().sixelMaxWidth, 1000);
  EXPECT_EQ(terminal.pictureMode(), PictureMode::kSixel);
  EXPECT_EQ(terminal.colourDepth(), ColourDepth::kTrueColour);
  terminal.ShowPicture(PlotLike());
  EXPECT_TRUE(Has(pty.Output(), "\x1bP0;1;0q"));
}

TEST(TerminalBackend, ASilentTerminalHoldsUpOnlyThePictureAndThatForTheTimeout) {
  Pty pty(80, 25);
  NEED_PTY(pty);
  TerminalBackend terminal(pty.slave(), pty.slave(), Ask(ColourDepth::kAnsi16));
  terminal.Show(Screen());
  EXPECT_TRUE(Has(pty.Output(), "Zyrak V4.1"));
  const auto start = std::chrono::steady_clock::now();
  terminal.ShowPicture(PlotLike());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_TRUE(terminal.probeDone());
  EXPECT_FALSE(terminal.answered());
  EXPECT_EQ(terminal.pictureMode(), PictureMode::kSymbols);
  EXPECT_FALSE(Has(pty.Output(), "\x1bP"));
}

TEST(TerminalBackend, RefusesWhatIsNotATerminal) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  EXPECT_THROW(TerminalBackend(fds[0], fds[1], Fixed(ColourDepth::kAnsi16)), TerminalUnavailable);
  close(fds[0]);
  close(fds[1]);
}

}  // namespace
}  // namespace zyrak
