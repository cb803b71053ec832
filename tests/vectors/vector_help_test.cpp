// F1 on each vector calculator shows that screen's own topic of the shipped
// help file, and the field goes on afterwards.
#include <gtest/gtest.h>

#include <string>

#include "input/help_file.h"
#include "platform/cp865.h"
#include "screen_test.h"
#include "vectors/plane_vector_screens.h"
#include "vectors/space_vector_screens.h"

namespace zyrak {
namespace {

using test::ScreenTest;

const std::string kHelpFile = std::string(ZYRAK_SOURCE_DIR) + "/data/ZYRAK.HLP";

std::string TopicTitle(int topic, Language language) {
  HelpState help;
  BuildHelpIndex(help, kHelpFile);
  return Cp865ToUtf8(FindHelpTopic(help, topic, language == Language::English ? "UK" : "DK").title);
}

std::string HelpWindowTop(ScreenTest& t) {
  for (int row = 1; row <= kScreenRows; ++row)
    if (t.text(4, row, 1) == "╔") return t.row(row);
  return "";
}

TEST(VectorHelp, F1InAFieldShowsTheScreensTopic) {
  struct Case {
    void (*screen)(Program&);
    int topic;
    std::string keys;  // typed before F1, ending inside a later field
  };
  const Case cases[] = {
      {RunPlaneAngle, 21, "1<enter>2"},
      {RunPlaneProjection, 22, ""},
      {RunParallelogramArea, 23, "1<enter>2<enter>3<enter>"},
      {RunVectorLength, 24, ""},
      {RunSpaceProjection, 25, "1<enter>"},
      {RunCrossProduct, 26, ""},
      {RunPointPlaneDistance, 27, "1<enter>2<enter>3<enter>4<enter>"},
      {RunProjectionOntoPlane, 28, ""},
      {RunSkewLinesDistance, 29, "1<enter>2<enter>3<enter>4<enter>5<enter>6<enter>7"},
  };
  for (Language language : {Language::English, Language::Danish}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "topic " << c.topic);
      ScreenTest t(
          [screen = c.screen](Program& p) {
            p.State<HelpState>().path = kHelpFile;
            screen(p);
          },
          language);
      if (!c.keys.empty()) t.keys(c.keys);  // an empty script would wait for a change that never comes
      const TextScreen before = t.backend().shown();
      t.keys("<f1>");
      const std::string title = TopicTitle(c.topic, language);
      ASSERT_FALSE(title.empty());
      EXPECT_NE(HelpWindowTop(t).find("  " + title + "  "), std::string::npos) << HelpWindowTop(t);
      t.keys("<esc>");
      EXPECT_TRUE(t.backend().shown().cells == before.cells);
      EXPECT_EQ(t.cursorColumn(), before.cursorColumn);
      EXPECT_EQ(t.cursorRow(), before.cursorRow);
    }
  }
}

}  // namespace
}  // namespace zyrak
