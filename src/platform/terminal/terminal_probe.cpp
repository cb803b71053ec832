/*
 * Builds the start-up queries as one string and sorts the decoded replies into TerminalAnswers.
 * Start notes the time and hands back that string, which the caller has to write to the terminal.
 * Each reply then goes through KeepAnswer, which picks the slot by the reply's type and returns
 * false for one it does not keep.
 */
#include "platform/terminal/terminal_probe.h"

namespace zyrak {
namespace {

constexpr int kSixelDisplayMode = 80, kSynchronizedOutput = 2026;
constexpr int kGraphicsSixelSize = 2;

// Stores the raw sequence beside the decoded reply; a later reply replaces the earlier one.
template <class Reply>
bool Keep(const Reply& reply, const TerminalReply& whole, std::optional<Answered<Reply>>& slot) {
  slot = Answered<Reply>{reply, whole.sequence};
  return true;
}

}  // namespace

std::string ProbeQueries(bool withStringQuery) {
  std::string q = "\x1b[>q\x1b[>c\x1b[16t\x1b[?80$p\x1b[?2026$p\x1b[?2;1;0S\x1b[?2;4;0S";
  // The colour is set just so that the status string query can read it back; the reset keeps it
  // off later text.
  if (withStringQuery) q += "\x1b[38;2;1;2;3m\x1bP$qm\x1b\\\x1b[0m\x1b[?u";
  // Must stay last: terminals answer in order and nearly all know this query, so its reply ends
  // the wait for the others.
  q += "\x1b[c";
  return q;
}

bool KeepAnswer(const TerminalReply& reply, TerminalAnswers& answers) {
  if (const auto* da1 = std::get_if<DeviceAttributes>(&reply.what))
    return Keep(*da1, reply, answers.deviceAttributes);
  if (const auto* da2 = std::get_if<SecondaryAttributes>(&reply.what))
    return Keep(*da2, reply, answers.secondaryAttributes);
  if (const auto* name = std::get_if<TerminalName>(&reply.what)) return Keep(*name, reply, answers.name);
  if (const auto* status = std::get_if<StatusString>(&reply.what))
    return Keep(*status, reply, answers.colourReadBack);
  if (const auto* cell = std::get_if<CellSize>(&reply.what)) return Keep(*cell, reply, answers.cellSize);
  if (const auto* flags = std::get_if<KeyboardFlags>(&reply.what))
    return Keep(*flags, reply, answers.keyboardFlags);
  if (const auto* mode = std::get_if<ModeReport>(&reply.what)) {
    if (!mode->privateMode) return false;  // no ANSI mode was asked about
    if (mode->mode == kSixelDisplayMode) return Keep(*mode, reply, answers.sixelDisplayMode);
    if (mode->mode == kSynchronizedOutput) return Keep(*mode, reply, answers.synchronizedOutput);
    return false;
  }
  if (const auto* graphics = std::get_if<GraphicsAttribute>(&reply.what)) {
    if (graphics->item != kGraphicsSixelSize || graphics->status != 0 || graphics->values.size() != 2 ||
        graphics->values[0] <= 0 || graphics->values[1] <= 0)
      return false;
    const auto& kept = answers.sixelSize;
    // Two size queries can bring two replies: after 1000 x 1000, 800 x 600 is dropped, but 1200 x
    // 500 replaces it, being wider.
    if (kept && kept->reply.values[0] >= graphics->values[0] && kept->reply.values[1] >= graphics->values[1])
      return false;
    return Keep(*graphics, reply, answers.sixelSize);
  }
  return false;
}

std::string TerminalProbe::Start(bool withStringQuery, uint64_t nowMs) {
  started_ = true;
  startedAt_ = nowMs;
  return ProbeQueries(withStringQuery);
}

}  // namespace zyrak
