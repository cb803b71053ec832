// F1 on the reduction screens opens each screen's own help topic, and the
// screen is back when the help closes.
#include <gtest/gtest.h>

#include <string>

#include "help_checks.h"
#include "linalg/echelon_screen.h"
#include "linalg/gram_schmidt_screen.h"
#include "linalg/inverse_screen.h"
#include "linalg/null_space_screen.h"
#include "reduction_screens.h"

namespace zyrak {
namespace {

using test::FromRows;
using test::ScreenTest;

TEST(ReductionHelp, EachScreenOpensItsOwnTopic) {
  struct Case {
    const char* screen;
    void (*run)(Program&);
    int topic;
  };
  const Case cases[] = {
      {"echelon", RunEchelonScreen, 40},
      {"inverse", RunInverseScreen, 41},
      {"null space", RunNullSpaceBasis, 42},
      {"Gram-Schmidt", RunGramSchmidt, 43},
  };
  for (Language language : {Language::English, Language::Danish}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.screen);
      ScreenTest t(test::WithShippedHelp(test::ScreenWith(c.run, {{1, FromRows({{1, 2}, {3, 4}})}})),
                   language);
      EXPECT_TRUE(test::F1ShowsTopic(t, c.topic, language));
    }
  }
}

}  // namespace
}  // namespace zyrak
