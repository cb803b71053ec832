// The harness itself: a program that loops instead of waiting for a key fails
// the test in time, with its screen, and is still ended cleanly.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "screen_test.h"

namespace zyrak {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;
using test::ProgramHung;
using test::ScreenTest;
using testing::HasSubstr;

constexpr milliseconds kShortPatience{200};

// Ways a screen can loop without ever waiting for a key again.
struct Loop {
  const char* name;
  std::function<void(Program&)> run;
};

const Loop kLoops[] = {
    {"delays",
     [](Program& p) {
       for (;;) p.console.Delay(10);
     }},
    {"polls for a key",
     [](Program& p) {
       while (!p.console.KeyPressed()) {
       }
     }},
    {"waits on a clock that never moves",
     [](Program& p) {
       p.console.Flush();
       const uint64_t start = p.console.Milliseconds();
       while (p.console.Milliseconds() < start + 1000) {
       }
     }},
    {"redraws",
     [](Program& p) {
       for (;;) p.console.Flush();
     }},
};

// The looping screen, after `keysFirst` keys read normally.
std::function<void(Program&)> Looping(const Loop& loop, int keysFirst) {
  return [&loop, keysFirst](Program& p) {
    for (int i = 0; i < keysFirst; ++i) p.console.ReadKey();
    p.console.GotoXY(30, 12);
    p.console.Write("Looping here");
    loop.run(p);
  };
}

TEST(ScreenTestHarness, AProgramThatLoopsFailsInTimeWithItsScreenAndEnds) {
  for (const Loop& loop : kLoops) {
    SCOPED_TRACE(loop.name);
    const auto start = steady_clock::now();
    // Looping from the start: construction fails.
    try {
      ScreenTest t(Looping(loop, 0), Language::English, kShortPatience);
      ADD_FAILURE() << "a looping start is accepted";
    } catch (const ProgramHung& hung) {
      EXPECT_THAT(hung.what(), HasSubstr("Looping here"));
    }
    // Looping after a key: keys() fails, and the harness still ends it.
    try {
      ScreenTest t(Looping(loop, 1), Language::English, kShortPatience);
      t.keys("<enter>");
      ADD_FAILURE() << "a loop after a key is accepted";
    } catch (const ProgramHung& hung) {
      EXPECT_THAT(hung.what(), HasSubstr("Looping here"));
      EXPECT_THAT(hung.what(), HasSubstr("<enter>"));
    }
    EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(5));
  }
}

// Patience counts from the last key the program took, so a script that takes
// longer than it in all is fine while the program keeps reading.
TEST(ScreenTestHarness, ASlowReaderOfALongScriptIsNotAHang) {
  constexpr int kKeys = 20;
  int read = 0;
  ScreenTest t(
      [&read](Program& p) {
        for (;;) {
          p.console.ReadKey();
          std::this_thread::sleep_for(milliseconds(50));
          ++read;
        }
      },
      Language::English, milliseconds(400));
  t.keys(std::string(kKeys, 'x'));  // about 1 s in all
  EXPECT_EQ(read, kKeys);
}

TEST(HeadlessBackend, HistoryKeepsAScreenShownAgainUnchangedOnce) {
  ScreenTest t([](Program& p) {
    p.console.Write("a");
    p.console.Flush();
    p.console.Flush();
    p.console.GotoXY(5, 5);  // only the cursor moves: a new screen
    p.console.Flush();
    p.console.Write("b");
    p.console.ReadKey();  // flushes once more
  });
  const auto history = t.backend().history();
  ASSERT_EQ(history.size(), 3u);
  EXPECT_EQ(history[0].cursorColumn, 2);
  EXPECT_EQ(history[1].cursorColumn, 5);
  EXPECT_EQ(history[2].at(5, 5).ch, 'b');
}

// A long run keeps no screens once told so, but still shows the latest.
TEST(HeadlessBackend, KeepRecordsZeroStopsBothRecords) {
  ScreenTest t([](Program& p) {
    for (char c = 'a';; ++c) {
      p.console.Write(std::string(1, c));
      p.console.Delay(5);
      p.console.ReadKey();
    }
  });
  ASSERT_EQ(t.backend().history().size(), 1u);
  t.backend().KeepRecords(0);
  EXPECT_TRUE(t.backend().history().empty());
  t.keys("xyz");
  EXPECT_TRUE(t.backend().history().empty());
  EXPECT_TRUE(t.backend().delays().empty());
  EXPECT_EQ(t.text(1, 1, 4), "abcd");
}

}  // namespace
}  // namespace zyrak
