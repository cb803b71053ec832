// F1 on each vector calculator shows that screen's own topic of the shipped
// help file, and the field goes on afterwards.
#include <gtest/gtest.h>

#include <string>

#include "help_checks.h"
#include "vectors/plane_vector_screens.h"
#include "vectors/space_vector_screens.h"

namespace zyrak {
namespace {

using test::ScreenTest;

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
      ScreenTest t(test::WithShippedHelp(c.screen), language);
      if (!c.keys.empty()) t.keys(c.keys);  // an empty script would wait for a change that never comes
      EXPECT_TRUE(test::F1ShowsTopic(t, c.topic, language));
    }
  }
}

}  // namespace
}  // namespace zyrak
