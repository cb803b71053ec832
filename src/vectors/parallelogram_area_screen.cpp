// The signed area of the parallelogram two plane vectors span.
#include <string_view>

#include "input/prompts.h"
#include "vectors/plane_vector.h"
#include "vectors/plane_vector_screens.h"
#include "vectors/vector_screen_parts.h"

namespace zyrak {
namespace {

constexpr int kTopic = 23;

struct ParallelogramAreaTexts {
  std::string_view title, description, vector1, vector2, areaLabel;
};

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
  const ParallelogramAreaTexts& t = TextsFor(program, kParallelogramAreaTexts);
  do {
    DrawVectorScreenFrame(program, t.title, {t.description});
    WriteBlockHeading(program, 7, t.vector1);
    const Vec2 a = AskPlaneVector(program, 8, kTopic);
    WriteBlockHeading(program, 11, t.vector2);
    const Vec2 b = AskPlaneVector(program, 12, kTopic);

    WriteResultRow(program, 15, t.areaLabel, ParallelogramArea(a, b));
    OfferPlaneDrawing(program, {{a, Yellow}, {b, Yellow}});
  } while (AfterResultPrompt(program, PromptVariant::Submenu));
}

}  // namespace zyrak
