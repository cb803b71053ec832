// The pieces every vector calculator screen is made of: the frame of a pass,
// the input blocks, the result rows, the zero-vector error and the offer of
// a drawing.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "shell/program.h"
#include "vectors/vector_drawings.h"

namespace zyrak {

// The start of a pass: cursor shown, Blue screen cleared, the title box and
// the description in Yellow from row 4 (one line or two).
void DrawVectorScreenFrame(Program& program, std::string_view title,
                           std::initializer_list<std::string_view> description);

// The first row of the input area: 7, or 8 below a two-line description or
// one that fills all 80 columns of row 4.
int FirstInputRow(std::initializer_list<std::string_view> description);

// A block heading in LightCyan at the start of `row`.
void WriteBlockHeading(Program& program, int row, std::string_view heading);

// The prompt in LightGray at the start of `row`, then a real typed in
// LightGreen right behind it.
double AskCoordinate(Program& program, int row, std::string_view prompt, int topic);

// The coordinate prompts of the input blocks.
inline constexpr std::string_view kCoordinatePrompts[3] = {" X = ", " Y = ", " Z = "};
inline constexpr std::string_view kPointPrompts[3] = {" x = ", " y = ", " z = "};

// A plane vector on rows `row` and `row` + 1, a space vector on `row` to
// `row` + 2, one coordinate a row.
Vec2 AskPlaneVector(Program& program, int row, int topic);
Vec3 AskSpaceVector(Program& program, int row, const std::string_view (&prompts)[3], int topic);

// A result row: the label in LightGray and the value fixed 1:8 in LightGreen,
// followed by `unit`.
void WriteResultRow(Program& program, int row, std::string_view label, double value,
                    std::string_view unit = {});

// A space vector's X, Y and Z on rows `row` to `row` + 2.
void WriteVectorResult(Program& program, int row, const std::string_view (&labels)[3], Vec3 v);

// The zero-vector error in LightRed on `row` from the language's column.
void WriteZeroVectorError(Program& program, int row);

// The graphic question and, on yes, the drawing with the whole text screen
// kept around it. Vectors that are not finite cannot be drawn: then nothing
// is offered.
void OfferPlaneDrawing(Program& program, const std::vector<PlotVector>& vectors);
void OfferSpaceDrawing(Program& program, const std::vector<SceneVector>& vectors);

}  // namespace zyrak
