// What the vector calculator screens have in common beyond the calculator
// frame and the screen lines: where the input area starts, the coordinate
// blocks, the results of fixed 1:8, the zero-vector error and the offer of a
// drawing.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "input/screen_lines.h"
#include "shell/program.h"
#include "vectors/vector_drawings.h"

namespace zyrak {

// The notation of the vector results: fixed 1:8.
inline constexpr FixedNotation kVectorNotation{1, 8};

// The first row of the input area: 7, or 8 below a two-line description or
// one that fills all 80 columns of row 4.
int FirstInputRow(std::initializer_list<std::string_view> description);

// The coordinate prompts of the input blocks.
inline constexpr std::string_view kCoordinatePrompts[3] = {" X = ", " Y = ", " Z = "};
inline constexpr std::string_view kPointPrompts[3] = {" x = ", " y = ", " z = "};

// A real read right behind its prompt at the start of `row`.
double AskCoordinate(Program& program, int row, std::string_view prompt);

// A plane vector on rows `row` and `row` + 1, a space vector on `row` to
// `row` + 2, one coordinate a row.
Vec2 AskPlaneVector(Program& program, int row);
Vec3 AskSpaceVector(Program& program, int row, const std::string_view (&prompts)[3]);

// Two vectors in blocks below their headings: the first heading on row
// `top`, the second on `top` + 4 for plane vectors and `top` + 5 for space
// vectors, each vector on the rows right below its heading.
struct PlaneVectorPair {
  Vec2 first, second;
};
struct SpaceVectorPair {
  Vec3 first, second;
};
PlaneVectorPair AskPlaneVectorPair(Program& program, int top, std::string_view heading1,
                                   std::string_view heading2);
SpaceVectorPair AskSpaceVectorPair(Program& program, int top, std::string_view heading1,
                                   std::string_view heading2,
                                   const std::string_view (&prompts)[3] = kCoordinatePrompts);

// A space vector's X, Y and Z on rows `row` to `row` + 2, each as WriteResult
// in fixed 1:8.
void WriteVectorResult(Program& program, int row, const std::string_view (&labels)[3], Vec3 v);

// The zero-vector error in LightRed on `row` from the language's column.
void WriteZeroVectorError(Program& program, int row);

// The graphic question and, on yes, the drawing with the whole text screen
// kept around it. Vectors that are not finite cannot be drawn: then nothing
// is offered.
void OfferPlaneDrawing(Program& program, const std::vector<PlotVector>& vectors);
void OfferSpaceDrawing(Program& program, const std::vector<SceneVector>& vectors);

}  // namespace zyrak
