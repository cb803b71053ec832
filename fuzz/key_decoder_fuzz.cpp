// Feeds arbitrary terminal input to the key decoder in chunks at made-up
// times, with replies expected or not (and no longer expected halfway).
// Every key must be an ordinary code or a known extended key, no more keys
// may come out than bytes went in, and every reply is a whole sequence that
// starts with its Esc.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/terminal/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  zyrak::KeyDecoder decoder;
  // The first byte picks the chunk length, whether replies are expected and
  // the time step between chunks.
  const size_t chunk = 1 + data[0] % 8;
  const bool expected = (data[0] / 8) % 2 != 0;
  const uint64_t step = data[0] / 16 * 5;
  decoder.ExpectReplies(expected);
  uint64_t now = 0;
  size_t keys = 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  size_t replyBytes = 0;
  for (size_t i = 0; i < input.size(); i += chunk) {
    if (expected && i >= input.size() / 2) decoder.ExpectReplies(false);
    decoder.Feed(input.substr(i, chunk), now);
    now += step;
    decoder.Expire(now);
    while (decoder.HasKey()) {
      const zyrak::Key key = decoder.TakeKey();
      // F1 (59) up to Alt+Del (163), the last of the modified keys.
      if (key.code == 0 && (key.scan < zyrak::scan::kF1 || key.scan > zyrak::scan::kAltDel)) std::abort();
      ++keys;
    }
    for (const zyrak::TerminalReply& reply : decoder.TakeReplies()) {
      if (reply.sequence.size() < 2 || reply.sequence[0] != '\x1b') std::abort();
      replyBytes += reply.sequence.size();
    }
  }
  if (replyBytes > input.size()) std::abort();
  decoder.Expire(now + zyrak::KeyDecoder::kEscWaitMilliseconds);
  while (decoder.HasKey()) decoder.TakeKey(), ++keys;
  if (keys > input.size()) std::abort();
  return 0;
}
