// F1 at every wait of the linear-algebra screens opens that wait's own help
// topic from the shipped help file, and the screen is back when it closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "help_checks.h"
#include "linalg_screens.h"
#include "screen_checks.h"

namespace zyrak {
namespace {

using test::FromRows;
using test::MenuItem;
using test::ScreenTest;

TEST(LinearAlgebraHelp, EachWaitOpensItsOwnTopic) {
  struct Case {
    const char* wait;
    std::string keys;  // from the submenu to the wait; Y is the language's yes
    int topic;
  };
  const std::string entry = MenuItem(1), add = MenuItem(3) + MenuItem(1);
  const Case cases[] = {
      {"entry: slot letter", entry, 31},
      {"entry: rows", entry + "b", 31},
      {"entry: element", entry + "b1<enter>1<enter>", 31},
      {"entry: after the matrix", entry + "b1<enter>1<enter>5<enter>", 3},
      {"entry: slot in use", entry + "a", 34},
      {"entry: seeing the stored matrix", entry + "as", 33},
      {"browser", MenuItem(2), 33},
      {"add: first operand", add, 36},
      {"add: second operand", add + "a", 36},
      {"add: result display", add + "aa", 33},
      {"add: save question", add + "aax", 35},
      {"add: save slot", add + "aaxY", 35},
      {"add: save slot in use", add + "aaxYa", 34},
      {"add: after the result", add + "aaxn", 3},
      {"subtract", MenuItem(3) + MenuItem(2) + "a", 37},
      {"scale: operand", MenuItem(3) + MenuItem(3), 32},
      {"scale: factor", MenuItem(3) + MenuItem(3) + "a", 32},
      {"multiply", MenuItem(3) + MenuItem(4) + "a", 38},
      {"determinant", MenuItem(4), 39},
      {"determinant: after the result", MenuItem(4) + "a", 3},
  };
  for (Language language : {Language::English, Language::Danish}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.wait) + (language == Language::English ? " (English)" : " (Danish)"));
      ScreenTest t(test::WithShippedHelp(test::MenuWith({{1, FromRows({{1, 2}, {3, 4}})}})), language);
      std::string keys = c.keys;
      std::replace(keys.begin(), keys.end(), 'Y', language == Language::English ? 'y' : 'j');
      t.keys(keys);
      EXPECT_TRUE(test::F1ShowsTopic(t, c.topic, language));
    }
  }
}

}  // namespace
}  // namespace zyrak
