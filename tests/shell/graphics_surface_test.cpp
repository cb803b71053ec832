/*
 * Draws lines and text on a GraphicsSurface and checks exactly which pixels changed. The fixture
 * opens a surface and clears it to Blue, so a pixel of another colour counts as drawn, and Drawn
 * gathers those for comparison. The font tests compare whole 8 x 8 cells instead.
 */
#include "shell/graphics_surface.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "shell/colours.h"

namespace zyrak {
namespace {

class GraphicsSurfaceTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(surface.Open(), 0);
    // Open leaves the surface Black, so the background colour has to be set before the clearing
    // that fills the surface with it.
    surface.SetBkColor(Blue);
    surface.ClearDevice();
  }
  int at(int x, int y) const { return surface.picture().at(x, y); }
  // The pixels not in the background colour.
  std::vector<std::pair<int, int>> Drawn() const {
    std::vector<std::pair<int, int>> drawn;
    // Rows are scanned from the top and each from the left, whatever way a line was drawn, so the
    // expected lists are in that order.
    for (int y = 0; y < kSurfaceHeight; ++y)
      for (int x = 0; x < kSurfaceWidth; ++x)
        if (at(x, y) != Blue) drawn.emplace_back(x, y);
    return drawn;
  }

  GraphicsSurface surface;
};

TEST_F(GraphicsSurfaceTest, OpenAndClear) {
  EXPECT_EQ(surface.picture().width, 640);
  EXPECT_EQ(surface.picture().height, 480);
  EXPECT_TRUE(Drawn().empty());  // all Blue
  surface.SetColor(Yellow);
  surface.Line(0, 0, 639, 479);
  surface.ClearDevice();
  EXPECT_TRUE(Drawn().empty());
  // Opening again brings back the defaults: White on a cleared Black surface.
  EXPECT_EQ(surface.Open(), 0);
  EXPECT_EQ(at(320, 240), Black);
  EXPECT_EQ(surface.Color(), White);
}

TEST_F(GraphicsSurfaceTest, LinesIncludeBothEndPoints) {
  surface.SetColor(White);
  surface.Line(10, 20, 15, 20);  // horizontal
  using Points = std::vector<std::pair<int, int>>;
  EXPECT_EQ(Drawn(), (Points{{10, 20}, {11, 20}, {12, 20}, {13, 20}, {14, 20}, {15, 20}}));
  surface.ClearDevice();
  surface.Line(5, 9, 5, 6);  // vertical, drawn upwards
  EXPECT_EQ(Drawn(), (Points{{5, 6}, {5, 7}, {5, 8}, {5, 9}}));
  surface.ClearDevice();
  surface.Line(3, 3, 0, 0);  // diagonal
  EXPECT_EQ(Drawn(), (Points{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
  surface.ClearDevice();
  surface.Line(7, 7, 7, 7);  // a point
  EXPECT_EQ(Drawn(), (Points{{7, 7}}));
  surface.ClearDevice();
  // A shallow line: one pixel a column, the rows stepping in even parts.
  surface.Line(0, 0, 6, 2);
  // The row is x / 3 rounded to the nearest: column 1 gives 0.33 and stays in row 0, column 2
  // gives 0.67 and goes to row 1.
  EXPECT_EQ(Drawn(), (Points{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}}));
}

TEST_F(GraphicsSurfaceTest, LinesUseTheCurrentColour) {
  surface.SetColor(Yellow);
  surface.Line(0, 0, 639, 0);
  surface.SetColor(LightCyan);
  surface.Line(0, 479, 639, 479);
  EXPECT_EQ(at(0, 0), Yellow);
  EXPECT_EQ(at(639, 0), Yellow);
  EXPECT_EQ(at(639, 479), LightCyan);
  EXPECT_EQ(at(320, 240), Blue);
}

TEST_F(GraphicsSurfaceTest, PointsOffTheSurfaceAreLeftOut) {
  surface.SetColor(White);
  surface.Line(-10, 100, 10, 100);
  EXPECT_EQ(Drawn().size(), 11u);  // x 0..10
  EXPECT_EQ(at(0, 100), White);
  surface.ClearDevice();
  // The ends are 4294967295 apart on each axis, more than an int holds, and the line must still
  // cross the surface along x = y, leaving it after row 479.
  surface.Line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);  // through the whole diagonal
  EXPECT_EQ(at(0, 0), White);
  EXPECT_EQ(at(479, 479), White);
  surface.ClearDevice();
  surface.Line(700, 500, 900, 900);
  surface.Line(-5, -5, -1, -100);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(GraphicsSurfaceTest, TextStaysInItsCells) {
  surface.SetColor(LightBlue);
  surface.OutTextXY(100, 50, "H");
  const auto drawn = Drawn();
  ASSERT_FALSE(drawn.empty());
  for (auto [x, y] : drawn) {
    EXPECT_TRUE(x >= 100 && x < 108 && y >= 50 && y < 58) << x << "," << y;
    EXPECT_EQ(at(x, y), LightBlue);
  }
  EXPECT_EQ(at(100, 50), LightBlue);  // H's top left stroke

  surface.ClearDevice();
  surface.OutTextXY(0, 0, "  ");  // spaces draw nothing
  EXPECT_TRUE(Drawn().empty());
  // Each 8 x 8 cell is cut to a quarter: Ø can show only in columns 0 to 3 of rows 476 to 479, æ
  // in columns 636 to 639 of rows 0 to 3.
  surface.OutTextXY(-4, 476, "Ø");  // half off the surface
  surface.OutTextXY(636, -4, "æ");
  for (auto [x, y] : Drawn()) EXPECT_TRUE((x < 4 && y >= 476) || (x >= 636 && y < 4)) << x << "," << y;
}

// The glyph of each character of `text`, drawn one at a time at the origin.
std::vector<uint8_t> Glyph(std::string_view text) {
  // A new surface for each call starts with the defaults, White on Black, so two cells differ only
  // where their glyphs do.
  GraphicsSurface surface;
  surface.Open();
  surface.OutTextXY(0, 0, text);
  std::vector<uint8_t> cell;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) cell.push_back(surface.picture().at(x, y));
  return cell;
}

TEST(GraphicsSurfaceFont, EveryCharacterHasItsOwnGlyph) {
  std::vector<std::string> characters;
  for (char c = 33; c <= 126; ++c) characters.emplace_back(1, c);
  for (const char* danish : {"æ", "ø", "å", "Æ", "Ø", "Å"}) characters.emplace_back(danish);
  const std::vector<uint8_t> blank = Glyph(" ");
  std::vector<std::vector<uint8_t>> glyphs;
  for (const std::string& c : characters) glyphs.push_back(Glyph(c));
  // Each glyph is compared with those before it, so each pair of the 100 characters, 94 ASCII and
  // 6 Danish, is compared once.
  for (size_t i = 0; i < glyphs.size(); ++i) {
    EXPECT_NE(glyphs[i], blank) << characters[i];
    for (size_t j = 0; j < i; ++j) EXPECT_NE(glyphs[i], glyphs[j]) << characters[i] << " " << characters[j];
  }
}

TEST_F(GraphicsSurfaceTest, TextRunsLeftToRightEightPixelsACharacter) {
  surface.SetColor(White);
  surface.OutTextXY(10, 10, "AB");
  for (auto [x, y] : Drawn()) EXPECT_TRUE(x >= 10 && x < 26 && y >= 10 && y < 18) << x << "," << y;
  // The second surface gets the same two colours because the whole cell is compared, background
  // included. B is the second character, so it starts at 10 + 8 = 18.
  GraphicsSurface single;
  single.Open();
  single.SetBkColor(Blue);
  single.ClearDevice();
  single.SetColor(White);
  single.OutTextXY(18, 10, "B");
  for (int y = 10; y < 18; ++y)
    for (int x = 18; x < 26; ++x) EXPECT_EQ(at(x, y), single.picture().at(x, y)) << x << "," << y;
}

}  // namespace
}  // namespace zyrak
