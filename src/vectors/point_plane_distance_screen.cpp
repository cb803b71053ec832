// The distance from a point to a plane aX + bY + cZ + d = 0.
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

// One language's texts. The prompts for the coefficients are kept apart, because they read the
// same in both languages.
struct PointPlaneDistanceTexts {
  std::string_view title, description, point, plane, distanceLabel;
};

// The plane's equation is part of the heading, so the user can see which side d belongs on: the
// plane Z = 5 is entered as 0, 0, 1, -5.
constexpr PointPlaneDistanceTexts kPointPlaneDistanceTexts[2] = {
    {.title = "DISTANCE FROM POINT TO PLANE",
     .description = "Calculates the distance from the point which is perpendical to the plane.",
     .point = "Point:",
     .plane = "Plane: aX + bY + cZ + d = 0",
     .distanceLabel = "Distance: "},
    {.title = "AFSTAND FRA PUNKT TIL PLAN",
     .description = "Udregner den afstand fra punktet som står vinkelret på planen.",
     .point = "Punkt:",
     .plane = "Plan: aX + bY + cZ + d = 0",
     .distanceLabel = "Afstand: "},
};

// Indexed in the order a, b, c, d, matching the assignments in the loop below.
constexpr std::string_view kPlanePrompts[4] = {" a = ", " b = ", " c = ", " d = "};

}  // namespace

void RunPointPlaneDistance(Program& program) {
  const PointPlaneDistanceTexts& t = TextsFor(program, kPointPlaneDistanceTexts);
  const HelpTopicScope help(program, topic::kSpacePointToPlane);
  do {
    CalculatorFrame(program.console, t.title, {t.description});
    // The rows are fixed: point heading on 7, its coordinates from 8, plane heading on 12,
    // coefficients on 13 to 16, result on 18. Moving one block means checking the ones after it.
    WriteBlockHeading(program.console, 7, t.point);
    const Vec3 point = AskSpaceVector(program, 8, kPointPrompts);
    WriteBlockHeading(program.console, 12, t.plane);
    Plane plane;
    // Separate statements fix the order of the questions; as arguments of one function call they
    // could be asked in any order.
    plane.a = AskCoordinate(program, 13, kPlanePrompts[0]);
    plane.b = AskCoordinate(program, 14, kPlanePrompts[1]);
    plane.c = AskCoordinate(program, 15, kPlanePrompts[2]);
    plane.d = AskCoordinate(program, 16, kPlanePrompts[3]);

    const std::optional<double> distance = PointPlaneDistance(point, plane);
    if (distance) {
      WriteResult(program, 18, t.distanceLabel, *distance, kVectorNotation);
    } else {
      // With a, b and c all 0 the equation has no normal vector and describes no plane.
      WriteZeroVectorError(program, 19);
    }
  } while (AfterResultPrompt(program, PromptVariant::Submenu));
}

}  // namespace zyrak
