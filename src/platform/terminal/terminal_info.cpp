#include "platform/terminal/terminal_info.h"

#include <poll.h>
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

// The replies to the start-up queries, read from the terminal on standard
// input; keys typed meanwhile are dropped.
std::vector<TerminalReply> AskTerminal(const TerminalEnvironment& environment, TerminalProbe& probe) {
  TerminalSession session(STDIN_FILENO, STDOUT_FILENO, TerminalSession::Screen::kLeftAsItIs);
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
    pollfd in{STDIN_FILENO, POLLIN, 0};
    if (poll(&in, 1, static_cast<int>(kAnswerWaitMs - elapsed())) <= 0) continue;
    char bytes[256];
    const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
    if (n <= 0) break;
    decoder.Feed(std::string_view(bytes, static_cast<size_t>(n)), elapsed());
    decoder.ClearKeys();
    for (TerminalReply& reply : decoder.TakeReplies()) {
      probe.Follow(reply);
      replies.push_back(std::move(reply));
    }
  }
  return replies;
}

}  // namespace

int PrintTerminalInfo(std::ostream& out) {
  const TerminalEnvironment environment = ReadTerminalEnvironment();
  const std::optional<TerminfoFacts> terminfo = ReadTerminfo(environment.term);
  TerminalProbe probe;
  std::vector<TerminalReply> replies;
  std::string unasked;
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    replies = AskTerminal(environment, probe);
  } else {
    unasked = "standard input and output are not a terminal: nothing asked";
  }
  const TerminalCapabilities capabilities = ResolveCapabilities(environment, terminfo, probe.answers());
  out << DescribeCapabilities(capabilities, environment, probe.answered());
  out << "Replies:";
  if (!unasked.empty()) out << "             " << unasked;
  if (unasked.empty() && replies.empty()) out << "             none in " << kAnswerWaitMs << " ms";
  out << "\n";
  for (const TerminalReply& reply : replies) out << "  " << VisibleSequence(reply.sequence) << "\n";
  out.flush();
  return out ? 0 : 1;
}

}  // namespace zyrak
