#include "platform/terminal/terminal_info.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/terminal/key_decoder.h"
#include "platform/terminal/terminal_capabilities.h"
#include "platform/terminal/terminal_probe.h"
#include "platform/terminal/terminal_session.h"

namespace zyrak {
namespace {

// Longer than the program's own wait: a terminal across a slow link still
// gets its say.
constexpr int kAnswerWaitMs = 1000;

// The replies to the start-up queries, read from the terminal `fd`; keys
// typed meanwhile are dropped.
std::vector<TerminalReply> AskTerminal(int fd, const TerminalEnvironment& environment, TerminalProbe& probe) {
  TerminalSession session(fd, fd, TerminalSession::Screen::kLeftAsItIs);
  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [&] {
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count());
  };
  session.Write(probe.Start(environment.term != "linux", elapsed()));
  KeyDecoder decoder;
  decoder.ExpectReplies(true);
  std::vector<TerminalReply> replies;
  while (!probe.answered() && elapsed() < kAnswerWaitMs) {
    pollfd in{fd, POLLIN, 0};
    if (poll(&in, 1, static_cast<int>(kAnswerWaitMs - elapsed())) <= 0) continue;
    char bytes[256];
    const ssize_t n = read(fd, bytes, sizeof bytes);
    if (n <= 0) break;
    decoder.Feed(std::string_view(bytes, static_cast<size_t>(n)), elapsed());
    decoder.ClearKeys();
    for (TerminalReply& reply : decoder.TakeReplies()) {
      probe.Follow(reply);
      replies.push_back(std::move(reply));
    }
  }
  // A terminal that does not know a query may have printed some of it:
  // the line is cleared.
  session.Write("\r\x1b[K");
  return replies;
}

}  // namespace

int PrintTerminalInfo(std::ostream& out) {
  const TerminalEnvironment environment = ReadTerminalEnvironment();
  const std::optional<TerminfoFacts> terminfo = ReadTerminfo(environment.term);
  TerminalProbe probe;
  std::vector<TerminalReply> replies;
  std::string unasked, counted;
  std::optional<ConsoleFontMap> consoleFont;
  // The controlling terminal, so that the output can go to a file.
  const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty >= 0) {
    replies = AskTerminal(tty, environment, probe);
    if (environment.term == "linux") consoleFont = ReadConsoleFontMap(tty);
    winsize size{};
    if (ioctl(tty, TIOCGWINSZ, &size) == 0 && size.ws_xpixel > 0 && size.ws_ypixel > 0)
      counted = std::to_string(size.ws_xpixel) + " x " + std::to_string(size.ws_ypixel) + " pixels for " +
                std::to_string(size.ws_col) + " x " + std::to_string(size.ws_row) + " cells";
    close(tty);
  } else {
    unasked = "no terminal to ask";
  }
  const TerminalCapabilities capabilities =
      ResolveCapabilities(environment, terminfo, probe.answers(), consoleFont);
  out << DescribeCapabilities(capabilities, environment, probe.answered());
  // Pictures go by the terminal's own count of pixels first, where it keeps
  // one (it follows a change of font).
  out << "Pixels (TIOCGWINSZ): " << (counted.empty() ? "not kept" : counted) << "\n";
  out << "Replies:";
  if (!unasked.empty()) out << "             " << unasked;
  if (unasked.empty() && replies.empty()) out << "             none in " << kAnswerWaitMs << " ms";
  out << "\n";
  for (const TerminalReply& reply : replies) out << "  " << VisibleSequence(reply.sequence) << "\n";
  out.flush();
  return out ? 0 : 1;
}

}  // namespace zyrak
