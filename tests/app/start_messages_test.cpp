/*
 * Pins the start-up refusals word for word: a table runs WindowRefusal over outcomes, languages
 * and the asked flag, then direct calls give CannotStart an English reason and expect the whole
 * line in the chosen language.
 */
#include "app/start_messages.h"

#include <gtest/gtest.h>

namespace zyrak {
namespace {

TEST(StartMessages, TellWhatToInstallInTheLocalesLanguage) {
  struct Case {
    Language language;
    WindowOutcome outcome;
    // Decides the opening: the row with false expects "cannot start a window:", those with true
    // "cannot start:" or its Danish form.
    bool asked;
    std::string_view expected;
  };
  // The outcome's text is expected only in the Unavailable rows; NoSdl drops its loader message
  // and names the package. In Danish "cannot open a window" is translated, while "x11 not
  // available" stays as it came.
  const Case kCases[] = {
      {Language::English,
       {WindowOutcome::Kind::NoModule, ""},
       true,
       "zyrak: cannot start: the window needs the package zyrak-window; install it with apt"},
      {Language::English,
       {WindowOutcome::Kind::NoSdl, "libSDL2-2.0.so.0: cannot open"},
       true,
       "zyrak: cannot start: the window needs libsdl2-2.0-0; install it with apt"},
      {Language::Danish,
       {WindowOutcome::Kind::NoSdl, ""},
       true,
       "zyrak: kan ikke starte: vinduet kræver libsdl2-2.0-0; installer den med apt"},
      {Language::English,
       {WindowOutcome::Kind::Unavailable, "cannot open a window: no display"},
       false,
       "zyrak: cannot start a window: cannot open a window: no display"},
      {Language::Danish,
       {WindowOutcome::Kind::Unavailable, "cannot open a window: x11 not available"},
       true,
       "zyrak: kan ikke starte: kan ikke åbne et vindue: x11 not available"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(WindowRefusal(c.language, c.outcome, c.asked), c.expected) << c.expected;
}

TEST(StartMessages, TheTerminalsRefusalsInDanish) {
  EXPECT_EQ(CannotStart(Language::English, "standard input and output must be a terminal"),
            "zyrak: cannot start: standard input and output must be a terminal");
  EXPECT_EQ(CannotStart(Language::Danish, "standard input and output must be a terminal"),
            "zyrak: kan ikke starte: standardinput og -output skal være en terminal");
  // TERM=dumb has to come through unchanged inside the translated sentence.
  EXPECT_EQ(
      CannotStart(Language::Danish,
                  "the terminal (TERM=dumb) cannot place the cursor; a full-screen terminal is needed"),
      "zyrak: kan ikke starte: terminalen (TERM=dumb) kan ikke flytte markøren; der kræves en terminal, som "
      "kan vise hele skærmen");
}

}  // namespace
}  // namespace zyrak
