// The projection of one space vector onto another.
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

struct SpaceProjectionTexts {
  std::string_view title, description1, description2, projected, onto;
  std::string_view resultLabels[3];
};

// In both languages the three result labels are 17 characters long, so the numbers behind them
// start in the same column.
constexpr SpaceProjectionTexts kSpaceProjectionTexts[2] = {
    {.title = "PROJECTION OF A VECTOR ON A VECTOR IN 3D",
     .description1 = "Calculates the projection of a vector onto another vector in 3D,",
     .description2 = "using the two vectors co-ordinates.",
     .projected = "Vector to be projected:",
     .onto = "Vector to be projected onto:",
     .resultLabels = {"             X = ", "Projection:  Y = ", "             Z = "}},
    {.title = "PROJEKTION AF VEKTOR PÅ VEKTOR I RUMMET",
     .description1 = "Udregner projektion af en vektor på en anden i rummet,",
     .description2 = "ud fra de to vektorers koordinater.",
     .projected = "Vektor der skal projiceres:",
     .onto = "Vektor der skal projiceres på:",
     .resultLabels = {"             X = ", "Projektion:  Y = ", "             Z = "}},
};

}  // namespace

void RunSpaceProjection(Program& program) {
  const HelpTopicScope help(program, topic::kSpaceProjectionOnVector);
  const SpaceProjectionTexts& t = TextsFor(program, kSpaceProjectionTexts);
  const auto description = {t.description1, t.description2};
  const int top = FirstInputRow(description);
  do {
    CalculatorFrame(program.console, t.title, description);
    const auto [a, b] = AskSpaceVectorPair(program, top, t.projected, t.onto);
    // The row of the second vector's Z: its heading is on top + 5 and its coordinates start on top
    // + 6. The two description lines make top 8, so this is row 16, the results take rows 18 to 20
    // and the error row 19.
    const int last = top + 8;

    // For a = (2, 3, 4) and b = (0, 0, 2) the factor is 8 / 4 = 2 and the projection (0, 0, 4).
    const std::optional<Vec3> p = SpaceProjection(a, b);
    if (!p) {
      WriteZeroVectorError(program, last + 3);
      // In a do-while loop, continue goes to the condition, so the prompt after the result still
      // comes; just the result and the drawing are skipped.
      continue;
    }
    WriteVectorResult(program, last + 2, t.resultLabels, *p);
    OfferSpaceDrawing(program, {{a, Yellow}, {b, Yellow}, {*p, LightCyan}});
  } while (AfterResultPrompt(program, PromptVariant::Submenu));
}

}  // namespace zyrak
