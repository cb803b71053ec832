// The angle between two plane vectors.
#include <cmath>
#include <optional>
#include <string_view>

#include "input/help_topics.h"
#include "input/prompts.h"
#include "input/screen_lines.h"
#include "shell/screen_frame.h"
#include "vectors/plane_vector.h"
#include "vectors/plane_vector_screens.h"
#include "vectors/vector_screen_parts.h"

namespace zyrak {
namespace {

// One language's texts, with the two headings in the order the vectors are asked for.
struct PlaneAngleTexts {
  std::string_view title, description, vector1, vector2, angleLabel;
};

constexpr PlaneAngleTexts kPlaneAngleTexts[2] = {
    {.title = "ANGLE BETWEEN VECTORS IN THE PLANE",
     .description = "Calculates the angle between two vectors using the vector's co-ordinates.",
     .vector1 = "Vector 1:",
     .vector2 = "Vector 2:",
     .angleLabel = "Angle: "},
    {.title = "VINKEL MELLEM TO VEKTORER I PLANEN",
     .description = "Udregner vinklen mellem to vektorer ud fra vektorernes koordinater.",
     .vector1 = "Vektor 1:",
     .vector2 = "Vektor 2:",
     .angleLabel = "Vinkel: "},
};

}  // namespace

void RunPlaneAngle(Program& program) {
  // Lives until the function returns, through all passes and the prompts between them.
  const HelpTopicScope help(program, topic::kPlaneAngle);
  const PlaneAngleTexts& t = TextsFor(program, kPlaneAngleTexts);
  do {
    CalculatorFrame(program.console, t.title, {t.description});
    const auto [a, b] = AskPlaneVectorPair(program, 7, t.vector1, t.vector2);

    // Empty when either vector is (0,0), since a zero vector has no direction to measure an angle
    // from.
    const std::optional<double> angle = PlaneAngle(a, b);
    if (!angle) {
      WriteZeroVectorError(program, 16);
      // In a do-while loop, continue jumps to the condition, so the user still gets the closing
      // prompt after the error; only the result and the drawing are skipped.
      continue;
    }
    WriteResult(program, 15, t.angleLabel, *angle, kVectorNotation);
    // Added straight after the number, so nothing may move the cursor between the two writes. A
    // NaN gets no degree sign; an infinite coordinate can cause one, as infinity divided by
    // infinity in the cosine.
    if (std::isfinite(*angle)) program.console.Write("°");
    OfferPlaneDrawing(program, {{a, Yellow}, {b, Yellow}});
  } while (AfterResultPrompt(program, PromptVariant::Submenu));
}

}  // namespace zyrak
