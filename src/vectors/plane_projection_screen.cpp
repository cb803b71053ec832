// The projection of one plane vector onto another.
#include <optional>
#include <string_view>

#include "input/prompts.h"
#include "vectors/plane_vector.h"
#include "vectors/plane_vector_screens.h"
#include "vectors/vector_screen_parts.h"

namespace zyrak {
namespace {

constexpr int kTopic = 22;

struct PlaneProjectionTexts {
  std::string_view title, description, projected, onto, xLabel, yLabel;
};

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
  const PlaneProjectionTexts& t = TextsFor(program, kPlaneProjectionTexts);
  do {
    DrawVectorScreenFrame(program, t.title, {t.description});
    WriteBlockHeading(program, 7, t.projected);
    const Vec2 a = AskPlaneVector(program, 8, kTopic);
    WriteBlockHeading(program, 11, t.onto);
    const Vec2 b = AskPlaneVector(program, 12, kTopic);

    const std::optional<Vec2> p = PlaneProjection(a, b);
    if (!p) {
      WriteZeroVectorError(program, 16);
      continue;
    }
    WriteResultRow(program, 15, t.xLabel, p->x);
    WriteResultRow(program, 16, t.yLabel, p->y);
    OfferPlaneDrawing(program, {{a, Yellow}, {b, Yellow}, {*p, LightCyan}});
  } while (AfterResultPrompt(program, PromptVariant::Submenu));
}

}  // namespace zyrak
