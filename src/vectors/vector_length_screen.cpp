// The length of a space vector.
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

struct VectorLengthTexts {
  std::string_view title, description, lengthLabel;
};

// Both descriptions are single lines of fewer than 80 characters, which is why the screen can use
// the fixed input row 7 without asking FirstInputRow.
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
  const HelpTopicScope help(program, topic::kSpaceLength);
  const VectorLengthTexts& t = TextsFor(program, kVectorLengthTexts);
  do {
    CalculatorFrame(program.console, t.title, {t.description});
    // The coordinates take rows 7 to 9; row 10 stays free above the result on row 11.
    const Vec3 v = AskSpaceVector(program, 7, kLengthPrompts);
    // There is no error branch, since a length exists for every vector: (2, 3, 6) gives the root
    // of 4 + 9 + 36 = 49, which is 7, and the zero vector gives 0.
    WriteResult(program, 11, t.lengthLabel, VectorLength(v), kVectorNotation);
  } while (AfterResultPrompt(program, PromptVariant::Submenu));
}

}  // namespace zyrak
