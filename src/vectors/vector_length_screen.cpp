// The length of a space vector.
#include <string_view>

#include "input/prompts.h"
#include "vectors/space_vector.h"
#include "vectors/space_vector_screens.h"
#include "vectors/vector_screen_parts.h"

namespace zyrak {
namespace {

constexpr int kTopic = 24;

struct VectorLengthTexts {
  std::string_view title, description, lengthLabel;
};

constexpr VectorLengthTexts kVectorLengthTexts[2] = {
    {.title = "LENGTH OF 3D VECTOR",
     .description = "Calculates the length of a 3D vector using the vector's co-ordinates.",
     .lengthLabel = "Length: "},
    {.title = "LÆNGDE AF VEKTOR I RUMMET",
     .description = "Udregner længden af en 3D vektor ud fra vektorens koordinater.",
     .lengthLabel = "Længde: "},
};

// This screen has no block heading, and its prompts no leading space.
constexpr std::string_view kLengthPrompts[3] = {"X = ", "Y = ", "Z = "};

}  // namespace

void RunVectorLength(Program& program) {
  const VectorLengthTexts& t = TextsFor(program, kVectorLengthTexts);
  do {
    DrawVectorScreenFrame(program, t.title, {t.description});
    const Vec3 v = AskSpaceVector(program, 7, kLengthPrompts, kTopic);
    WriteResultRow(program, 11, t.lengthLabel, VectorLength(v));
  } while (AfterResultPrompt(program, PromptVariant::Submenu));
}

}  // namespace zyrak
