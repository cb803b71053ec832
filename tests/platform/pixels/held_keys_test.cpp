#include "platform/pixels/held_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zyrak {
namespace {

constexpr uint8_t kRight = 77;

// What a terminal sent for the Right key, and when.
struct Event {
  enum Kind { kTyped, kPressed, kReleased } kind;
  uint64_t at;
};

// Runs the events and readings every `every` ms from 0 to `until` in time
// order (an event at the time of a reading comes first) and returns the
// readings of the Right key: "X" down, "." up.
std::string Readings(const std::vector<Event>& events, uint64_t every, uint64_t until) {
  HeldKeys held;
  std::string out;
  size_t next = 0;
  for (uint64_t t = 0; t <= until; t += every) {
    for (; next < events.size() && events[next].at <= t; ++next) {
      const Event& e = events[next];
      if (e.kind == Event::kTyped) held.Typed(kRight, e.at);
      if (e.kind == Event::kPressed) held.Pressed(kRight, e.at);
      if (e.kind == Event::kReleased) held.Released(kRight);
    }
    out += held.Read(t)[kRight] ? 'X' : '.';
  }
  return out;
}

// X auto-repeat: a press, the first repeat 660 ms later, then one every 40 ms.
std::vector<Event> XHold(uint64_t start, uint64_t lastRepeat) {
  std::vector<Event> events{{Event::kTyped, start}};
  for (uint64_t t = start + 660; t <= lastRepeat; t += 40) events.push_back({Event::kTyped, t});
  return events;
}

TEST(HeldKeys, TypedKeysWithoutReleases) {
  struct Case {
    const char* what;
    std::vector<Event> events;
    std::string readings;  // every 50 ms from 0; none down after them, to 1200
  };
  const Case cases[] = {
      {"a tap is down in one reading", {{Event::kTyped, 0}}, "X...................."},
      {"a tap between two readings is not lost", {{Event::kTyped, 130}}, "...X................."},
      {"two taps apart are two presses", {{Event::kTyped, 0}, {Event::kTyped, 300}}, "X.....X.............."},
      // Down at the press, up through the repeat delay, then down without a
      // gap from the first repeat until shortly after the last (at 940).
      {"a held key", XHold(0, 940), "X.............XXXXXXX."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string got = Readings(c.events, 50, 1200);
    EXPECT_EQ(got.substr(0, c.readings.size()), c.readings);
    EXPECT_EQ(got.find('X', c.readings.size()), std::string::npos);
  }
}

TEST(HeldKeys, AKeyHeldLongTurnsAtEveryReadingAndStopsSoonAfterItsLastRepeat) {
  // Held for 3 s with readings every 50 ms, as the viewer's steps take them.
  const std::string got = Readings(XHold(0, 3000), 50, 4000);
  const size_t firstRepeatReading = 700 / 50, lastRepeatReading = 3000 / 50;
  EXPECT_EQ(got.substr(1, firstRepeatReading - 1), std::string(firstRepeatReading - 1, '.'));
  EXPECT_EQ(got.substr(firstRepeatReading, lastRepeatReading - firstRepeatReading + 1),
            std::string(lastRepeatReading - firstRepeatReading + 1, 'X'));
  // Released: held at most kRepeatGapMs longer.
  const size_t lastDown = got.rfind('X');
  EXPECT_LE(lastDown * 50, 3000 + HeldKeys::kRepeatGapMs);
}

TEST(HeldKeys, ReportedPressesAndReleases) {
  struct Case {
    const char* what;
    std::vector<Event> events;
    std::string readings;  // every 50 ms from 0 to 500
  };
  const Case cases[] = {
      {"down from press to release", {{Event::kPressed, 0}, {Event::kReleased, 320}}, "XXXXXXX...."},
      {"a press released before the next reading is down once",
       {{Event::kPressed, 60}, {Event::kReleased, 70}},
       "..X........"},
      {"repeats keep it down", {{Event::kPressed, 0}, {Event::kPressed, 200}}, "XXXXXXXXXXX"},
      {"a release without a press", {{Event::kReleased, 0}}, "..........."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Readings(c.events, 50, 500), c.readings);
  }
}

TEST(HeldKeys, ClearReleasesEverythingAndScanCodesOutsideTheTableAreIgnored) {
  HeldKeys held;
  held.Pressed(kRight, 0);
  held.Typed(1, 0);
  held.Typed(200, 0);
  held.Pressed(255, 0);
  held.Clear();
  EXPECT_FALSE(held.AnyDown(0));
  const KeyStateTable& table = held.Read(0);
  for (uint8_t down : table) EXPECT_EQ(down, 0);
}

}  // namespace
}  // namespace zyrak
