// Owns the terminal for the length of the run: raw mode, the alternate
// screen and the cursor shape, and gives the terminal back exactly as it was
// whatever ends the run: the destructor, a signal that ends the program
// (SIGINT, SIGTERM, SIGHUP, SIGQUIT) or a crash (SIGSEGV, SIGABRT, SIGFPE,
// SIGBUS, SIGILL). Ctrl-C, Ctrl-\ and Ctrl-Z keep their usual meaning: the
// terminal driver turns them into signals. Ctrl-Z (SIGTSTP) gives the
// terminal back, stops, and takes it again on SIGCONT in the foreground. In
// the background (stopped, or after bg) the terminal is the shell's: a signal
// that ends the program there leaves it alone, so kill %1 ends a stopped run.
#pragma once

#include <signal.h>
#include <termios.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zyrak {

// There is no terminal to run on (standard input or output is not one).
struct TerminalUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct TerminalSize {
  int columns = 0;  // 0 when the terminal does not say
  int rows = 0;
};

class TerminalSession {
 public:
  // The whole screen (the alternate screen, the cursor hidden, ...), or only
  // the keys, leaving the screen as it is (for asking the terminal and
  // printing the answers).
  enum class Screen { kWhole, kLeftAsItIs };
  // The window's title: the program's name while it runs (the terminal's
  // own saved on its title stack and given back), or left alone where the
  // terminal would print the sequence (the Linux console).
  enum class Title { kSet, kLeftAlone };
  // Takes the terminal on `inFd` (keys, modes) and `outFd` (output).
  TerminalSession(int inFd, int outFd, Screen screen = Screen::kWhole, Title title = Title::kSet);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  int inFd() const { return inFd_; }
  // Readable when the terminal was resized or the program resumed.
  int wakeFd() const { return wakePipe_[0]; }

  struct Events {
    bool resized = false;
    bool resumed = false;  // the screen must be drawn anew
  };
  // The events since the last call.
  Events TakeEvents();
  // Puts the terminal in the program's modes again (after a resume).
  void TakeAgain();

  // The kitty keyboard protocol's key events (press, repeat, release, every
  // key as a sequence) on and off. While they are on, whatever gives the
  // terminal back turns them off first, and taking it again after a resume
  // turns them on again.
  void EnableKeyEvents();
  void DisableKeyEvents();
  bool keyEventsOn() const { return keyEvents_ != 0; }

  // Bytes that put back a mode the program changes for a while (sixel
  // display mode as it was found, while a picture is shown), written first
  // whenever the terminal is given back; empty for none. At most
  // kMaxRestoreBytes.
  static constexpr size_t kMaxRestoreBytes = 32;
  void SetRestore(std::string_view bytes);

  // The size the terminal is asked to take again when the run ends for good
  // (not at Ctrl-Z): the size it had before the program made it grow.
  void SetSizeToGiveBack(TerminalSize size);

  TerminalSize Size() const;
  // Writes all of `bytes`, normally with one write().
  void Write(std::string_view bytes);
  uint64_t bytesWritten() const { return bytesWritten_; }

  // For when the terminal has gone away: ends the run as a hang-up does
  // (or, with SIGHUP ignored, quietly with exit code 0).
  [[noreturn]] void EndRun();

 private:
  static void OnEndingSignal(int signal);
  static void OnStop(int signal);
  static void OnResize(int signal);
  static void OnContinue(int signal);
  // False in the background, where touching the terminal would stop the
  // program (SIGTTOU). Async-signal-safe.
  bool MayUseTerminal() const;
  // Async-signal-safe: only write(), poll(), tcsetattr() and the queries of
  // MayUseTerminal.
  // `ending`: for good (not for Ctrl-Z).
  void GiveBackFromSignal(bool ending);
  void TakeFromSignal();
  void Wake(char why);
  void WriteRaw(std::string_view bytes);
  // The give-back sequence, with key events turned off first when on and
  // the restore bytes before it. Async-signal-safe.
  size_t WriteGiveBack(bool ending);
  // The take sequence, with key events turned on again when they were (and
  // are not on already). Async-signal-safe.
  size_t WriteTake();
  // Each returns the bytes it wrote.
  size_t PushKeyEvents();
  size_t PopKeyEvents();

  int inFd_;
  int outFd_;
  bool wholeScreen_;
  bool title_;
  termios saved_{};
  termios raw_{};
  int wakePipe_[2] = {-1, -1};
  volatile sig_atomic_t resized_ = 0;
  volatile sig_atomic_t resumed_ = 0;
  volatile sig_atomic_t keyEvents_ = 0;  // wanted on while the terminal is the program's
  // On at the terminal now. The protocol keeps a stack of flags: each take
  // pushes them once, each give-back pops them once.
  volatile sig_atomic_t keyEventsPushed_ = 0;
  // The terminal's title pushed on its title stack, likewise.
  volatile sig_atomic_t titlePushed_ = 0;
  char restore_[kMaxRestoreBytes] = {};
  volatile sig_atomic_t restoreLength_ = 0;
  char sizeBack_[24] = {};
  volatile sig_atomic_t sizeBackLength_ = 0;
  uint64_t bytesWritten_ = 0;
  std::unique_ptr<char[]> signalStack_;
  stack_t oldSignalStack_{};
  struct OldHandler {
    int signal;
    struct sigaction action;
  };
  std::unique_ptr<OldHandler[]> oldHandlers_;
};

}  // namespace zyrak
