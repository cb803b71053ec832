// The projection of a space vector onto a plane given by its normal vector.
#include <optional>
#include <string_view>

#include "input/help_topics.h"
#include "input/prompts.h"
#include "input/screen_lines.h"
#include "shell/screen_frame.h"
#include "vectors/space_vector.h"
#include "vectors/space_vector_screens.h"
#include "vectors/vector_screen_parts.h"

namespace zyrak {
namespace {

// One language's texts; the three result labels are for X, Y and Z in that order.
struct ProjectionOntoPlaneTexts {
  std::string_view title, description, vector, normal;
  std::string_view resultLabels[3];
};

// The English description fills all 80 columns, so in English the input
// area starts one row lower.
constexpr ProjectionOntoPlaneTexts kProjectionOntoPlaneTexts[2] = {
    {.title = "PROJECTION OF A VECTOR ONTO A PLANE",
     .description = "Calculates the projection of a vector on a plane using the planes normal vector.",
     .vector = "Vector:",
     .normal = "Normal vector to the plane:",
     .resultLabels = {"             X = ", "Projection:  Y = ", "             Z = "}},
    {.title = "PROJEKTION AF VEKTOR PÅ PLAN",
     .description = "Udregner projektion af en vektor på en plan ud fra vha. planens normalvektor.",
     .vector = "Vektor:",
     .normal = "Normalvektor for planen:",
     .resultLabels = {"             X = ", "Projektion:  Y = ", "             Z = "}},
};

}  // namespace

void RunProjectionOntoPlane(Program& program) {
  // Held for the whole function, so it covers the passes and the prompts between them.
  const HelpTopicScope help(program, topic::kSpaceProjectionOnPlane);
  const ProjectionOntoPlaneTexts& t = TextsFor(program, kProjectionOntoPlaneTexts);
  // Depends on the description in the chosen language, so the rows below are counted from top
  // instead of being fixed numbers.
  const int top = FirstInputRow({t.description});
  do {
    CalculatorFrame(program.console, t.title, {t.description});
    // The first vector is the one projected, the second the plane's normal; the order of the two
    // headings must match.
    const auto [v, n] = AskSpaceVectorPair(program, top, t.vector, t.normal);
    // Base row for the output: with top at 7 it is 15, which puts the result at 17 and the error
    // message at 18.
    const int last = top + 8;

    const std::optional<Vec3> p = ProjectionOntoPlane(v, n);
    if (!p) {
      WriteZeroVectorError(program, last + 3);
      // Skips the result and the drawing but still evaluates the loop condition, so the user is
      // asked what to do next. Below this point p holds a value.
      continue;
    }
    WriteVectorResult(program, last + 2, t.resultLabels, *p);
    // Shows the vector and its projection; the normal is left out of the drawing.
    OfferSpaceDrawing(program, {{v, Yellow}, {*p, LightCyan}});
  } while (AfterResultPrompt(program, PromptVariant::Submenu));
}

}  // namespace zyrak
