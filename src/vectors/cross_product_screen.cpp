// The vector (cross) product of two space vectors.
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

// Texts of the screen in one language. The views point at string literals, which last for the
// whole run.
struct CrossProductTexts {
  std::string_view title, description1, description2, vector1, vector2;
  std::string_view resultLabels[3];
};

// Within a language the three result labels are padded to equal length, 21 characters in English
// and 20 in Danish, so the values start in the same column. The caption stands on the middle row.
constexpr CrossProductTexts kCrossProductTexts[2] = {
    {.title = "VECTOR PRODUCT",
     .description1 = "Calculates the vector product (x-product) for two vectors. The vector",
     .description2 = "product is the normal vector for the plane stretched between the two vectors.",
     .vector1 = "Vector 1:",
     .vector2 = "Vector 2:",
     .resultLabels = {"                 X = ", "Vector product:  Y = ", "                 Z = "}},
    {.title = "VEKTORPRODUKT",
     .description1 = "Udregner vektorproduktet (krydsprodukt) for to vektorer.",
     .description2 = "Vektorproduktet er normalvektor til det plan der udspændes af de to vektorer.",
     .vector1 = "Vektor 1:",
     .vector2 = "Vektor 2:",
     .resultLabels = {"                X = ", "Vektorprodukt:  Y = ", "                Z = "}},
};

}  // namespace

void RunCrossProduct(Program& program) {
  // Declared outside the loop, so a single scope object spans all passes and ends when the
  // function returns.
  const HelpTopicScope help(program, topic::kSpaceVectorProduct);
  const CrossProductTexts& t = TextsFor(program, kCrossProductTexts);
  // An initializer list whose backing array lives as long as this variable, so both the row
  // calculation and the repeated frame drawing can use it.
  const auto description = {t.description1, t.description2};
  const int top = FirstInputRow(description);
  do {
    CalculatorFrame(program.console, t.title, description);
    const auto [a, b] = AskSpaceVectorPair(program, top, t.vector1, t.vector2);

    // The order of the operands matters: swapping the vectors flips the sign of the product.
    const Vec3 c = CrossProduct(a, b);
    WriteVectorResult(program, top + 10, t.resultLabels, c);
    OfferSpaceDrawing(program, {{a, Yellow}, {b, Yellow}, {c, LightCyan}});
  } while (AfterResultPrompt(program, PromptVariant::Submenu));
}

}  // namespace zyrak
