/*
 * Lays out the input blocks, results and errors of the vector screens and runs the step from a
 * result to its picture. Callers pass a top row, and the headings and coordinates are placed
 * relative to it. The two drawing offers share one template that differs only in the vector type
 * and in the hook, which is taken from the program's VectorDrawings state.
 */
#include "vectors/vector_screen_parts.h"

#include <cmath>

#include "input/prompts.h"
#include "platform/cp865.h"
#include "shell/window.h"

namespace zyrak {
namespace {

// The start column goes with the message because the lengths differ: 33 characters from column 24
// in English, 29 from column 25 in Danish.
struct ZeroVectorTexts {
  std::string_view message;
  int column;
};

constexpr ZeroVectorTexts kZeroVectorTexts[2] = {
    {.message = "Error: Division with zero vector.", .column = 24},
    {.message = "Fejl: Division med nulvektor.", .column = 25},
};

// The two overloads let OfferDrawing check plane and space vectors with the same call; one
// infinite or NaN coordinate is enough to fail.
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

template <class Item, class Hook>
void OfferDrawing(Program& program, const std::vector<Item>& items, const Hook& hook) {
  // This check comes before the question, so the user is not asked about a picture that cannot be
  // drawn. One vector that is not finite withdraws the whole offer.
  for (const Item& item : items)
    if (!Finite(item.vector)) return;
  if (!GraphicPrompt(program)) return;
  PopupWindow whole(program.console);
  whole.SetWindowBounds(1, 1, kScreenColumns, kScreenRows);
  whole.SaveWindowArea();
  // Calling an empty std::function throws, so an unconnected hook is passed over. The save before
  // and the restore after bracket the hook, because the picture takes the place of the text
  // screen.
  if (hook) hook(program, items);
  whole.RestoreWindowArea();
}

}  // namespace

int FirstInputRow(std::initializer_list<std::string_view> description) {
  // The width is counted after conversion to the one-byte code page, because in UTF-8 a letter
  // such as æ takes two bytes: 79 columns with one æ would already count as 80. The size test
  // comes first, so an empty list is not dereferenced and gives row 7.
  const bool fillsRow = description.size() == 1 && Utf8ToCp865(*description.begin()).size() >= kScreenColumns;
  return description.size() > 1 || fillsRow ? 8 : 7;
}

double AskCoordinate(Program& program, int row, std::string_view prompt) {
  return AskReal(program, {.row = row}, prompt);
}

Vec2 AskPlaneVector(Program& program, int row) {
  const double x = AskCoordinate(program, row, kCoordinatePrompts[0]);
  const double y = AskCoordinate(program, row + 1, kCoordinatePrompts[1]);
  return {x, y};
}

Vec3 AskSpaceVector(Program& program, int row, const std::string_view (&prompts)[3]) {
  const double x = AskCoordinate(program, row, prompts[0]);
  const double y = AskCoordinate(program, row + 1, prompts[1]);
  const double z = AskCoordinate(program, row + 2, prompts[2]);
  return {x, y, z};
}

PlaneVectorPair AskPlaneVectorPair(Program& program, int top, std::string_view heading1,
                                   std::string_view heading2) {
  WriteBlockHeading(program.console, top, heading1);
  const Vec2 first = AskPlaneVector(program, top + 1);
  WriteBlockHeading(program.console, top + 4, heading2);
  const Vec2 second = AskPlaneVector(program, top + 5);
  return {first, second};
}

// With top 7 the headings stand on rows 7 and 12 and the coordinates on 8 to 10 and 13 to 15,
// leaving row 11 free. Callers that place results below count on top + 8 being the last row used.
SpaceVectorPair AskSpaceVectorPair(Program& program, int top, std::string_view heading1,
                                   std::string_view heading2, const std::string_view (&prompts)[3]) {
  WriteBlockHeading(program.console, top, heading1);
  const Vec3 first = AskSpaceVector(program, top + 1, prompts);
  WriteBlockHeading(program.console, top + 5, heading2);
  const Vec3 second = AskSpaceVector(program, top + 6, prompts);
  return {first, second};
}

void WriteVectorResult(Program& program, int row, const std::string_view (&labels)[3], Vec3 v) {
  WriteResult(program, row, labels[0], v.x, kVectorNotation);
  WriteResult(program, row + 1, labels[1], v.y, kVectorNotation);
  WriteResult(program, row + 2, labels[2], v.z, kVectorNotation);
}

void WriteZeroVectorError(Program& program, int row) {
  const ZeroVectorTexts& t = TextsFor(program, kZeroVectorTexts);
  Console& console = program.console;
  console.GotoXY(t.column, row);
  console.TextColor(LightRed);
  console.Write(t.message);
}

void OfferPlaneDrawing(Program& program, const std::vector<PlotVector>& vectors) {
  OfferDrawing(program, vectors, program.State<VectorDrawings>().plane);
}

void OfferSpaceDrawing(Program& program, const std::vector<SceneVector>& vectors) {
  OfferDrawing(program, vectors, program.State<VectorDrawings>().space);
}

}  // namespace zyrak
