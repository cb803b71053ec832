// F1 in the first field of each interest, area, geometry and probability
// screen opens that screen's own topic of the shipped help file, and Esc puts
// the screen back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calc/area_volume_screen.h"
#include "calc/interest_screen.h"
#include "calc/plane_geometry_screen.h"
#include "calc/probability_screen.h"
#include "help_checks.h"

namespace zyrak {
namespace {

using test::ScreenTest;

std::function<void(Program&)> Figure(AreaFigure figure) {
  return [figure](Program& p) { RunAreaFigure(p, figure); };
}

TEST(OtherCalculatorsHelp, EachScreenOpensItsOwnTopic) {
  struct Case {
    const char* screen;
    std::function<void(Program&)> run;
    int topic;
    std::string keys;  // to a later field, where the topic must be the same
  };
  const Case cases[] = {
      {"capital", RunCapitalExtrapolation, 6, "1<enter>"},
      {"savings", RunAnnuitySavings, 7, "1<enter>2<enter>"},
      {"loan", RunAnnuityLoan, 8, "1<enter>"},
      {"parallelogram", Figure(AreaFigure::kParallelogram), 9, "1<enter>"},
      {"circle", Figure(AreaFigure::kCircle), 10, ""},
      {"cylinder", Figure(AreaFigure::kCylinder), 11, "1<enter>"},
      {"trapezium", Figure(AreaFigure::kTrapezium), 12, "1<enter>1<enter>"},
      {"sphere", Figure(AreaFigure::kSphere), 13, ""},
      {"cone", Figure(AreaFigure::kCone), 14, "1<enter>1<enter>"},
      {"ellipse", Figure(AreaFigure::kEllipse), 15, "1<enter>"},
      {"point to line", RunDistancePointLine, 16, "1<enter>1<enter>1<enter>"},
      {"point to point", RunDistancePointPoint, 17, "1<enter>1<enter>1<enter>"},
      {"intersection", RunLinesIntersection, 18, "1<enter>1<enter>1<enter>1<enter>1<enter>"},
      {"probability: outcomes", RunProbability, 19, ""},
      {"probability: percentage", RunProbability, 19, "2<enter>5<enter>"},
  };
  for (Language language : {Language::English, Language::Danish}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.screen) + (language == Language::English ? " (English)" : " (Danish)"));
      ScreenTest t(test::WithShippedHelp(c.run), language);
      t.keys(c.keys + "12");
      EXPECT_TRUE(test::F1ShowsTopic(t, c.topic, language));
    }
  }
}

}  // namespace
}  // namespace zyrak
