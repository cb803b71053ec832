// The signed area of the parallelogram two plane vectors span.
#include <cmath>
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

// One language's texts; TextsFor hands out a reference to the table entry, without copying.
struct ParallelogramAreaTexts {
  std::string_view title, description, vector1, vector2, areaLabel;
};

// Designated initializers must follow the order of the members, so reordering the struct means
// reordering both entries.
constexpr ParallelogramAreaTexts kParallelogramAreaTexts[2] = {
    {.title = "AREA OF PARALLELOGRAM",
     .description = "Area of a parallelogram strecthed between two vectors.",
     .vector1 = "Vector 1:",
     .vector2 = "Vector 2:",
     .areaLabel = "Area: "},
    {.title = "AREAL AF PARALLELOGRAM",
     .description = "Areal af parallelogram udspændt af to vektorer (=determinant for vektorerne).",
     .vector1 = "Vektor 1:",
     .vector2 = "Vektor 2:",
     .areaLabel = "Areal: "},
};

}  // namespace

void RunParallelogramArea(Program& program) {
  const HelpTopicScope help(program, topic::kPlaneParallelogramArea);
  const ParallelogramAreaTexts& t = TextsFor(program, kParallelogramAreaTexts);
  // Each pass redraws the frame and asks for new vectors; the language's texts were picked once,
  // before the loop.
  do {
    CalculatorFrame(program.console, t.title, {t.description});
    const auto [a, b] = AskPlaneVectorPair(program, 7, t.vector1, t.vector2);

    // The result is signed: (2,0) and (0,3) give 6, but entered the other way round they give -6.
    const double area = ParallelogramArea(a, b);
    WriteResult(program, 15, t.areaLabel, area, kVectorNotation);
    // The area can leave the range of a double although the coordinates do not: (1E200,0) and
    // (0,1E200) give 1E400, which becomes infinite. The result is still written, but no drawing is
    // offered.
    if (std::isfinite(area)) OfferPlaneDrawing(program, {{a, Yellow}, {b, Yellow}});
  } while (AfterResultPrompt(program, PromptVariant::Submenu));
}

}  // namespace zyrak
