// Key states on the headless back-end: a screen that polls them is idle while
// nothing is held or coming, changes happen at their moment of virtual time,
// and nothing typed while they are on reaches the keys afterwards.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "platform/headless/headless_backend.h"
#include "screen_test.h"

namespace zyrak {
namespace {

using test::ScreenTest;

constexpr uint8_t kEscScan = 1, kRightScan = 77;

// Polls until Esc is down, counting the polls that saw Right down and
// keeping the virtual time of the first; then takes one typed key.
struct Poller {
  std::atomic<int> rightPolls{0};
  std::atomic<uint64_t> firstRight{0};
  std::atomic<int> keyAfter{-1};

  void Run(Program& p) {
    Backend& backend = p.console.backend();
    backend.StartKeyStates();
    for (;;) {
      const KeyStateTable& down = backend.PollKeyStates(10);
      if (down[kRightScan] && rightPolls++ == 0) firstRight = backend.Milliseconds();
      if (down[kEscScan]) break;
    }
    backend.StopKeyStates();
    keyAfter = backend.WaitKey().code;
  }
};

TEST(HeadlessKeyStates, APollingScreenIsIdleAndChangesComeAtTheirTime) {
  Poller poller;
  // A short patience: a poller that never counted as idle would fail here.
  ScreenTest t([&](Program& p) { poller.Run(p); }, Language::English, std::chrono::milliseconds(500));
  const uint64_t start = t.now();
  ASSERT_TRUE(t.backend().ChangeKeyStates({{start + 20, kRightScan, true}, {start + 220, kRightScan, false}},
                                          std::chrono::milliseconds(2000)));
  EXPECT_EQ(poller.firstRight, start + 21);  // seen at 20, after its poll's millisecond
  // Each poll costs a millisecond while Right is held.
  EXPECT_EQ(poller.rightPolls, 200);
  EXPECT_EQ(t.now(), start + 220);
  EXPECT_TRUE(t.backend().keyStatesOn());
}

TEST(HeadlessKeyStates, ATypedKeyIsATapAndKeysTypedBeforeLeavingAreDropped) {
  Poller poller;
  ScreenTest t([&](Program& p) { poller.Run(p); });
  t.keys("<right>");
  EXPECT_EQ(poller.rightPolls, 1);
  t.keys("<esc>ab");
  EXPECT_FALSE(t.backend().keyStatesOn());
  EXPECT_EQ(poller.keyAfter, -1);  // waits for a key: "ab" went with the key states
  t.keys("c");
  EXPECT_EQ(poller.keyAfter, 'c');
}

}  // namespace
}  // namespace zyrak
