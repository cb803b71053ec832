// The drawings are connected from start-up on: the plane plot after a plane
// calculator's result.
#include <gtest/gtest.h>

#include "screen_checks.h"
#include "started_program.h"

namespace zyrak {
namespace {

TEST(StartedDrawings, PlaneAngleDrawsItsVectorsOnThePlot) {
  for (Language language : {Language::English, Language::Danish}) {
    SCOPED_TRACE(test::LanguageName(language));
    test::StartedProgram t(language);
    t.keys(test::MenuItem(1) + test::MenuItem(1));  // 2D - Vectors, angle
    t.keys("1<enter>1<enter>-1<enter>0<enter>");
    const std::string results = t.screenText();
    t.keys(language == Language::English ? "y" : "j");
    ASSERT_TRUE(t.backend().pictureShown());
    const Picture p = t.backend().picture();
    EXPECT_EQ(p.at(320, 470), White);  // Y axis
    EXPECT_EQ(p.at(630, 10), Yellow);  // tip of (1, 1)
    EXPECT_EQ(p.at(10, 240), Yellow);  // tip of (-1, 0), over the X axis
    t.keys("<enter>");
    EXPECT_FALSE(t.backend().pictureShown());
    EXPECT_EQ(t.screenText().substr(0, 81 * 21), results.substr(0, 81 * 21));
  }
}

}  // namespace
}  // namespace zyrak
