/*
 * Turns what is known of the terminal (its environment, its terminfo entry, the answers read so
 * far, the console's font map) into one TerminalCapabilities, with a text beside the values saying
 * which clue decided them. ResolveCapabilities hands colours and pictures to ResolveColours and
 * ResolvePictures, which try their clues in order of trust and stop at the first that decides; it
 * settles the rest itself. Nothing is remembered between calls, so it can be called again with
 * more answers and may then decide otherwise. DescribeCapabilities lays the result out as a table
 * for people to read.
 */
#include "platform/terminal/terminal_capabilities.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace zyrak {
namespace {

// A string shorter than the prefix is no match and no error: substr cuts to what there is.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// TMUX is looked at as well as TERM, since TERM may be set to another name inside tmux.
bool Multiplexer(const TerminalEnvironment& environment) {
  return environment.tmux || StartsWith(environment.term, "screen") || StartsWith(environment.term, "tmux");
}

// Makes sense only where Multiplexer() is true: without TMUX it blames TERM, whatever that holds.
std::string MultiplexerClue(const TerminalEnvironment& environment) {
  return environment.tmux ? "inside tmux (TMUX is set)"
                          : "inside a multiplexer (TERM=" + environment.term + ")";
}

std::string Quoted(std::string_view sequence) { return VisibleSequence(sequence); }

// Terminals that draw 24-bit SGR colours, as XTVERSION names them.
bool NamesDirectColour(std::string_view name) {
  // The open bracket is part of some names, so "kitty(0.30)" matches and a longer name that merely
  // begins with "kitty" does not. Case counts.
  for (std::string_view known :
       {"XTerm(", "kitty(", "WezTerm", "foot(", "iTerm2", "mintty", "contour", "Konsole"})
    if (StartsWith(name, known)) return true;
  return false;
}

// The terminal's own word that it draws 24-bit colour, or nothing.
std::optional<std::string> DirectColourAnswer(const TerminalAnswers& answers) {
  // The three answers are tried in turn: a read-back that shows no 24-bit colour does not end the
  // search, the name and the DA2 version may still prove it.
  if (answers.colourReadBack && answers.colourReadBack->reply.valid) {
    // The SGR read back: a terminal that kept 1,2,3 as a colour draws 24 bits.
    const std::string& sgr = answers.colourReadBack->reply.setting;
    // Terminals write the colour back with colons or semicolons: "48:2::1:2:3" holds the first
    // form, "48;2;1;2;3" the second. One that rounded it to a palette entry, as in "48;5;16",
    // holds neither.
    for (std::string_view kept : {":1:2:3", ";1;2;3"})
      if (sgr.find(kept) != std::string::npos)
        return "it kept a 24-bit colour: " + Quoted(answers.colourReadBack->sequence);
  }
  if (answers.name && NamesDirectColour(answers.name->reply.name))
    return "it names itself " + answers.name->reply.name + ": " + Quoted(answers.name->sequence);
  if (answers.secondaryAttributes) {
    // xterm (41) has had direct colour since patch 282; VTE (65) since 0.36.
    const SecondaryAttributes& da2 = answers.secondaryAttributes->reply;
    // Versions compare only within a kind, as each counts its own way: VTE writes 0.36.0 as 3600,
    // so 300 is enough for kind 41 and not for 65.
    if ((da2.kind == 41 && da2.version >= 282) || (da2.kind == 65 && da2.version >= 3600))
      return "its DA2 version: " + Quoted(answers.secondaryAttributes->sequence);
  }
  // Nothing means no proof, not a lack of colours; the caller goes on to terminfo.
  return std::nullopt;
}

// Each way out sets the depth and its reason together, so the two cannot disagree.
void ResolveColours(const TerminalEnvironment& environment, const std::optional<TerminfoFacts>& terminfo,
                    const TerminalAnswers& answers, TerminalCapabilities& out) {
  const std::string& colorterm = environment.colorterm;
  if (colorterm == "truecolor" || colorterm == "24bit") {
    out.colourDepth = ColourDepth::kTrueColour;
    out.colourDepthWhy = "COLORTERM=" + colorterm;
    return;
  }
  if (const auto answer = DirectColourAnswer(answers)) {
    // Inside a multiplexer the answer is passed over and terminfo or the name of TERM decides;
    // COLORTERM above is believed even there.
    if (!Multiplexer(environment)) {
      out.colourDepth = ColourDepth::kTrueColour;
      out.colourDepthWhy = *answer;
      return;
    }
  }
  const std::string term = "TERM=" + environment.term;
  if (terminfo) {
    if (terminfo->directColour) {
      out.colourDepth = ColourDepth::kTrueColour;
      out.colourDepthWhy = "terminfo for " + term + " has RGB or Tc";
    } else {
      // There is no step between 16 and 256, so an entry with 88 colours is drawn with 16.
      out.colourDepth = terminfo->colours >= 256 ? ColourDepth::kIndexed256 : ColourDepth::kAnsi16;
      out.colourDepthWhy = "terminfo for " + term + " has colors#" + std::to_string(terminfo->colours);
    }
    return;
  }
  const std::string_view name = environment.term;
  // With no entry to read, the name alone decides: "xterm-direct" gives 24 bits, "screen-256color"
  // 256 colours, "vt220" 16.
  if (name.ends_with("-direct")) {
    out.colourDepth = ColourDepth::kTrueColour;
  } else if (name.find("256color") != std::string_view::npos) {
    out.colourDepth = ColourDepth::kIndexed256;
  } else {
    out.colourDepth = ColourDepth::kAnsi16;
  }
  out.colourDepthWhy = "no terminfo entry; by the name " + term;
}

void ResolvePictures(const TerminalEnvironment& environment, const TerminalAnswers& answers,
                     TerminalCapabilities& out) {
  const auto set = [&](PictureMode mode, std::string why) {
    out.pictures = mode;
    out.picturesWhy = std::move(why);
  };
  // Must come first: a shell inside a multiplexer can inherit KITTY_WINDOW_ID or TERM_PROGRAM from
  // the terminal around it, and the tests below would believe them.
  if (Multiplexer(environment)) return set(PictureMode::kSymbols, MultiplexerClue(environment));
  if (environment.term == "xterm-kitty") return set(PictureMode::kKitty, "TERM=xterm-kitty");
  if (environment.kittyWindow) return set(PictureMode::kKitty, "KITTY_WINDOW_ID is set");
  if (answers.name && StartsWith(answers.name->reply.name, "kitty("))
    return set(PictureMode::kKitty, "it names itself kitty: " + Quoted(answers.name->sequence));
  const std::string_view program = environment.termProgram;
  if (program == "iTerm.app" || program == "mintty" || program == "WezTerm")
    return set(PictureMode::kIterm2, "TERM_PROGRAM=" + environment.termProgram);
  if (environment.lcTerminal == "iTerm2") return set(PictureMode::kIterm2, "LC_TERMINAL=iTerm2");
  // foot, mlterm, contour and Konsole draw sixel, which xterm only says when
  // asked.
  const std::string_view term = environment.term;
  if (StartsWith(term, "foot") || StartsWith(term, "mlterm") || StartsWith(term, "contour"))
    return set(PictureMode::kSixel, "TERM=" + environment.term);
  if (environment.konsole) return set(PictureMode::kSixel, "KONSOLE_VERSION is set");
  if (answers.deviceAttributes) {
    // The search starts at the second number, or at the end of an empty list: 62;4 has sixel, a
    // lone 4 has not.
    const std::vector<int>& attributes = answers.deviceAttributes->reply.attributes;
    // The first number is the class, not an attribute.
    if (std::find(attributes.begin() + std::min<size_t>(1, attributes.size()), attributes.end(), 4) !=
        attributes.end())
      return set(PictureMode::kSixel, "DA1 lists 4: " + Quoted(answers.deviceAttributes->sequence));
    return set(PictureMode::kSymbols,
               "no image protocol named; DA1 without 4: " + Quoted(answers.deviceAttributes->sequence));
  }
  set(PictureMode::kSymbols, "no image protocol named, no DA1 answer");
}

// A mode report's value: set (1, or 3 for permanently), reset (2, 4), or
// not known (0).
std::optional<bool> ModeSet(const ModeReport& report) {
  // Not known stays apart from reset, so that a terminal without the mode is not taken for one
  // that has it off.
  if (report.value == 1 || report.value == 3) return true;
  if (report.value == 2 || report.value == 4) return false;
  return std::nullopt;
}

}  // namespace

// Takes the lookup as an argument, so the variables need not come from the process. An unset
// variable and an empty one are the same here: KITTY_WINDOW_ID= counts as no kitty.
TerminalEnvironment ReadTerminalEnvironment(const EnvironmentLookup& lookup) {
  const auto get = [&](const char* name) -> std::string {
    const char* value = lookup(name);
    return value ? value : "";
  };
  TerminalEnvironment environment;
  environment.term = get("TERM");
  environment.colorterm = get("COLORTERM");
  environment.termProgram = get("TERM_PROGRAM");
  environment.lcTerminal = get("LC_TERMINAL");
  environment.kittyWindow = !get("KITTY_WINDOW_ID").empty();
  environment.konsole = !get("KONSOLE_VERSION").empty();
  environment.tmux = !get("TMUX").empty();
  return environment;
}

TerminalEnvironment ReadTerminalEnvironment() {
  return ReadTerminalEnvironment([](const char* name) -> const char* { return std::getenv(name); });
}

// Starts from a fresh TerminalCapabilities, so a value without a clue keeps its default and
// nothing is left over from an earlier call.
TerminalCapabilities ResolveCapabilities(const TerminalEnvironment& environment,
                                         const std::optional<TerminfoFacts>& terminfo,
                                         const TerminalAnswers& answers,
                                         const std::optional<ConsoleFontMap>& consoleFont) {
  TerminalCapabilities out;
  ResolveColours(environment, terminfo, answers, out);
  ResolvePictures(environment, answers, out);
  if (answers.name) out.name = answers.name->reply.name;

  if (answers.sixelSize) {
    out.sixelMaxWidth = answers.sixelSize->reply.values[0];
    out.sixelMaxHeight = answers.sixelSize->reply.values[1];
    out.sixelLimitWhy = Quoted(answers.sixelSize->sequence);
  } else {
    out.sixelLimitWhy = "not told";
  }

  if (answers.cellSize) {
    const CellSize& cell = answers.cellSize->reply;
    // A size not believed leaves the cell's default in place, but its sequence is still quoted in
    // the reason.
    if (PlausibleCell(cell.width, cell.height)) {
      out.cellWidth = cell.width;
      out.cellHeight = cell.height;
      out.cellWhy = Quoted(answers.cellSize->sequence);
    } else {
      out.cellWhy = "no real terminal's, not believed: " + Quoted(answers.cellSize->sequence);
    }
  } else {
    out.cellWhy = "not told";
  }

  if (Multiplexer(environment)) {
    out.keyEventsWhy = MultiplexerClue(environment);
  } else if (answers.keyboardFlags) {
    // Any answer will do, even one with no flags on: answering shows that the protocol is known.
    out.keyEvents = true;
    out.keyEventsWhy = "the kitty keyboard protocol's flags: " + Quoted(answers.keyboardFlags->sequence);
  } else {
    out.keyEventsWhy = "no answer to the kitty keyboard protocol's query";
  }

  if (answers.synchronizedOutput) {
    const int value = answers.synchronizedOutput->reply.value;
    // Reset (2) counts as yes, since such a mode can be switched on; 0 means the terminal does not
    // know it.
    out.synchronizedOutput = value >= 1 && value <= 3;  // 4: known, but never on
    out.synchronizedOutputWhy = Quoted(answers.synchronizedOutput->sequence);
  } else {
    out.synchronizedOutputWhy = "no answer to DECRQM ?2026";
  }

  if (answers.sixelDisplayMode) {
    out.sixelDisplayMode = ModeSet(answers.sixelDisplayMode->reply);
    out.sixelDisplayModeWhy = Quoted(answers.sixelDisplayMode->sequence);
  } else {
    out.sixelDisplayModeWhy = "no answer to DECRQM ?80";
  }

  if (environment.term != "linux") {
    out.consoleFontWhy = "not the Linux console";
  } else if (!consoleFont) {
    out.consoleFontWhy = "TERM=linux, but its font map could not be read (GIO_UNIMAP)";
  } else {
    // The map is passed on only for TERM=linux, even if one was given for another terminal.
    out.consoleFont = consoleFont;
    // Two braille characters stand for all of them in this text alone; the map passed on still
    // tells glyph by glyph.
    const auto has = [&](std::u32string_view characters) {
      for (char32_t c : characters)
        if (!consoleFont->Has(c)) return false;
      return true;
    };
    out.consoleFontWhy = "GIO_UNIMAP: " + std::to_string(consoleFont->size()) + " characters; half blocks " +
                         (has(U"▄▀▌▐") ? "yes" : "no") + ", braille " + (has(U"⠁⣿") ? "yes" : "no");
  }
  return out;
}

std::string DescribeCapabilities(const TerminalCapabilities& c, const TerminalEnvironment& environment,
                                 bool answered) {
  std::string out;
  const auto line = [&](std::string_view label, const std::string& value, const std::string& why) {
    std::string text(label);
    // Values start at column 21 and reasons at 42. A longer text pushes the next one along, with
    // at least one space after the label and two after the value.
    text.resize(std::max<size_t>(text.size() + 1, 21), ' ');
    text += value;
    text.resize(std::max<size_t>(text.size() + 2, 42), ' ');
    out += text + why + "\n";
  };
  // Indexed by the value of ColourDepth, so the order must match the enum's, and a new depth needs
  // its text here.
  static constexpr std::string_view kDepths[] = {"16 colours", "256 colours", "24-bit colour"};
  line("Terminal:", c.name.empty() ? "(no name told)" : c.name,
       "TERM=" + environment.term +
           (environment.colorterm.empty() ? "" : " COLORTERM=" + environment.colorterm));
  line("Answered:", answered ? "yes" : "no",
       answered ? "DA1 came last, as it was asked last" : "no DA1 reply");
  line("Colours:", std::string(kDepths[static_cast<int>(c.colourDepth)]), c.colourDepthWhy);
  line("Pictures:", std::string(PictureModeName(c.pictures)), c.picturesWhy);
  // A width of 0 means no limit was told, and the assumed one is printed.
  line("Sixel image limit:",
       c.sixelMaxWidth > 0 ? std::to_string(c.sixelMaxWidth) + " x " + std::to_string(c.sixelMaxHeight)
                           : "1000 x 1000 assumed",
       c.sixelLimitWhy);
  line("Cell:",
       c.cellWidth > 0 ? std::to_string(c.cellWidth) + " x " + std::to_string(c.cellHeight) + " pixels"
                       : "8 x 16 assumed",
       c.cellWhy);
  line("Key events:", c.keyEvents ? "yes" : "no", c.keyEventsWhy);
  line("Synchronized output:", c.synchronizedOutput ? "yes" : "no", c.synchronizedOutputWhy);
  line("Sixel display mode:",
       !c.sixelDisplayMode   ? "not told"
       : *c.sixelDisplayMode ? "set"
                             : "reset",
       c.sixelDisplayModeWhy);
  line("Console font:", c.consoleFont ? "its own characters" : "any character", c.consoleFontWhy);
  return out;
}

}  // namespace zyrak
