// The perpendicular distance between two lines in space. The points are read
// first; then the input area is blanked and the directions are read in the
// same rows.
#include <optional>
#include <string>
#include <string_view>

#include "input/prompts.h"
#include "vectors/space_vector.h"
#include "vectors/space_vector_screens.h"
#include "vectors/vector_screen_parts.h"

namespace zyrak {
namespace {

constexpr int kTopic = 29;

struct SkewLinesTexts {
  std::string_view title, description, point1, point2, direction1, direction2, distanceLabel;
};

constexpr SkewLinesTexts kSkewLinesTexts[2] = {
    {.title = "DISTANCE BETWEEN SKEW LINES",
     .description = "Calculates the perpendicular distance between two 3D lines.",
     .point1 = "Point on line 1:",
     .point2 = "Point on line 2:",
     .direction1 = "Vector of direction for line 1:",
     .direction2 = "Vector of direction for line 2:",
     .distanceLabel = "Distance: "},
    {.title = "AFSTAND MELLEM VINDSKÆVE LINJER",
     .description = "Udregner den vinkelrette afstand mellem to linjer i rummet.",
     .point1 = "Punkt på linje 1:",
     .point2 = "Punkt på linje 2:",
     .direction1 = "Retningsvektor for linje 1:",
     .direction2 = "Retningsvektor for linje 2:",
     .distanceLabel = "Afstand: "},
};

constexpr int kFirstBlankRow = 6;
constexpr int kLastBlankRow = 23;

// Two blocks of three numbers: a heading on row 7, numbers on rows 8-10, a
// heading on row 12, numbers on rows 13-15.
void AskPair(Program& program, std::string_view heading1, std::string_view heading2,
             const std::string_view (&prompts)[3], Vec3& first, Vec3& second) {
  WriteBlockHeading(program, 7, heading1);
  first = AskSpaceVector(program, 8, prompts, kTopic);
  WriteBlockHeading(program, 12, heading2);
  second = AskSpaceVector(program, 13, prompts, kTopic);
}

}  // namespace

void RunSkewLinesDistance(Program& program) {
  const SkewLinesTexts& t = TextsFor(program, kSkewLinesTexts);
  Console& console = program.console;
  const std::string blanks(kScreenColumns, ' ');
  do {
    DrawVectorScreenFrame(program, t.title, {t.description});
    Line3 line1, line2;
    AskPair(program, t.point1, t.point2, kPointPrompts, line1.point, line2.point);
    for (int row = kFirstBlankRow; row <= kLastBlankRow; ++row) {
      console.GotoXY(1, row);
      console.Write(blanks);
    }
    AskPair(program, t.direction1, t.direction2, kCoordinatePrompts, line1.direction, line2.direction);

    const std::optional<double> distance = SkewLinesDistance(line1, line2);
    if (distance) {
      WriteResultRow(program, 17, t.distanceLabel, *distance);
    } else {
      WriteZeroVectorError(program, 18);
    }
  } while (AfterResultPrompt(program, PromptVariant::Submenu));
}

}  // namespace zyrak
