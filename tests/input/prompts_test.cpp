#include "input/prompts.h"

#include <gtest/gtest.h>

#include <optional>

#include "screen_test.h"
#include "shell/graphics_surface.h"

namespace zyrak {
namespace {

using test::Cells;
using test::ScreenTest;

struct PromptCase {
  Language language;
  PromptVariant variant;
  int x;
  std::string line1, line2;
  std::string stayKeys, leaveKeys, ignoredKeys;
};

class AfterResult : public testing::TestWithParam<PromptCase> {};

TEST_P(AfterResult, DrawsAndAnswersCaseInsensitively) {
  const PromptCase& c = GetParam();
  for (const std::string& keys : {c.stayKeys, c.leaveKeys}) {
    for (char key : keys) {
      std::optional<bool> answer;
      ScreenTest t(
          [&](Program& p) {
            p.console.TextBackground(Blue);
            p.console.ClrScr();
            p.console.ShowCursor();
            answer = AfterResultPrompt(p, c.variant);
          },
          c.language);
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
      t.keys(std::string(1, key));
      ASSERT_TRUE(answer.has_value()) << key;
      EXPECT_EQ(*answer, keys == c.stayKeys) << key;
      EXPECT_EQ(t.cursorVisible(), keys == c.stayKeys);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    AllVariants, AfterResult,
    testing::Values(PromptCase{Language::English, PromptVariant::MainMenu, 26, "Do you want to stay (H)ere  ",
                               "or return to the (M)ain menu", "hH", "mM", "bsu"},
                    PromptCase{Language::English, PromptVariant::Submenu, 27, "Do you want to stay (H)ere",
                               "or return to the (S)ubmenu", "hH", "sS", "bmu"},
                    PromptCase{Language::Danish, PromptVariant::MainMenu, 27, "Vil du (B)live her eller",
                               "gå til (H)ovedmenu      ", "bB", "hH", "msu"},
                    PromptCase{Language::Danish, PromptVariant::Submenu, 27, "Vil du (B)live her eller",
                               "gå til (U)ndermenu      ", "bB", "uU", "hms"}));

TEST(GraphicPrompt, QuestionShadowAndLanguageKeys) {
  struct Case {
    Language language;
    std::string question, ignored, yes;
    int lowerBlock;
  };
  for (const Case& c : {Case{Language::English, "Graphic (Y/N)?", "jJ", "y", 48},
                        Case{Language::Danish, "Grafik (J/N)?", "yY", "j", 47}}) {
    std::optional<bool> answer;
    ScreenTest t(
        [&](Program& p) {
          p.console.TextBackground(Blue);
          p.console.ClrScr();
          answer = GraphicPrompt(p);
          answer = answer.value() && !GraphicPrompt(p);
        },
        c.language);
    const int length = static_cast<int>(c.question.size());
    EXPECT_EQ(t.text(34, 23, length), c.question);
    EXPECT_EQ(t.fg(34, 23), Yellow);
    EXPECT_EQ(t.bg(34, 23), Cyan);
    std::string upperBlocks;
    for (int i = 0; i < length; ++i) upperBlocks += "▀";
    EXPECT_EQ(t.text(35, 24, length), upperBlocks);
    EXPECT_EQ(t.text(c.lowerBlock, 23, 1), "▄");
    EXPECT_EQ(t.fg(c.lowerBlock, 23), Black);
    EXPECT_EQ(t.bg(c.lowerBlock, 23), Blue);
    t.keys(c.ignored + "<enter>");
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
        after.push_back(p.console.ReadKey());
      },
      Language::Danish);
  ASSERT_TRUE(t.backend().pictureShown());
  const Picture picture = t.backend().picture();
  int lightBlue = 0, outside = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      if (picture.at(x, y) == Blue) continue;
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
