// The wire frame drawn as symbol art: in every cell its lines reach, the
// colour drawn last there wins (the vectors over the axes they start from,
// the result over the vectors), so the axes keep their colour in every cell
// no vector crosses.
#include <gtest/gtest.h>

#include <string>

#include "graphics/scene3d.h"
#include "platform/terminal/symbol_art.h"

namespace zyrak {
namespace {

constexpr uint8_t kYellow = 14, kLightCyan = 11;

// The frame of the projection of (1, 2, 3) onto (4, 0, 1), turned; with
// more vectors, more Yellow than White in the picture.
FrameBuffer ProjectionFrame(int turnsRight, int turnsUp, int moreVectors) {
  Scene3D scene;
  OpenScene(scene);
  AddSceneVector(1, 2, 3, kYellow, scene);
  AddSceneVector(4, 0, 1, kYellow, scene);
  for (int i = 0; i < moreVectors; ++i) AddSceneVector(4 - i, 2 + i % 3, -3 + i, kYellow, scene);
  AddSceneVector(28.0 / 17, 0, 7.0 / 17, kLightCyan, scene);
  FitScene(scene);
  for (int i = 0; i < turnsRight; ++i) RotateAboutY(5, scene);
  for (int i = 0; i < turnsUp; ++i) RotateAboutX(5, scene);
  FrameBuffer frame;
  frame.Clear();
  DrawScene(frame, scene);
  return frame;
}

TEST(WireFrameSymbols, EachCellShowsTheColourDrawnLastInIt) {
  struct Case {
    int turnsRight, turnsUp, moreVectors, columns, rows;
  };
  const Case cases[] = {{0, 0, 0, 80, 25},  {6, 0, 0, 80, 25}, {3, 4, 0, 80, 25}, {6, 0, 0, 40, 12},
                        {0, 0, 0, 160, 50}, {0, 0, 8, 80, 25}, {5, 3, 8, 80, 25}};
  for (const Case& c : cases) {
    const FrameBuffer frame = ProjectionFrame(c.turnsRight, c.turnsUp, c.moreVectors);
    const Picture& p = frame.picture();
    const SymbolArt art = DrawSymbolArt(p, c.columns, c.rows);
    const std::string name = std::to_string(c.turnsRight) + " right, " + std::to_string(c.turnsUp) + " up, " +
                             std::to_string(c.moreVectors) + " more, in " + std::to_string(c.columns) + "x" +
                             std::to_string(c.rows);
    int axisCells = 0;
    for (int row = 0; row < c.rows; ++row)
      for (int column = 0; column < c.columns; ++column) {
        // The latest drawn of the line colours among the cell's pixels.
        int latest = -1;
        for (int y = row * p.height / c.rows; y < (row + 1) * p.height / c.rows; ++y)
          for (int x = column * p.width / c.columns; x < (column + 1) * p.width / c.columns; ++x) {
            const int colour = p.at(x, y);
            if (colour != 0 && (latest < 0 || p.drawOrder[colour] > p.drawOrder[latest])) latest = colour;
          }
        const SymbolCell& cell = art.at(column, row);
        if (latest < 0) {
          EXPECT_EQ(cell.kind, SymbolKind::kBlank) << name << " at " << column << "," << row;
          continue;
        }
        EXPECT_EQ(cell.kind, SymbolKind::kBraille) << name << " at " << column << "," << row;
        EXPECT_EQ(cell.foreground, latest) << name << " at " << column << "," << row;
        axisCells += latest == 15;
      }
    EXPECT_GT(axisCells, c.columns / 8) << name;
  }
}

}  // namespace
}  // namespace zyrak
