/*
 * Runs the screens of all seven figures with one routine driven by a table. Each row of
 * kFigureLayouts names a figure's help topic, its prompts, its results and where they stand;
 * RunAreaFigure asks for the inputs in order, passes them as an array to each compute function and
 * prints what comes back. Texts are named by member pointers into AreaTexts, so one layout serves
 * both languages. A new figure needs matching additions to AreaFigure, the titles, the layouts and
 * kFigures.
 */
#include "calc/area_volume_screen.h"

#include <string_view>

#include "calc/area_volume.h"
#include "calc/calc_screen.h"
#include "input/help_topics.h"
#include "input/prompts.h"
#include "shell/screen_frame.h"

namespace zyrak {
namespace {

constexpr int kFigures = 7;

// The titles are indexed like kFigureLayouts, so both must keep the order of AreaFigure.
struct AreaTexts {
  std::string_view titles[kFigures];
  std::string_view height, baseline, radius, cylinderBaseRadius, coneBaseRadius, sideA, sideB, sideLine,
      halfAxis1, halfAxis2;
  std::string_view area, circumference, curvedSurface, surface, volume;
};

constexpr AreaTexts kAreaTexts[2] = {
    {.titles = {"PARALLELOGRAM", "CIRCLE", "CYLINDER", "TRAPEZIUM", "SPHERE", "CONE", "ELLIPSE"},
     .height = "State height: ",
     .baseline = "State baseline: ",
     .radius = "State radius: ",
     .cylinderBaseRadius = "State base radius: ",
     .coneBaseRadius = "State base radius: ",
     .sideA = "Lenght of parallel side a: ",
     .sideB = "Lenght of parallel side b: ",
     .sideLine = "State lenght of sideline: ",
     .halfAxis1 = "State 1. half axis: ",
     .halfAxis2 = "State 2. half axis: ",
     .area = "Area: ",
     .circumference = "Circumference: ",
     .curvedSurface = "Curved surface: ",
     .surface = "Surface: ",
     .volume = "Volume: "},
    {.titles = {"PARALLELOGRAM", "CIRKEL", "CYLINDER", "TRAPEZ", "KUGLE", "KEGLE", "ELLIPSE"},
     .height = "Angiv højde: ",
     .baseline = "Angiv grundlinje: ",
     .radius = "Angiv radius: ",
     .cylinderBaseRadius = "Angiv grundfladeradius: ",
     .coneBaseRadius = "Angiv grundfladeradiusradius: ",
     .sideA = "Længde af parallel side a: ",
     .sideB = "Længde af parallel side b: ",
     .sideLine = "Angiv sidelinje: ",
     .halfAxis1 = "Angiv 1. halvakse: ",
     .halfAxis2 = "Angiv 2. halvakse: ",
     .area = "Areal: ",
     .circumference = "Omkreds: ",
     .curvedSurface = "Krumme overflade: ",
     .surface = "Overflade: ",
     .volume = "Rumfang: "},
};

using Text = std::string_view AreaTexts::*;

// The prompt is a member of AreaTexts rather than a text, and is resolved against the chosen
// language when the screen runs.
struct Input {
  Text prompt;
  int row;
};

// The compute functions are lambdas without captures, which convert to plain function pointers and
// let the table be constexpr. They pick inputs by position, so reordering a figure's prompts means
// changing its indexes too.
struct Output {
  Text label;
  int row;
  Extended (*compute)(const double* inputs);  // inputs in the order they are asked for
};

// The counts tell how many slots of the fixed arrays are filled. The rest hold null member
// pointers and must not be read, so a count may never exceed the slots given.
struct Figure {
  int topic;
  int inputCount;
  Input inputs[3];
  int outputCount;
  Output outputs[2];
};

// In the order of AreaFigure.
constexpr Figure kFigureLayouts[kFigures] = {
    {topic::kParallelogram,
     2,
     {{&AreaTexts::height, 5}, {&AreaTexts::baseline, 7}},
     1,
     {{&AreaTexts::area, 9, [](const double* in) { return ParallelogramArea(in[0], in[1]); }}}},
    {topic::kCircle,
     1,
     {{&AreaTexts::radius, 5}},
     2,
     {{&AreaTexts::area, 7, [](const double* in) { return CircleArea(in[0]); }},
      {&AreaTexts::circumference, 8, [](const double* in) { return CircleCircumference(in[0]); }}}},
    {topic::kCylinder,
     2,
     {{&AreaTexts::cylinderBaseRadius, 5}, {&AreaTexts::height, 7}},
     2,
     {{&AreaTexts::curvedSurface, 9, [](const double* in) { return CylinderCurvedSurface(in[0], in[1]); }},
      {&AreaTexts::volume, 11, [](const double* in) { return CylinderVolume(in[0], in[1]); }}}},
    {topic::kTrapezium,
     3,
     {{&AreaTexts::height, 5}, {&AreaTexts::sideA, 7}, {&AreaTexts::sideB, 9}},
     1,
     {{&AreaTexts::area, 11, [](const double* in) { return TrapeziumArea(in[0], in[1], in[2]); }}}},
    {topic::kSphere,
     1,
     {{&AreaTexts::radius, 5}},
     2,
     {{&AreaTexts::surface, 7, [](const double* in) { return SphereSurface(in[0]); }},
      {&AreaTexts::volume, 9, [](const double* in) { return SphereVolume(in[0]); }}}},
    {topic::kCone,
     3,
     {{&AreaTexts::coneBaseRadius, 5}, {&AreaTexts::height, 7}, {&AreaTexts::sideLine, 9}},
     2,
     {{&AreaTexts::curvedSurface, 11, [](const double* in) { return ConeCurvedSurface(in[0], in[2]); }},
      {&AreaTexts::volume, 13, [](const double* in) { return ConeVolume(in[0], in[1]); }}}},
    {topic::kEllipse,
     2,
     {{&AreaTexts::halfAxis1, 5}, {&AreaTexts::halfAxis2, 6}},  // the only figure on consecutive rows
     1,
     {{&AreaTexts::area, 8, [](const double* in) { return EllipseArea(in[0], in[1]); }}}},
};

}  // namespace

void RunAreaFigure(Program& program, AreaFigure figure) {
  // AreaFigure starts at 1 and the tables at 0: kCone is 6 and uses index 5. A value outside the
  // enumeration returns before anything is drawn.
  const int index = static_cast<int>(figure) - 1;
  if (index < 0 || index >= kFigures) return;
  const Figure& layout = kFigureLayouts[index];
  // Held in a local that outlives the loop, so the figure's help topic applies to every pass and
  // ends with the function.
  const HelpTopicScope help(program, layout.topic);
  const AreaTexts& t = TextsFor(program, kAreaTexts);
  Console& console = program.console;
  do {
    CalculatorFrame(console, t.titles[index]);
    // Sized for the largest figure, like Figure::inputs; a fourth input would need both arrays
    // enlarged.
    double inputs[3] = {};
    for (int k = 0; k < layout.inputCount; ++k)
      inputs[k] = AskReal(program, {.row = layout.inputs[k].row}, t.*layout.inputs[k].prompt);
    for (int k = 0; k < layout.outputCount; ++k) {
      const Output& output = layout.outputs[k];
      WriteResult(program, output.row, t.*output.label, output.compute(inputs), kResultNotation);
    }
  } while (AfterResultPrompt(program, PromptVariant::Submenu));
}

}  // namespace zyrak
