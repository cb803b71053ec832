// F1 on the reduction screens opens each screen's own help topic, and the
// screen is back when the help closes.
#include <gtest/gtest.h>

#include <string>

#include "input/help_file.h"
#include "linalg/echelon_screen.h"
#include "linalg/gram_schmidt_screen.h"
#include "linalg/inverse_screen.h"
#include "linalg/null_space_screen.h"
#include "platform/cp865.h"
#include "reduction_screens.h"

namespace zyrak {
namespace {

using test::FromRows;
using test::ScreenTest;

const std::string kHelpFile = std::string(ZYRAK_SOURCE_DIR) + "/data/ZYRAK.HLP";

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
    HelpState help;
    BuildHelpIndex(help, kHelpFile);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.screen);
      ScreenTest t(
          [&c](Program& p) {
            p.State<HelpState>().path = kHelpFile;
            test::ScreenWith(c.run, {{1, FromRows({{1, 2}, {3, 4}})}})(p);
          },
          language);
      const std::string title =
          Cp865ToUtf8(FindHelpTopic(help, c.topic, language == Language::English ? "UK" : "DK").title);
      ASSERT_FALSE(title.empty());
      const std::string before = t.screenText();
      t.keys("<f1>");
      EXPECT_NE(t.screenText().find("  " + title + "  "), std::string::npos) << t.screenText();
      t.keys("<esc>");
      EXPECT_EQ(t.screenText(), before);
    }
  }
}

}  // namespace
}  // namespace zyrak
