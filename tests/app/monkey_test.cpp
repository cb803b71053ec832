// Random typing through the whole program, looking for crashes, hangs and
// sanitizer findings rather than exact screens: every key must leave the
// program waiting for the next one (or ended by "End program").
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "app/run.h"
#include "screen_test.h"

namespace zyrak {
namespace {

using test::ScreenTest;

// Keys weighted towards what the screens react to.
std::string RandomKey(std::mt19937& random) {
  static const char* const kNamed[] = {"<enter>", "<up>", "<down>", "<left>", "<right>", "<bs>", "<del>",
                                       "<esc>",   "<f1>", "<f2>",   "<f3>",   "<home>",  "<lt>"};
  static const std::string kPlain = "0123456789012345,.-+*/eE$ aAbBcChHjJmMnNoOsSuUyY?æø";
  const unsigned pick = random() % 100;
  if (pick < 35) return kNamed[random() % std::size(kNamed)];
  if (pick < 45) return "<enter>";
  const size_t at = random() % kPlain.size();
  // Keep multi-byte letters whole.
  if ((kPlain[at] & 0xC0) == 0x80 || (kPlain[at] & 0x80)) return "æ";
  return std::string(1, kPlain[at]);
}

TEST(Monkey, RandomKeysNeverCrashOrHang) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    int typed = 0;
    while (typed < 4000) {  // a new run whenever one ends
      ScreenTest t([](Program& p) { RunOnProgram(p, 1 << 30); });
      t.keys(seed % 2 ? "<down><enter>" : "<enter>");
      // Straight into linear algebra or the quadratic equation, where most
      // of the fields are; else wherever the keys lead.
      if (seed % 3 != 0) t.keys(seed % 2 ? "<down><down><enter>" : "<down><down><down><down><enter>");
      for (; typed < 4000 && !t.finished(); ++typed) t.keys(RandomKey(random));
    }
  }
}

}  // namespace
}  // namespace zyrak
