// The perpendicular distance between two lines in space. The points are read
// first; then the input area is blanked and the directions are read in the
// same rows.
#include <optional>
#include <string>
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

struct SkewLinesTexts {
  std::string_view title, description, point1, point2, direction1, direction2, distanceLabel;
};

// One set of texts per language, English first and Danish second; TextsFor picks the one to show.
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

// Rows 6 to 23 enclose what the second pair of blocks needs: from top row 7 its headings stand on
// rows 7 and 12, its coordinates on 8 to 10 and 13 to 15. The frame's rows above 6 keep their
// text.
constexpr int kFirstBlankRow = 6;
constexpr int kLastBlankRow = 23;

}  // namespace

void RunSkewLinesDistance(Program& program) {
  const HelpTopicScope help(program, topic::kSpaceSkewLines);
  const SkewLinesTexts& t = TextsFor(program, kSkewLinesTexts);
  Console& console = program.console;
  const std::string blanks(kScreenColumns, ' ');
  do {
    CalculatorFrame(console, t.title, {t.description});
    Line3 line1, line2;
    const SpaceVectorPair points = AskSpaceVectorPair(program, 7, t.point1, t.point2, kPointPrompts);
    line1.point = points.first;
    line2.point = points.second;
    // The directions reuse the rows of the points, so the old headings and numbers must go before
    // the second pair is asked for.
    for (int row = kFirstBlankRow; row <= kLastBlankRow; ++row) {
      console.GotoXY(1, row);
      console.Write(blanks);
    }
    const SpaceVectorPair directions = AskSpaceVectorPair(program, 7, t.direction1, t.direction2);
    line1.direction = directions.first;
    line2.direction = directions.second;

    const std::optional<double> distance = SkewLinesDistance(line1, line2);
    if (distance) {
      WriteResult(program, 17, t.distanceLabel, *distance, kVectorNotation);
    } else {
      WriteZeroVectorError(program, 18);
    }
  } while (AfterResultPrompt(program, PromptVariant::Submenu));
}

}  // namespace zyrak
