// Random typing through the whole program, looking for crashes, hangs and
// sanitizer findings rather than exact screens. The keys are weighted toward
// what the place on screen takes (a menu, a number field, a prompt, a
// picture), in both languages, and a run that lingers in a field is steered
// out with a number. After every key the program must wait for a key again
// (the harness's patience), every cell must hold a glyph and the cursor stay
// on the screen; F1 and F2 are opened and closed as a whole, after which the
// screen must be the one before, and the text under a picture must come back
// when the picture ends.
//
// The environment sets the size of a run:
//   ZYRAK_MONKEY_SEEDS  seeds, as "1-6" or "3,8,20-25" (default 1-6)
//   ZYRAK_MONKEY_KEYS   keys per seed (default 16000)
// Each seed prints the command that replays it on its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_menu.h"
#include "platform/cp865.h"
#include "screen_checks.h"
#include "started_program.h"

namespace zyrak {
namespace {

using test::ProgramHung;
using test::StartedProgram;

constexpr std::string_view kDefaultSeeds = "1-6";
constexpr uint64_t kDefaultKeys = 16000;

struct MonkeyPlan {
  std::vector<unsigned> seeds;
  uint64_t keys = kDefaultKeys;
};

std::optional<unsigned long> ParseCount(std::string_view text) {
  unsigned long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// "1-4,9" -> 1 2 3 4 9; nothing when the text is not such a list.
std::optional<std::vector<unsigned>> ParseSeeds(std::string_view text) {
  std::vector<unsigned> seeds;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const size_t dash = item.find('-');
    const auto first = ParseCount(item.substr(0, dash));
    const auto last = dash == std::string_view::npos ? first : ParseCount(item.substr(dash + 1));
    if (!first || !last || *last < *first || *last - *first > 1000000) return std::nullopt;
    for (unsigned long s = *first; s <= *last; ++s) seeds.push_back(static_cast<unsigned>(s));
  }
  if (seeds.empty()) return std::nullopt;
  return seeds;
}

std::string Environment(const char* name, std::string_view fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : std::string(fallback);
}

std::string ThisProgram() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<size_t>(n)) : "zyrak_app_tests";
}

std::string ReplayCommand(unsigned seed, uint64_t keys) {
  return "ZYRAK_MONKEY_SEEDS=" + std::to_string(seed) + " ZYRAK_MONKEY_KEYS=" + std::to_string(keys) + " " +
         ThisProgram() + " --gtest_filter='Monkey.*'";
}

enum class Place { Menu, Field, Prompt, Picture };

// A menu marks its entry with a black-on-black cell under the cursor; a
// number field (or the calculator's editor) shows the cursor; a prompt hides it.
Place PlaceOf(const TextScreen& screen, bool picture) {
  if (picture) return Place::Picture;
  const Cell& under = screen.at(screen.cursorColumn, screen.cursorRow);
  if (under.ch == ' ' && under.attr == 0) return Place::Menu;
  return screen.cursorVisible ? Place::Field : Place::Prompt;
}

std::string ScreenText(const TextScreen& screen, int lastRow = kScreenRows) {
  std::string out;
  for (int row = 1; row <= lastRow; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column)
      AppendUtf8(out, Cp865ToUnicode(screen.at(column, row).ch));
    out += '\n';
  }
  return out;
}

// Empty when every cell shows a printable glyph and the cursor is on the screen.
std::string BadCells(const TextScreen& screen) {
  if (screen.cursorColumn < 1 || screen.cursorColumn > kScreenColumns || screen.cursorRow < 1 ||
      screen.cursorRow > kScreenRows)
    return "the cursor is off the screen at (" + std::to_string(screen.cursorColumn) + "," +
           std::to_string(screen.cursorRow) + ")";
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column) {
      const char32_t glyph = Cp865ToUnicode(screen.at(column, row).ch);
      if (glyph < 0x20 || (glyph >= 0x7F && glyph < 0xA0))
        return "cell (" + std::to_string(column) + "," + std::to_string(row) + ") holds no glyph";
    }
  return "";
}

bool SameRows(const TextScreen& a, const TextScreen& b, int lastRow) {
  for (int row = 1; row <= lastRow; ++row)
    for (int column = 1; column <= kScreenColumns; ++column)
      if (a.at(column, row) != b.at(column, row)) return false;
  return true;
}

// The frames of the two windows the hot keys open: the calculator's at
// (5,9)-(75,15), White on Red; the help's from column 4 to 76, White on LightGray.
bool FrameCorners(const TextScreen& screen, int left, int right, int row, uint8_t attribute) {
  return screen.at(left, row) == Cell{201, attribute} && screen.at(right, row) == Cell{187, attribute};
}
bool WindowOpen(const TextScreen& screen, bool help) {
  if (!help) return FrameCorners(screen, 5, 75, 9, 0x4F);
  for (int row = 1; row <= kScreenRows; ++row)
    if (FrameCorners(screen, 4, 76, row, 0x7F)) return true;
  return false;
}

// "(column,row) was 'a' 1f, is 'b' 1e" for the first cell that differs.
std::string FirstDifference(const TextScreen& was, const TextScreen& is) {
  char line[96];
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell a = was.at(column, row), b = is.at(column, row);
      if (a == b) continue;
      std::snprintf(line, sizeof line, "(%d,%d) was code %d attribute %02x, is code %d attribute %02x",
                    column, row, a.ch, a.attr, b.ch, b.attr);
      return line;
    }
  return "no cell differs";
}

// The main-menu entries that lead somewhere (all but "End program"), by
// their number in the menu, from the menu's own table.
const std::vector<int> kScreenChoices = [] {
  std::vector<int> choices;
  const Menu& menu = MainMenu();
  for (int k = 1; k <= static_cast<int>(menu.entries.size()); ++k)
    if (!MenuEntryAt(Language::English, menu, k).leaves) choices.push_back(k);
  return choices;
}();

// One seed's typing, run after run until its keys are spent.
class Monkey {
 public:
  Monkey(unsigned seed, uint64_t keys) : seed_(seed), keys_(keys), random_(seed) {}

  // False after a finding (reported through gtest).
  bool Run() {
    for (int run = 0; typed_ < keys_; ++run) {
      StartedProgram t((seed_ + run) % 2 ? Language::English : Language::Danish);
      t.backend().KeepRecords(0);
      ++runs_;
      // Straight to one of the main menu's entries that do not end the
      // program, else wherever the keys lead.
      if (Chance(80)) Type(t, test::MenuItem(kScreenChoices[random_() % kScreenChoices.size()]));
      while (typed_ < keys_ && !t.finished())
        if (!Step(t)) return false;
    }
    return true;
  }

  std::string Summary() const {
    return std::to_string(typed_) + " keys, " + std::to_string(runs_) + " runs, " +
           std::to_string(headings_.size()) + " headings seen, " + std::to_string(pictures_) + " pictures, " +
           std::to_string(roundTrips_) + " F1/F2 round trips";
  }

 private:
  bool Chance(unsigned percent) { return random_() % 100 < percent; }
  template <size_t N>
  std::string_view Pick(const std::string_view (&choices)[N]) {
    return choices[random_() % N];
  }
  char PickChar(std::string_view chars) { return chars[random_() % chars.size()]; }

  void Type(StartedProgram& t, std::string_view script) {
    t.keys(script);
    typed_ += ParseKeyScript(script).size();
  }

  std::string Where(const TextScreen& screen) const {
    return "seed " + std::to_string(seed_) + " after " + std::to_string(typed_) +
           " keys; replay: " + ReplayCommand(seed_, keys_) + "\nthe screen:\n" + ScreenText(screen);
  }

  // One key or a short sequence, then the checks.
  bool Step(StartedProgram& t) {
    const TextScreen before = t.backend().shown();
    const bool pictureBefore = t.backend().pictureShown();
    const Place place = PlaceOf(before, pictureBefore);
    std::string heading = ScreenText(before, 3);
    heading.erase(heading.find_last_not_of(" \n") + 1);
    headings_.insert(heading);
    if (heading != heading_) {
      heading_ = heading;
      sameHeadingKeys_ = 0;
    }
    // Long on one screen (a big matrix, say): head for the way out for a while.
    leaving_ = ++sameHeadingKeys_ > kScreenPatience && sameHeadingKeys_ % kScreenPatience < kLeaveKeys;

    if (place != Place::Picture && Chance(place == Place::Menu ? 2 : 4)) return HotKeyRoundTrip(t, before);
    const std::string script = NextKeys(place, before.cursorRow);
    try {
      Type(t, script);
    } catch (const ProgramHung& hung) {
      ADD_FAILURE() << hung.what() << "\n" << Where(before);
      return false;
    }
    if (t.finished()) return true;

    const TextScreen after = t.backend().shown();
    const bool pictureAfter = t.backend().pictureShown();
    if (const std::string bad = BadCells(after); !bad.empty()) {
      ADD_FAILURE() << bad << " after \"" << script << "\"; " << Where(after);
      return false;
    }
    if (!pictureBefore && pictureAfter) {
      underPicture_ = before;
      ++pictures_;
    }
    // The prompt that follows a picture may redraw the rows from 22 down.
    if (pictureBefore && !pictureAfter && !SameRows(after, underPicture_, 21)) {
      ADD_FAILURE() << "the text under a picture is not put back; before the picture:\n"
                    << ScreenText(underPicture_) << Where(after);
      return false;
    }
    return true;
  }

  std::string NextKeys(Place place, int row) {
    static constexpr std::string_view kExtended[] = {"<left>", "<right>", "<home>", "<end>", "<pgup>",
                                                     "<pgdn>", "<ins>",   "<del>",  "<f3>",  "<f10>"};
    static constexpr std::string_view kAnswers[] = {"1", "2", "3", "4", "2", "3", "0", "-1", "0,5", "10"};
    static constexpr std::string_view kOdd[] = {"æ", "ø", "å", "Æ", "<lt>", "?", "*", "/", "<tab>", "x"};
    constexpr std::string_view kNumberChars = "0123456789012345678901234567890123456789--++,,..eE$ ";
    constexpr std::string_view kLetters = "HhMmSsBbUuYyJjNnABCDEFGHIJKLMNOPQRSabcdefghijklmnopqrs";
    constexpr std::string_view kPromptLetters = "HhMmSsBbUuYyJjNn";
    const unsigned pick = random_() % 100;
    if (place != Place::Field || row != fieldRow_) fieldKeys_ = 0;
    fieldRow_ = place == Place::Field ? row : 0;
    switch (place) {
      case Place::Menu:
        if (leaving_ && pick < 50) return "<up><enter>";  // the last entry leaves
        if (pick < 40) return "<down>";
        if (pick < 60) return "<up>";
        if (pick < 85) return "<enter>";
        if (pick < 90) return "<esc>";
        if (pick < 95) return std::string(Pick(kExtended));
        return std::string(1, PickChar(kLetters));
      case Place::Field:
        if (++fieldKeys_ > fieldPatience_ || leaving_ || pick < 10) {
          // Out of the field: Enter takes or wipes what is there, then a plain number.
          fieldKeys_ = 0;
          fieldPatience_ = 4 + random_() % 30;
          return "<enter>" + std::string(Pick(kAnswers)) + "<enter>";
        }
        if (pick < 55) return std::string(1, PickChar(kNumberChars));
        if (pick < 63) return "<bs>";
        if (pick < 73) return "<enter>";
        if (pick < 85) return std::string(1, PickChar(kLetters));
        if (pick < 92) return std::string(Pick(kExtended));
        if (pick < 95) return "<esc>";
        return std::string(Pick(kOdd));
      case Place::Prompt:
        if (leaving_ && pick < 50) return std::string(Pick({"M", "S", "H", "U", "<esc>", "0", "N"}));
        if (pick < 45) return std::string(1, PickChar(kPromptLetters));
        if (pick < 65) return std::string(1, PickChar(kLetters));
        if (pick < 75) return "<enter>";
        if (pick < 83) return std::string(1, PickChar(kNumberChars));
        if (pick < 88) return "<esc>";
        if (pick < 94) return std::string(Pick(kExtended));
        return std::string(Pick(kOdd));
      case Place::Picture:
        if (pick < 40) return std::string(Pick({"<up>", "<down>", "<left>", "<right>"}));
        if (pick < 55) return "<esc>";
        if (pick < 70) return "<enter>";
        if (pick < 80) return " ";
        return std::string(1, PickChar(kLetters));
    }
    return "<enter>";
  }

  // F1 then one key, or F2 with an expression then Esc (or Enter and a key
  // for its result): where the key is served the screen must be back as it
  // was, cursor position included, with the cursor shown.
  bool HotKeyRoundTrip(StartedProgram& t, const TextScreen& before) {
    const bool help = Chance(50);
    std::string script = help ? "<f1>" : "<f2>";
    try {
      Type(t, script);
      if (WindowOpen(before, help) || !WindowOpen(t.backend().shown(), help)) return true;  // not served here
      ++roundTrips_;
      std::string inside;
      if (help) {
        inside = Pick({"<esc>", "<enter>", " ", "x", "<down>", "<pgdn>", "<f1>", "<f2>"});
      } else if (Chance(50)) {
        for (int n = static_cast<int>(random_() % 12); n > 0; --n)
          inside += Chance(80) ? std::string(1, PickChar("0123456789+-*/.,()E "))
                               : std::string(Pick({"<left>", "<right>", "<bs>", "<del>", "<up>", "<home>"}));
        inside += "<esc>";
      } else {
        inside = std::to_string(1 + random_() % 99) + PickChar("+-*/") + std::to_string(1 + random_() % 99) +
                 "<enter>" + std::string(Pick({"<esc>", "x", "<enter>", "<down>"}));
      }
      script += inside;
      Type(t, inside);
    } catch (const ProgramHung& hung) {
      ADD_FAILURE() << hung.what() << "\n" << Where(before);
      return false;
    }
    const TextScreen after = t.backend().shown();
    if (!SameRows(after, before, kScreenRows) || after.cursorColumn != before.cursorColumn ||
        after.cursorRow != before.cursorRow || after.cursorVisible != before.cursorVisible) {
      ADD_FAILURE() << "\"" << script << "\" did not leave the screen as it was; before:\n"
                    << ScreenText(before) << FirstDifference(before, after) << "; cursor ("
                    << before.cursorColumn << "," << before.cursorRow
                    << (before.cursorVisible ? ", shown" : ", hidden") << "), now (" << after.cursorColumn
                    << "," << after.cursorRow << (after.cursorVisible ? ", shown" : ", hidden") << "); "
                    << Where(after);
      return false;
    }
    return true;
  }

  unsigned seed_;
  uint64_t keys_;
  std::mt19937 random_;
  uint64_t typed_ = 0;
  int runs_ = 0;
  int pictures_ = 0;
  int roundTrips_ = 0;
  static constexpr unsigned kScreenPatience = 400, kLeaveKeys = 60;
  std::string heading_;
  unsigned sameHeadingKeys_ = 0;
  bool leaving_ = false;
  int fieldRow_ = 0;
  unsigned fieldKeys_ = 0;
  unsigned fieldPatience_ = 20;
  TextScreen underPicture_;
  std::set<std::string> headings_;
};

TEST(Monkey, RandomKeysKeepTheProgramWaitingAndItsScreenWhole) {
  const std::string seedText = Environment("ZYRAK_MONKEY_SEEDS", kDefaultSeeds);
  const std::string keyText = Environment("ZYRAK_MONKEY_KEYS", std::to_string(kDefaultKeys));
  const auto seeds = ParseSeeds(seedText);
  const auto keys = ParseCount(keyText);
  ASSERT_TRUE(seeds) << "ZYRAK_MONKEY_SEEDS=\"" << seedText << "\" is not a list like 1-4,9";
  ASSERT_TRUE(keys && *keys > 0) << "ZYRAK_MONKEY_KEYS=\"" << keyText << "\" is not a count of keys";
  for (const unsigned seed : *seeds) {
    // Printed first, so that a crash names its seed too.
    std::printf("[monkey] seed %u, replay: %s\n", seed, ReplayCommand(seed, *keys).c_str());
    std::fflush(stdout);
    Monkey monkey(seed, *keys);
    const bool clean = monkey.Run();
    std::printf("[monkey] seed %u: %s%s\n", seed, monkey.Summary().c_str(),
                clean ? "" : " (stopped at a finding)");
    std::fflush(stdout);
  }
}

}  // namespace
}  // namespace zyrak
