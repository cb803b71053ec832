/*
 * Opens the help window over a known screen pattern and checks its frame, text and colours, and
 * that closing it puts the screen back. HelpOver runs a small program that waits for a key before
 * the help opens, so the screen can be noted first, and again after it closes. ExpectWindow works
 * out from the number of text lines where everything must stand. The index box is gone again
 * before the window waits for a key, so its test uses RecordingBackend, which keeps each screen
 * shown. The last two tests go through ReadKeyWithHotKeys to check which topic F1 opens and which
 * keys reach the program.
 */
#include "input/help_viewer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <string>
#include <vector>

#include "help_fixture.h"
#include "input/help_file.h"
#include "input/help_topics.h"
#include "input/key_reading.h"
#include "platform/cp865.h"
#include "platform/utf8.h"
#include "screen_checks.h"
#include "screen_test.h"

namespace zyrak {
namespace {

using test::DrawPattern;
using test::HelpFixtureFolder;
using test::HelpHeader;
using test::HelpTopicText;
using test::Pattern;
using test::ScreenTest;

std::string Numbered(int count) {
  std::string s;
  for (int i = 1; i <= count; ++i) s += "line " + std::to_string(i) + (i == count ? "|\r\n" : "\r\n");
  return s;
}

// ShowHelp(topic) over the pattern, with the help file at `path`. Once built,
// the help window is on screen; `before` is the screen just before F1.
class HelpOver {
 public:
  HelpOver(std::string path, int topic, Language language = Language::English)
      : t(
            [this, path, topic](Program& p) {
              // The path has to be set before ShowHelp, which builds the index from it the first
              // time.
              p.State<HelpState>().path = path;
              pattern = DrawPattern(p.console);
              p.console.ReadKey();  // the test notes the screen here
              ShowHelp(p, topic);
              // Keeps the program waiting after the window has closed, so that the restored screen
              // can be checked.
              p.console.ReadKey();
            },
            language) {
    // The program stands at its first ReadKey here, with the pattern drawn. The x lets it go on
    // into ShowHelp.
    before = t.backend().shown();
    t.keys("x");
  }

  // Every cell outside the rectangle is as it was before F1.
  void ExpectUntouchedOutside(const Rect& r) {
    const TextScreen now = t.backend().shown();
    // Rows and columns count from 1, and the rectangle includes its edges, so the frame itself is
    // left out of the comparison.
    for (int row = 1; row <= kScreenRows; ++row)
      for (int col = 1; col <= kScreenColumns; ++col)
        if (col < r.left || col > r.right || row < r.top || row > r.bottom) {
          ASSERT_EQ(now.at(col, row), before.at(col, row)) << "cell (" << col << "," << row << ")";
        }
  }

  // Closes the window and checks that the screen, colours and cursor are back.
  void CloseAndExpectRestored() {
    t.keys("<f1>");  // any key closes, F1 too
    test::ExpectPatternBack(t, pattern);
  }

  // The order of these members matters: t comes last, so pattern and before already exist when the
  // program it runs fills in pattern, and they are still there while t is destroyed.
  Pattern pattern;
  TextScreen before;
  ScreenTest t;
};

// The window of n text lines: frame, title and lines where they belong.
void ExpectWindow(HelpOver& h, int n, const std::string& title, const std::vector<std::string>& lines) {
  const ScreenTest& t = h.t;
  const int top = 12 - n / 2;
  const int bottom = 13 + n / 2 + n % 2;
  EXPECT_EQ(t.text(4, top, 1), "╔");
  EXPECT_EQ(t.text(76, top, 1), "╗");
  EXPECT_EQ(t.text(4, bottom, 1), "╚");
  EXPECT_EQ(t.text(76, bottom, 1), "╝");
  // Without text lines the row below the top edge is already the bottom edge, so there is no side
  // to look for.
  if (n > 0) {
    EXPECT_EQ(t.text(4, top + 1, 1), "║");
  }
  EXPECT_EQ(t.fg(4, top), White);
  EXPECT_EQ(t.bg(40, bottom), LightGray);
  const std::string shownTitle = "  " + title + "  ";
  // Column 40 is the middle of the frame, which runs from 4 to 76. "Stay or return" has 14
  // letters, so its blanks start at 40 - 8 - 1 = 31 and the 18 cells end at 48. The size is in
  // bytes, which equals columns only for titles in plain ASCII.
  const int titleColumn = 4 + 36 - static_cast<int>(title.size() + 2) / 2 - 1;
  EXPECT_EQ(t.text(titleColumn, top, static_cast<int>(shownTitle.size())), shownTitle);
  EXPECT_EQ(t.fg(titleColumn + 2, top), Blue);
  EXPECT_EQ(t.bg(titleColumn + 2, top), LightGray);
  // Must stop the check on a mismatch, since the loop below indexes lines by n.
  ASSERT_EQ(static_cast<int>(lines.size()), n);
  for (int i = 1; i <= n; ++i) {
    const std::string& line = lines[i - 1];
    // The 71 columns between the sides are filled up with blanks. The padding counts characters,
    // not bytes: "Løser" has six bytes but takes five columns, which leaves 66 blanks.
    EXPECT_EQ(t.text(5, top + i, 71), line + std::string(71 - Utf8Length(line), ' ')) << "row " << top + i;
    EXPECT_EQ(t.fg(5, top + i), Yellow);
    EXPECT_EQ(t.bg(5, top + i), LightGray);
  }
  h.ExpectUntouchedOutside({4, top, 76, bottom});
}

std::vector<std::string> LinesOneTo(int n) {
  std::vector<std::string> v;
  for (int i = 1; i <= n; ++i) v.push_back("line " + std::to_string(i));
  return v;
}

TEST(ShowHelp, TenLinesFillRows7To18AndEverythingIsPutBack) {
  HelpFixtureFolder folder;
  // The Danish topic has the same number and comes first in the file, so a look-up by number alone
  // would show the wrong text.
  const std::string path = folder.Write(HelpTopicText(3, "DK", "Dansk", {"forkert sprog"}) +
                                        HelpHeader("3", "UK") + "Stay or return\r\n" + Numbered(10));
  HelpOver h(path, 3);
  ExpectWindow(h, 10, "Stay or return", LinesOneTo(10));
  EXPECT_EQ(h.t.text(4, 7, 1), "╔");
  EXPECT_EQ(h.t.text(4, 18, 1), "╚");
  EXPECT_FALSE(h.t.cursorVisible());
  h.CloseAndExpectRestored();
}

TEST(ShowHelp, WindowHeightFollowsTheLineCount) {
  struct Case {
    int lines;  // in the file
    int shown;  // the window shows at most 23
  };
  HelpFixtureFolder folder;
  // With 23 lines the window reaches from row 1 to row 25, so longer topics are cut there. The
  // index holds 300 lines as 255, which is still more than the window shows.
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{9, 9}, Case{23, 23}, Case{24, 23}, Case{300, 23}}) {
    const std::string path =
        folder.Write(HelpHeader("9", "UK") + "T\r\n" + Numbered(c.lines), std::to_string(c.lines) + ".hlp");
    HelpOver h(path, 9);
    SCOPED_TRACE(c.lines);
    ExpectWindow(h, c.shown, "T", LinesOneTo(c.shown));
    h.CloseAndExpectRestored();
  }
}

TEST(ShowHelp, OneLineTopicTakesRows12To14) {
  HelpFixtureFolder folder;
  HelpOver h(folder.Write(HelpTopicText(4, "UK", "Graphic", {"Y or N"})), 4);
  ExpectWindow(h, 1, "Graphic", {"Y or N"});
  EXPECT_EQ(h.t.text(4, 12, 1), "╔");
  EXPECT_EQ(h.t.text(4, 14, 1), "╚");
  h.CloseAndExpectRestored();
}

TEST(ShowHelp, DanishUserGetsTheDanishTopicAndEmptyWindowWithoutOne) {
  HelpFixtureFolder folder;
  // Topic 5 has a different number of lines in each language, so a mix-up would change the height
  // as well as the text.
  const std::string path = folder.Write(HelpTopicText(5, "UK", "Quadratic equation", {"Solves"}) +
                                        HelpTopicText(5, "DK", "Andengradsligning", {"Løser", "ligningen"}) +
                                        HelpTopicText(6, "UK", "Only English", {"text"}));
  {
    HelpOver h(path, 5, Language::Danish);
    ExpectWindow(h, 2, "Andengradsligning", {"Løser", "ligningen"});
    h.CloseAndExpectRestored();
  }
  {
    HelpOver h(path, 5);
    ExpectWindow(h, 1, "Quadratic equation", {"Solves"});
  }
  {
    HelpOver h(path, 6, Language::Danish);  // only UK tags: the frame alone on rows 12 and 13
    ExpectWindow(h, 0, "", {});
    h.CloseAndExpectRestored();
  }
}

TEST(ShowHelp, LongTitleAndLinesAreCutToTheWindowAndBytesAreGlyphs) {
  HelpFixtureFolder folder;
  const std::string title(200, 'T');
  // The length is given because the bytes include a zero, which would otherwise end the string.
  // The 0x0A is part of the line as well, since only a CR ends one.
  const std::string controls = std::string("\x07\x08\x1b\x00\x0a", 5) + "\xAF\x91\x9B\x86";
  const std::string path = folder.Write(HelpHeader("7", "UK") + title + "\r\n" + std::string(255, 'x') +
                                        "\r\n" + controls + "|\r\n");
  HelpOver h(path, 7);
  // Two blanks on each side leave 67 of the 71 inner columns for the title, and the corners stay
  // whole.
  EXPECT_EQ(h.t.text(5, 11, 71), "  " + std::string(67, 'T') + "  ");
  EXPECT_EQ(h.t.text(4, 11, 1), "╔");
  EXPECT_EQ(h.t.text(76, 11, 1), "╗");
  EXPECT_EQ(h.t.text(5, 12, 71), std::string(71, 'x'));
  EXPECT_EQ(h.t.text(76, 12, 1), "║");
  // The bytes of the line in order, control codes drawn as characters like the rest. The blank at
  // the end shows that the closing bar is not drawn.
  const uint8_t expected[] = {7, 8, 27, 0, 10, 175, 145, 155, 134, ' '};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(h.t.ch(5 + i, 13), expected[i]) << i;
  h.ExpectUntouchedOutside({4, 11, 76, 14});
  h.CloseAndExpectRestored();
}

TEST(ShowHelp, MissingFileShowsANoticeAndCloses) {
  HelpFixtureFolder folder;
  for (Language language : {Language::English, Language::Danish}) {
    // The folder "nowhere" is never made, so the file cannot be opened.
    HelpOver h((folder.path() / "nowhere" / "ZYRAK.HLP").string(), 1, language);
    const std::string notice = language == Language::English
                                   ? "The help file ZYRAK.HLP is missing or cannot be read."
                                   : "Hjælpefilen ZYRAK.HLP mangler eller kan ikke læses.";
    // The notice takes the place of a topic's text, in a one-line window without a title. A topic
    // missing from a readable file gives an empty frame instead.
    ExpectWindow(h, 1, "", {notice});
    h.CloseAndExpectRestored();
  }
}

TEST(ShowHelp, MalformedFilesStayInsideTheWindow) {
  HelpFixtureFolder folder;
  std::string junk;
  // 131 is odd, so the values run through all 256 bytes before they repeat, and the junk is the
  // same in each run.
  for (int i = 0; i < 5000; ++i) junk += static_cast<char>((i * 131 + 7) % 256);
  const std::string files[] = {
      "",
      junk,
      HelpHeader("1", "UK") + "no bar\r\n" + Numbered(40).substr(0, 100),
      HelpHeader("1", "UK") + std::string(1000, '^') + "\r\n" + Numbered(3),
      HelpHeader("65537", "UK") + "T\r\n" + Numbered(2),
      HelpHeader("1", "UK") + std::string(300, '\xDB') + "\r\n" + std::string(5000, '\xB0') + "|",
      "^1\xAFUK\r\n\r\n\r\n|",
  };
  int k = 0;
  for (const std::string& bytes : files) {
    const std::string path = folder.Write(bytes, std::to_string(++k) + ".hlp");
    // The number 65537 is held as 65535, so that topic is asked for too.
    for (int topic : {1, 65535}) {
      SCOPED_TRACE(k);
      HelpOver h(path, topic);
      // What the window shows for such files is not laid down here; it only has to stay within the
      // largest size it can have.
      h.ExpectUntouchedOutside({4, 1, 76, 25});
      h.CloseAndExpectRestored();
    }
  }
}

// A back-end that keeps every screen the program showed, for the index box
// that is only on screen while the file is scanned.
class RecordingBackend : public Backend {
 public:
  std::vector<TextScreen> shown;
  std::deque<Key> keys;

  void Show(const TextScreen& screen) override { shown.push_back(screen); }
  void ShowPicture(const Picture&) override {}
  void LeavePicture() override {}
  // Once the prepared keys are used up the exception ends the program, where waiting would hang
  // the test.
  Key WaitKey() override {
    if (keys.empty()) throw HeadlessStop{};
    const Key key = keys.front();
    keys.pop_front();
    return key;
  }
  bool KeyWaiting() override { return !keys.empty(); }
  uint64_t Milliseconds() override { return 0; }
  void Delay(int) override {}
  void StartKeyStates() override {}
  const KeyStateTable& PollKeyStates(int) override { throw HeadlessStop{}; }
  void StopKeyStates() override {}
};

// Takes cells of code page 865 and returns UTF-8, so length counts columns: six cells hold
// "første", which is seven bytes.
std::string TextAt(const TextScreen& s, int column, int row, int length) {
  std::string out;
  for (int c = column; c < column + length; ++c) AppendUtf8(out, Cp865ToUnicode(s.at(c, row).ch));
  return out;
}

TEST(ShowHelp, IndexBoxOnlyAtTheFirstF1AndTheFileStaysOpen) {
  HelpFixtureFolder folder;
  const std::string path = folder.Write(HelpTopicText(1, "UK", "Main menu", {"first"}) +
                                        HelpTopicText(1, "DK", "Hovedmenu", {"første"}));
  for (Language language : {Language::English, Language::Danish}) {
    RecordingBackend backend;
    // Each ShowHelp below takes one key to close its window: the x the first, F1 the second.
    backend.keys = {{'x', 0}, {0, scan::kF1}};
    Program program(backend);
    program.language = language;
    program.State<HelpState>().path = path;

    // Searches the recorded screens for the box's text, 16 cells in either language, and then
    // checks its colours and two opposite corners. The attribute holds the text colour in the low
    // four bits and the background above them.
    const auto boxShown = [&] {
      for (const TextScreen& s : backend.shown)
        if (TextAt(s, 32, 12, 16) ==
            (language == Language::English ? "Building index.." : "Bygger indeks..."))
          return s.at(32, 12).attr == (White | (Red << 4)) && TextAt(s, 30, 11, 1) == "╔" &&
                 TextAt(s, 49, 13, 1) == "╝";
      return false;
    };
    ShowHelp(program, 1);
    EXPECT_TRUE(boxShown());
    EXPECT_TRUE(program.State<HelpState>().helpIndexBuilt);
    ASSERT_FALSE(backend.shown.empty());
    EXPECT_EQ(TextAt(backend.shown.back(), 5, 13, 6), language == Language::English ? "first " : "første");

    // The second F1 builds nothing and reads the file that is still open,
    // even after it was removed from the folder.
    std::filesystem::path moved = path + ".moved";
    std::filesystem::rename(path, moved);
    // Forgets the first call's screens, so that a box found below can only come from the second.
    backend.shown.clear();
    ShowHelp(program, 1);
    EXPECT_FALSE(boxShown());
    EXPECT_EQ(TextAt(backend.shown.back(), 5, 13, 6), language == Language::English ? "first " : "første");
    // The next language starts with a new Program, which has to open the file under its own name
    // again.
    std::filesystem::rename(moved, path);
  }
}

TEST(ShowHelp, F1InTheWindowOnlyClosesIt) {
  HelpFixtureFolder folder;
  const std::string path = folder.Write(HelpTopicText(5, "UK", "Quadratic equation", {"Solves"}));
  std::atomic<int> got{-1};
  ScreenTest t([&](Program& p) {
    p.State<HelpState>().path = path;
    DrawPattern(p.console);
    const HelpTopicScope help(p, 5);
    got = ReadKeyWithHotKeys(p);
  });
  const TextScreen before = t.backend().shown();
  t.keys("<f1>");
  EXPECT_EQ(t.text(5, 13, 6), "Solves");
  t.keys("<f1>");
  EXPECT_TRUE(t.backend().shown().cells == before.cells) << "closed, not opened again";
  EXPECT_FALSE(t.finished());
  // Esc closes the window and is not passed on, so the read that F1 interrupted goes on and
  // returns the z.
  t.keys("<f1><esc>z");
  EXPECT_TRUE(t.finished());
  EXPECT_EQ(got, 'z');
}

// The key reading shows the topic of the innermost HelpTopicScope alive: a
// prompt's own topic while it asks, the screen's again once it is done, and
// no topic before any screen named one.
TEST(HelpTopicScope, F1ShowsTheInnermostTopicAlive) {
  HelpFixtureFolder folder;
  const std::string path = folder.Write(HelpTopicText(5, "UK", "Quadratic equation", {"Solves"}) +
                                        HelpTopicText(2, "UK", "After a result", {"Again"}));
  ScreenTest t([&](Program& p) {
    p.State<HelpState>().path = path;
    DrawPattern(p.console);
    ReadKeyWithHotKeys(p);
    const HelpTopicScope screen(p, 5);
    ReadKeyWithHotKeys(p);
    {
      // The block limits the life of the prompt's topic: at its closing brace topic 5 counts again
      // for the read that follows.
      const HelpTopicScope prompt(p, 2);
      ReadKeyWithHotKeys(p);
    }
    ReadKeyWithHotKeys(p);
  });
  t.keys("<f1>");
  EXPECT_NE(t.text(5, 13, 6), "Solves") << "no topic yet";
  // In each round esc closes the help, the letter ends the waiting read so that the program moves
  // on to the next one, and F1 then asks for the topic in force there.
  t.keys("<esc>a<f1>");
  EXPECT_EQ(t.text(5, 13, 6), "Solves");
  t.keys("<esc>b<f1>");
  EXPECT_EQ(t.text(5, 13, 5), "Again");
  t.keys("<esc>c<f1>");
  EXPECT_EQ(t.text(5, 13, 6), "Solves");
  t.keys("<esc>d");
  EXPECT_TRUE(t.finished());
}

}  // namespace
}  // namespace zyrak
