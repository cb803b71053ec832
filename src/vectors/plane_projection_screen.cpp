// The projection of one plane vector onto another.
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

// The roles of the two vectors differ here, so each has its own heading instead of a number.
struct PlaneProjectionTexts {
  std::string_view title, description, projected, onto, xLabel, yLabel;
};

// Both result labels are 17 characters long in either language, which lines up the X and Y values.
constexpr PlaneProjectionTexts kPlaneProjectionTexts[2] = {
    {.title = "PROJECTION IN THE PLANE",
     .description = "Calculates the projection of one vector onto another.",
     .projected = "Vector to project:",
     .onto = "Vector to project onto:",
     .xLabel = "Projection:  X = ",
     .yLabel = "             Y = "},
    {.title = "PROJEKTION I PLANEN",
     .description = "Udregner projektionen af en egentlig vektor på anden egentlig vektor.",
     .projected = "Vektor der skal projiceres:",
     .onto = "Vektor der skal projiceres på:",
     .xLabel = "Projektion:  X = ",
     .yLabel = "             Y = "},
};

}  // namespace

void RunPlaneProjection(Program& program) {
  const HelpTopicScope help(program, topic::kPlaneProjection);
  const PlaneProjectionTexts& t = TextsFor(program, kPlaneProjectionTexts);
  do {
    CalculatorFrame(program.console, t.title, {t.description});
    // The first answer is the vector being projected and the second the one it is projected onto;
    // exchanging them changes the result.
    const auto [a, b] = AskPlaneVectorPair(program, 7, t.projected, t.onto);

    // Only a zero b gives no result; a zero a simply projects to (0,0). For a = (3,4) and b =
    // (2,0) the factor is 6 / 4 = 1.5, and the projection is (3,0).
    const std::optional<Vec2> p = PlaneProjection(a, b);
    if (!p) {
      WriteZeroVectorError(program, 16);
      // Goes on to the loop condition, so the closing prompt still appears and p is not read while
      // empty.
      continue;
    }
    WriteResult(program, 15, t.xLabel, p->x, kVectorNotation);
    WriteResult(program, 16, t.yLabel, p->y, kVectorNotation);
    // The projection's own colour sets it apart from the two vectors entered.
    OfferPlaneDrawing(program, {{a, Yellow}, {b, Yellow}, {*p, LightCyan}});
  } while (AfterResultPrompt(program, PromptVariant::Submenu));
}

}  // namespace zyrak
