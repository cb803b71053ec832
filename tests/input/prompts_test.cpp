/*
 * Drives three prompts through a simulated screen: the choice between staying and leaving after a
 * result, the yes/no question about a graphic, and the wait for a key on a picture. Each test
 * starts the prompt in a lambda, checks what was drawn, then sends keys and watches whether an
 * answer has come out. An optional without a value means that the prompt is still waiting. For the
 * two questions a small help file is written first and its path put into HelpState, so that F1 has
 * a topic to open.
 */
#include "input/prompts.h"

#include <gtest/gtest.h>

#include <optional>

#include "help_fixture.h"
#include "input/help_file.h"
#include "screen_checks.h"
#include "screen_test.h"
#include "shell/graphics_surface.h"

namespace zyrak {
namespace {

using test::Cells;
using test::HelpFixtureFolder;
using test::HelpTopicText;
using test::ScreenTest;

// Help topics 2 to 4 in both languages, each titled with its number and
// language, so a window shows which topic F1 opened.
std::string PromptHelpFile(const HelpFixtureFolder& folder) {
  std::string text;
  // Three topics in two languages give six entries, with titles such as "Topic 3 DK"; a wrong
  // topic or a wrong language therefore shows in the title.
  for (int topic : {2, 3, 4})
    for (const char* language : {"UK", "DK"})
      text += HelpTopicText(topic, language, "Topic " + std::to_string(topic) + " " + language, {"text"});
  return folder.Write(text);
}

// F1 opens the window of `topic` in the run's language (one text line: the
// title is on row 12); any key closes it again.
void ExpectHelpTopic(ScreenTest& t, int topic, Language language) {
  t.keys("<f1>");
  const std::string title =
      "Topic " + std::to_string(topic) + (language == Language::English ? " UK" : " DK");
  EXPECT_NE(t.row(12).find("  " + title + "  "), std::string::npos) << t.row(12);
  // x is not an answer to either question, so closing the window with it cannot answer the prompt
  // underneath.
  t.keys("x");
  EXPECT_EQ(t.row(12).find(title), std::string::npos) << "the window is closed";
}

// One variant in one language. Both lines must have the same number of cells, because the test
// measures line1 and uses that length for line2 and the shadow as well.
struct PromptCase {
  Language language;
  PromptVariant variant;
  int x;
  std::string line1, line2;
  // Every character of the first two strings is tried as an answer in a run of its own. The
  // ignored keys are sent together before it and must leave the question open; they include
  // letters that answer another variant or the other language.
  std::string stayKeys, leaveKeys, ignoredKeys;
  int topic;
};

class AfterResult : public testing::TestWithParam<PromptCase> {};

TEST_P(AfterResult, DrawsAndAnswersCaseInsensitively) {
  const PromptCase& c = GetParam();
  HelpFixtureFolder folder;
  const std::string helpFile = PromptHelpFile(folder);
  for (const std::string& keys : {c.stayKeys, c.leaveKeys}) {
    // An answer ends the prompt, so each key needs a new screen and a new program.
    for (char key : keys) {
      std::optional<bool> answer;
      ScreenTest t(
          [&](Program& p) {
            p.State<HelpState>().path = helpFile;
            p.console.TextBackground(Blue);
            p.console.ClrScr();
            // Shown on purpose beforehand: the check for a hidden cursor below then proves that
            // the prompt itself hid it.
            p.console.ShowCursor();
            answer = AfterResultPrompt(p, c.variant);
          },
          c.language);
      // Counted in cells, not bytes, as every cell position below is derived from it. With x = 27
      // and 26 cells the box covers columns 27 to 52, and the shadow columns 29 to 54 on row 24
      // and 53 to 54 on row 23.
      const int length = Cells(c.line1);
      EXPECT_EQ(t.text(c.x, 22, length), c.line1);
      EXPECT_EQ(t.text(c.x, 23, length), c.line2);
      EXPECT_EQ(t.fg(c.x, 22), Yellow);
      EXPECT_EQ(t.bg(c.x, 23), Cyan);
      EXPECT_EQ(t.bg(c.x + length - 1, 22), Cyan);
      // Shadow: row 24 from x+2 to x+L+1, two cells at (x+L, 23).
      EXPECT_EQ(t.bg(c.x + 1, 24), Blue);
      EXPECT_EQ(t.bg(c.x + 2, 24), Black);
      EXPECT_EQ(t.bg(c.x + length + 1, 24), Black);
      EXPECT_EQ(t.bg(c.x + length + 2, 24), Blue);
      EXPECT_EQ(t.bg(c.x + length, 23), Black);
      EXPECT_EQ(t.bg(c.x + length + 1, 23), Black);
      EXPECT_EQ(t.bg(c.x + length, 22), Blue);
      EXPECT_FALSE(t.cursorVisible());
      t.keys(c.ignoredKeys + "<enter><esc><up><f3>");
      EXPECT_FALSE(answer.has_value());
      // F1 shows the variant's topic and the question keeps waiting (it
      // leaves the cursor shown, so only where staying shows it anyway).
      if (keys == c.stayKeys) ExpectHelpTopic(t, c.topic, c.language);
      EXPECT_FALSE(answer.has_value());
      t.keys(std::string(1, key));
      ASSERT_TRUE(answer.has_value()) << key;
      // keys is the whole group, not the single key, so comparing it with stayKeys tells which
      // answer is due. The two groups of a case must therefore differ.
      EXPECT_EQ(*answer, keys == c.stayKeys) << key;
      // Staying gives the cursor back, while leaving keeps it hidden.
      EXPECT_EQ(t.cursorVisible(), keys == c.stayKeys);
    }
  }
}

// The same letter can mean opposite things: H stays in English but leaves for the main menu in
// Danish, and in the Danish submenu variant it is ignored.
INSTANTIATE_TEST_SUITE_P(
    AllVariants, AfterResult,
    testing::Values(PromptCase{Language::English, PromptVariant::MainMenu, 26, "Do you want to stay (H)ere  ",
                               "or return to the (M)ain menu", "hH", "mM", "bsu", 2},
                    PromptCase{Language::English, PromptVariant::Submenu, 27, "Do you want to stay (H)ere",
                               "or return to the (S)ubmenu", "hH", "sS", "bmu", 3},
                    PromptCase{Language::Danish, PromptVariant::MainMenu, 27, "Vil du (B)live her eller",
                               "gå til (H)ovedmenu      ", "bB", "hH", "msu", 2},
                    PromptCase{Language::Danish, PromptVariant::Submenu, 27, "Vil du (B)live her eller",
                               "gå til (U)ndermenu      ", "bB", "uU", "hms", 3}),
    [](const testing::TestParamInfo<PromptCase>& c) {
      // The language and variant together make each test name unique, as googletest requires of a
      // name generator.
      return test::LanguageName(c.param.language) +
             (c.param.variant == PromptVariant::MainMenu ? "MainMenu" : "Submenu");
    });

TEST(GraphicPrompt, QuestionShadowAndLanguageKeys) {
  HelpFixtureFolder folder;
  const std::string helpFile = PromptHelpFile(folder);
  struct Case {
    Language language;
    std::string question, ignored, yes;
    // Column of the shadow cell right behind the question: 34 + 14 = 48 in English, 34 + 13 = 47
    // in Danish.
    int lowerBlock;
  };
  for (const Case& c : {Case{Language::English, "Graphic (Y/N)?", "jJ", "y", 48},
                        Case{Language::Danish, "Grafik (J/N)?", "yY", "j", 47}}) {
    std::optional<bool> answer;
    ScreenTest t(
        [&](Program& p) {
          p.State<HelpState>().path = helpFile;
          p.console.TextBackground(Blue);
          p.console.ClrScr();
          answer = GraphicPrompt(p);
          // The second question is asked only after a yes to the first. Its answer is negated, so
          // yes followed by n leaves true, while an n misread as yes would turn it into false.
          answer = answer.value() && !GraphicPrompt(p);
        },
        c.language);
    const int length = static_cast<int>(c.question.size());
    EXPECT_EQ(t.text(34, 23, length), c.question);
    EXPECT_EQ(t.fg(34, 23), Yellow);
    EXPECT_EQ(t.bg(34, 23), Cyan);
    std::string upperBlocks;
    // The block takes several bytes in UTF-8, so the string is built by appending and not with a
    // repeat count for one char.
    for (int i = 0; i < length; ++i) upperBlocks += "▀";
    EXPECT_EQ(t.text(35, 24, length), upperBlocks);
    EXPECT_EQ(t.text(c.lowerBlock, 23, 1), "▄");
    EXPECT_EQ(t.fg(c.lowerBlock, 23), Black);
    EXPECT_EQ(t.bg(c.lowerBlock, 23), Blue);
    t.keys(c.ignored + "<enter>");
    EXPECT_FALSE(answer.has_value());
    ExpectHelpTopic(t, 4, c.language);
    EXPECT_FALSE(answer.has_value());
    t.keys(c.yes + "n");
    EXPECT_EQ(answer, true);
  }
}

TEST(PressAKey, DrawsOnThePictureAndReadsACursorKeyWhole) {
  std::vector<int> after;
  ScreenTest t(
      [&](Program& p) {
        GraphicsSurface& surface = p.State<GraphicsSurface>();
        surface.Open();
        surface.SetBkColor(Blue);
        surface.ClearDevice();
        PressAKey(p);
        // If PressAKey took just the first part of a cursor key, this read would get the rest and
        // fill after too early.
        after.push_back(p.console.ReadKey());
      },
      Language::Danish);
  ASSERT_TRUE(t.backend().pictureShown());
  const Picture picture = t.backend().picture();
  int lightBlue = 0, outside = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      if (picture.at(x, y) == Blue) continue;
      // The text may cover 13 * 8 = 104 pixels from x = 274 and 8 rows from y = 470. A pixel in
      // another colour counts as outside even within that box, so outside == 0 checks place and
      // colour together.
      const bool inText = x >= 274 && x < 274 + 13 * 8 && y >= 470 && y < 478;
      (inText && picture.at(x, y) == LightBlue ? lightBlue : outside)++;
    }
  EXPECT_GT(lightBlue, 50);
  EXPECT_EQ(outside, 0);
  t.keys("<up>");
  EXPECT_TRUE(after.empty()) << "the scan code of Up must not reach the next reader";
  t.keys("x");
  EXPECT_EQ(after, std::vector<int>{'x'});
}

}  // namespace
}  // namespace zyrak
