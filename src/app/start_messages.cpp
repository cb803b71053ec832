/*
 * Builds the text for standard error when the start or the window fails, in English or Danish. A
 * message is a prefix from kStartTexts followed by a reason, which is either a template with a
 * package name put in or a text from elsewhere that InLanguage translates piece by piece through
 * kReasons. The functions keep no state and add no line break, so ending the line is left to the
 * caller.
 */
#include "app/start_messages.h"

#include <array>

namespace zyrak {
namespace {

struct StartTexts {
  std::string_view cannotStart, cannotStartWindow;
  std::string_view needsModule, needsSdl;  // {} is the package
};

constexpr StartTexts kStartTexts[2] = {
    {"zyrak: cannot start: ", "zyrak: cannot start a window: ",
     "the window needs the package {}; install it with apt", "the window needs {}; install it with apt"},
    {"zyrak: kan ikke starte: ", "zyrak: kan ikke åbne et vindue: ",
     "vinduet kræver pakken {}; installer den med apt", "vinduet kræver {}; installer den med apt"},
};

// The reasons the terminal and the window give, by their English start;
// what follows the start (a name, the system's own words) stays as it is.
struct Reason {
  std::string_view english, danish;
};
// The order matters where one English text begins another: "cannot open a window: no display"
// stands before "cannot open a window: ", or the shorter entry would match first and leave "no
// display" in English.
constexpr std::array kReasons = {
    Reason{"standard input and output must be a terminal", "standardinput og -output skal være en terminal"},
    Reason{"cannot read the terminal's settings", "kan ikke læse terminalens indstillinger"},
    Reason{"cannot make a pipe", "kan ikke oprette et rør"},
    Reason{") cannot place the cursor; a full-screen terminal is needed",
           ") kan ikke flytte markøren; der kræves en terminal, som kan vise hele skærmen"},
    Reason{"the terminal (TERM=", "terminalen (TERM="},
    Reason{"no 8 x 16 console font at ", "ingen konsolskrift på 8 x 16 i "},
    Reason{" (Debian's console-data has it)", " (pakken console-data har den)"},
    Reason{"cannot open a window: no display", "kan ikke åbne et vindue: ingen skærm"},
    Reason{"cannot open a window: ", "kan ikke åbne et vindue: "},
    Reason{"cannot draw in the window: ", "kan ikke tegne i vinduet: "},
};

std::string Filled(std::string_view text, std::string_view value) {
  std::string filled(text);
  if (const size_t at = filled.find("{}"); at != std::string::npos) filled.replace(at, 2, value);
  return filled;
}

std::string InLanguage(Language language, std::string_view reason) {
  if (language == Language::English) return std::string(reason);
  std::string text(reason);
  // The search goes on after a match, because one reason can hold several pieces: in "the terminal
  // (TERM=dumb) cannot place the cursor; a full-screen terminal is needed" both the start and the
  // end are replaced, while "dumb" stays.
  for (const Reason& known : kReasons) {
    if (const size_t at = text.find(known.english); at != std::string::npos)
      text.replace(at, known.english.size(), known.danish);
  }
  return text;
}

}  // namespace

std::string CannotStart(Language language, std::string_view reason) {
  return std::string(TextsFor(language, kStartTexts).cannotStart) + InLanguage(language, reason);
}

std::string WindowRefusal(Language language, const WindowOutcome& outcome, bool asked) {
  const StartTexts& texts = TextsFor(language, kStartTexts);
  std::string reason;
  // Ran returns before the prefix is added, so an empty string means there is nothing to report. A
  // kind without a case here would give the prefix with no reason behind it.
  switch (outcome.kind) {
    case WindowOutcome::Kind::Ran:
      return "";
    case WindowOutcome::Kind::NoModule:
      reason = Filled(texts.needsModule, kWindowPackage);
      break;
    case WindowOutcome::Kind::NoSdl:
      reason = Filled(texts.needsSdl, kSdlPackage);
      break;
    case WindowOutcome::Kind::Unavailable:
      reason = InLanguage(language, outcome.reason);
      break;
  }
  return std::string(asked ? texts.cannotStart : texts.cannotStartWindow) + reason;
}

}  // namespace zyrak
