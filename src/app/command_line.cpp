/*
 * Turns the program's arguments into CommandLineOptions and writes the help, the version or a
 * refusal. HandleCommandLine first has ParseCommandLine go through the arguments: it builds
 * getopt_long's tables from kOptions and passes each option found to that entry's `take`.
 * WriteUsage reads the same table, so what is parsed and what --help lists stay in step. A refusal
 * travels as a string, empty for none, until Refused writes it and the parse ends with nullopt.
 * getopt_long works through the globals optind, opterr, optopt and optarg, so two parses must not
 * run at the same time.
 */
#include "app/command_line.h"

#include <getopt.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "input/help_file.h"
#include "shell/menu_list.h"

namespace zyrak {
namespace {

// Heads the messages on `err` and serves as argv[0] for getopt_long.
constexpr std::string_view kProgram = "zyrak";
constexpr std::string_view kVersionLine = "Zyrak V4.1";

// What the command line says, in the locale's language (English, Danish).
struct CommandLineTexts {
  std::string_view version;  // after the first line, "Zyrak V4.1"
  // Ends with where the help file is looked for; WriteUsage adds which one is found now, as that
  // is known only at run time.
  std::string_view usage;
  std::string_view helpFileNow;  // {} is the help file's path
  std::string_view noHelpFile;
  std::string_view optionsHeading;
  std::string_view endOfOptions;
  std::string_view mainMenuHeading;  // before the main menu's entries
  std::string_view matricesHelp;
  std::string_view tryHelp;
  std::string_view cannotWrite;
  // The refusals; {} is the option or the argument.
  std::string_view needsFile, onlyOnce, needsArgument, takesNoArgument, unknownOption, unexpectedArgument;
};

// English first, then Danish, like the pairs in kOptions. A member left out of one language still
// compiles and gives an empty text, so a new one has to be filled in twice.
constexpr CommandLineTexts kTexts[2] = {
    {
        .version = "Copyright (c) 2026 The Zyrak developers\n"
                   "MIT License: free to use, change and share; there is NO WARRANTY.\n",
        .usage = "Usage: zyrak [OPTION]...\n"
                 "\n"
                 "A full-screen mathematics program for the terminal, in Danish and English:\n"
                 "plane and space vectors, linear algebra on up to 19 stored matrices, the\n"
                 "quadratic equation, roots, integrals and derivatives of polynomials,\n"
                 "interest, areas and volumes, plane geometry and probability. It needs a\n"
                 "terminal of at least 80 x 25 characters that can place the cursor, or runs\n"
                 "in a window of its own.\n"
                 "\n"
                 "Keys:\n"
                 "  Up, Down, Enter  choose an entry in a menu\n"
                 "  F1               help for the screen you are on\n"
                 "  F2               a small calculator for + - * /\n"
                 "  Esc              leave a matrix view\n"
                 "  letters          answer the questions: H (here) or M/S (main menu,\n"
                 "                   submenu) in English, B (bliv) or H/U in Danish,\n"
                 "                   Y/J or N for a drawing, A to S for a stored matrix\n"
                 "\n"
                 "The help file ZYRAK.HLP is looked for in the current directory, then\n"
                 "beside the program, then in ../share/zyrak from the program's folder.\n",
        .helpFileNow = "Now it is {}.",
        .noHelpFile = "None is there now.",
        .optionsHeading = "Options:",
        .endOfOptions = "ends the options",
        .mainMenuHeading = "The main menu (F1 on a screen tells more of it):",
        .matricesHelp = "\n"
                        "With --matrices FILE the stored matrices live in FILE: it is read at the\n"
                        "start (a missing FILE is made, empty), and every matrix entered or saved is\n"
                        "written to it at once. Only one program at a time can use a FILE. It is\n"
                        "UTF-8 text; '#' starts a comment; a matrix is a line with its letter (A to S),\n"
                        "its rows and its columns, then its rows, one line each, the numbers separated\n"
                        "by blanks (a point or a comma as the decimal mark, exponents as 1e-3):\n"
                        "\n"
                        "  # Exercise 1\n"
                        "  A 2 3\n"
                        "  1 2 3\n"
                        "  4 5 6\n"
                        "\n"
                        "  B 3 2\n"
                        "  1   0,5\n"
                        "  0  -2\n"
                        "  3.25 1e2\n"
                        "\n"
                        "A FILE that cannot be read stops the start with its line and column and\n"
                        "exit status 2.\n",
        .tryHelp = "Try 'zyrak --help' for more information.",
        .cannotWrite = "cannot write to standard output",
        .needsFile = "option '--matrices' needs a file",
        .onlyOnce = "option '--matrices' goes once",
        .needsArgument = "option '{}' needs an argument",
        .takesNoArgument = "option '{}' takes no argument",
        .unknownOption = "unknown option '{}'",
        .unexpectedArgument = "unexpected argument '{}'",
    },
    {
        .version = "Ophavsret (c) 2026 The Zyrak developers\n"
                   "MIT-licens: fri at bruge, ændre og dele; der er INGEN GARANTI.\n",
        .usage = "Brug: zyrak [TILVALG]...\n"
                 "\n"
                 "Et matematikprogram på hele skærmen til terminalen, på dansk og engelsk:\n"
                 "vektorer i planen og rummet, lineær algebra på op til 19 gemte matricer,\n"
                 "andengradsligningen, rødder, integraler og differentialkvotienter af\n"
                 "polynomier, rente, arealer og rumfang, plangeometri og sandsynlighed. Det\n"
                 "kræver en terminal på mindst 80 x 25 tegn, som kan flytte markøren, eller\n"
                 "kører i et vindue for sig.\n"
                 "\n"
                 "Taster:\n"
                 "  Op, Ned, Enter   vælg et punkt i en menu\n"
                 "  F1               hjælp til skærmbilledet, du står i\n"
                 "  F2               en lille lommeregner til + - * /\n"
                 "  Esc              forlad visningen af en matrix\n"
                 "  bogstaver        svar på spørgsmålene: B (bliv) eller H/U (hovedmenu,\n"
                 "                   undermenu) på dansk, H (here) eller M/S på engelsk,\n"
                 "                   J/Y eller N for en tegning, A til S for en gemt matrix\n"
                 "\n"
                 "Hjælpefilen ZYRAK.HLP søges i den aktuelle mappe, så ved siden af\n"
                 "programmet, så i ../share/zyrak fra programmets mappe.\n",
        .helpFileNow = "Nu er det {}.",
        .noHelpFile = "Der er ingen nu.",
        .optionsHeading = "Tilvalg:",
        .endOfOptions = "afslutter tilvalgene",
        .mainMenuHeading = "Hovedmenuen (F1 på et skærmbillede fortæller mere om det):",
        .matricesHelp = "\n"
                        "Med --matrices FIL bor de gemte matricer i FIL: den læses ved starten (en\n"
                        "FIL, der mangler, oprettes tom), og hver matrix, der indtastes eller gemmes,\n"
                        "skrives straks i den. Kun ét program ad gangen kan bruge en FIL. Den er\n"
                        "UTF-8-tekst; '#' indleder en kommentar; en matrix er en linje med dens\n"
                        "bogstav (A til S), dens rækker og dens søjler, derefter dens rækker, én\n"
                        "linje hver, med tallene adskilt af mellemrum (punktum eller komma som\n"
                        "decimaltegn, eksponenter som 1e-3):\n"
                        "\n"
                        "  # Opgave 1\n"
                        "  A 2 3\n"
                        "  1 2 3\n"
                        "  4 5 6\n"
                        "\n"
                        "  B 3 2\n"
                        "  1   0,5\n"
                        "  0  -2\n"
                        "  3.25 1e2\n"
                        "\n"
                        "En FIL, der ikke kan læses, standser starten med dens linje og kolonne og\n"
                        "slutstatus 2.\n",
        .tryHelp = "Prøv 'zyrak --help' for at få mere at vide.",
        .cannotWrite = "kan ikke skrive til standard-output",
        .needsFile = "tilvalget '--matrices' kræver en fil",
        .onlyOnce = "tilvalget '--matrices' må kun gives én gang",
        .needsArgument = "tilvalget '{}' kræver et argument",
        .takesNoArgument = "tilvalget '{}' tager intet argument",
        .unknownOption = "ukendt tilvalg '{}'",
        .unexpectedArgument = "uventet argument '{}'",
    },
};

// `text` with its {} replaced by `value`.
std::string Filled(std::string_view text, std::string_view value) {
  // Only the first {} is replaced, and a text without one comes back unchanged. The value is not
  // searched again, so braces in a user's argument stay as typed: "unknown option '{}'" with
  // "--{}" gives "unknown option '--{}'".
  std::string filled(text);
  if (const size_t at = filled.find("{}"); at != std::string::npos) filled.replace(at, 2, value);
  return filled;
}

// One option of the command line.
struct Option {
  char shortName;  // 0: only the long name
  // Without the dashes: Names and getopt_long's long form supply them.
  std::string_view longName;
  // Fill in both languages or neither: ParseCommandLine looks only at the first to decide whether
  // an argument is taken, while Names looks at the one for its language.
  std::string_view argumentName[2];  // empty: takes no argument
  std::string_view help[2];          // its line in --help
  // Takes the option (and its argument) into `options`; a refusal is the
  // message to show, empty when the option is taken.
  std::string (*take)(CommandLineOptions& options, std::string_view argument, const CommandLineTexts& texts);
};

// The order is that of the lines in --help. For an entry with only a long name it also settles the
// code CodeOf gives it: "window" at index 2 has 258, "terminal-info" at index 3 has 259.
constexpr Option kOptions[] = {
    {'h',
     "help",
     {},
     {"show this text and end", "vis denne tekst og slut"},
     [](CommandLineOptions& options, std::string_view, const CommandLineTexts&) {
       // Only noted here, so the parse goes on and a later mistake is still refused: `--help
       // --bad` prints no usage and ends with kUsageError.
       options.help = true;
       return std::string();
     }},
    {'V',
     "version",
     {},
     {"show the version and the licence and end", "vis versionen og licensen og slut"},
     [](CommandLineOptions& options, std::string_view, const CommandLineTexts&) {
       options.version = true;
       return std::string();
     }},
    {0,
     "window",
     {},
     {"run in a window of its own (as without a terminal but with a desktop)",
      "kør i et vindue for sig (som uden terminal, men med et skrivebord)"},
     [](CommandLineOptions& options, std::string_view, const CommandLineTexts&) {
       options.window = true;
       return std::string();
     }},
    {0,
     "terminal-info",
     {},
     {"print what the terminal can do, and why, and end", "skriv, hvad terminalen kan og hvorfor, og slut"},
     [](CommandLineOptions& options, std::string_view, const CommandLineTexts&) {
       options.terminalInfo = true;
       return std::string();
     }},
    {'m',
     "matrices",
     {"FILE", "FIL"},
     {"keep the stored matrices in FILE (see below)", "hold de gemte matricer i FIL (se nedenfor)"},
     [](CommandLineOptions& options, std::string_view file, const CommandLineTexts& texts) {
       // `--matrices=` arrives here with an empty argument. Taken as it is, it would look like no
       // option at all, since an empty matricesFile means a store in memory only.
       if (file.empty()) return std::string(texts.needsFile);
       // A name already there means an earlier -m or --matrices was taken; a second one is refused
       // even for the same file.
       if (!options.matricesFile.empty()) return std::string(texts.onlyOnce);
       // Copies the characters: `file` points into strings that end with ParseCommandLine.
       options.matricesFile = file;
       return std::string();
     }},
};

// Characters of `text` as a terminal shows them: UTF-8 continuation bytes
// take no room.
size_t Width(std::string_view text) {
  size_t width = 0;
  // Bytes of the form 10xxxxxx add nothing: "æ" is the two bytes C3 A6 and counts once.
  for (const char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return width;
}

// The option's names as --help shows them: "-h, --help", "    --name",
// with " FILE" after an argument's name.
std::string Names(const Option& option, Language language) {
  // The four blanks stand where "-h, " would, so the long names start in the same column with or
  // without a short one.
  std::string names = option.shortName ? std::string{'-', option.shortName, ',', ' '} : std::string(4, ' ');
  names += "--";
  names += option.longName;
  if (!TextsFor(language, option.argumentName).empty()) {
    names += ' ';
    names += TextsFor(language, option.argumentName);
  }
  return names;
}

void WriteUsage(std::ostream& out, Language language) {
  const CommandLineTexts& texts = TextsFor(language, kTexts);
  out << texts.usage;
  // With an error_code, a path that cannot be resolved leaves `found` empty instead of throwing a
  // filesystem_error, and the usage then says that no help file is there.
  std::error_code error;
  const std::filesystem::path found = std::filesystem::weakly_canonical(FindHelpFile(), error);
  out << (found.empty() ? std::string(texts.noHelpFile) : Filled(texts.helpFileNow, found.string())) << "\n"
      << "\n"
      << texts.optionsHeading << "\n";
  // The widest name sets the column of the explanations, with two blanks after it. In English that
  // is "-m, --matrices FILE" with 19 characters, so "-h, --help" with 10 gets 19 - 10 + 2 = 11
  // blanks.
  size_t width = 0;
  for (const Option& option : kOptions) width = std::max(width, Width(Names(option, language)));
  for (const Option& option : kOptions) {
    const std::string names = Names(option, language);
    out << "  " << names << std::string(width - Width(names) + 2, ' ') << TextsFor(language, option.help)
        << "\n";
  }
  // The "--" already takes two of the `width` columns, which leaves width - 2 blanks plus the two
  // that separate: `width` in all, and the text lines up with those above.
  out << "  --" << std::string(width, ' ') << texts.endOfOptions << "\n"
      << "\n"
      << texts.mainMenuHeading << "\n"
      << MenuListText(ListMenu(MainMenu(), language), 2, 80) << texts.matricesHelp;
}

// 0 once the text is out; 1 when it could not be written (a full disk, a
// closed pipe), which must not pass for success.
int Written(std::ostream& out, std::ostream& err, Language language) {
  // A buffered write may fail only when it reaches the disk or the pipe; without the flush `out`
  // could still look good at the test below.
  out.flush();
  if (out) return 0;
  err << kProgram << ": " << TextsFor(language, kTexts).cannotWrite << "\n";
  return 1;
}

// Returns nullopt so that ParseCommandLine can write the message and give up in one return
// statement.
std::nullopt_t Refused(std::ostream& err, std::string_view message, Language language) {
  err << kProgram << ": " << message << "\n" << TextsFor(language, kTexts).tryHelp << "\n";
  return std::nullopt;
}

// The code getopt_long returns for an option: its short name, or past the
// characters for one with only a long name.
int CodeOf(const Option& option) {
  // A short name is below 256, so the codes from 256 up cannot meet one, nor the '?' and ':' that
  // getopt_long returns for mistakes. The index is a pointer difference, so `option` must be the
  // element of kOptions itself, never a copy.
  return option.shortName != 0 ? option.shortName : 256 + static_cast<int>(&option - kOptions);
}

// Null for a code that no entry has, such as the letter of an unknown short option or the 0 of an
// unknown long one.
const Option* ByCode(int code) {
  for (const Option& option : kOptions)
    if (CodeOf(option) == code) return &option;
  return nullptr;
}

// What getopt_long refused, as a message. `last` is the last argument it
// took up and `code` its optopt: 0 for an unknown long option, else the
// code of the option it looked at (a short one may sit in a group such as
// -hx, with `last` the argument before).
std::string Refusal(std::string_view last, int code, bool missingArgument, const CommandLineTexts& texts) {
  // Cuts "--window=x" to "--window", so the message names the option without its value; with no
  // '=' the whole argument stays.
  const std::string_view name = last.substr(0, last.find('='));
  const Option* option = ByCode(code);
  // `last` is believed only if it fits the code. After `--window -xh` it is still "--window" while
  // the code is 'x', which no entry has, so the message names "-x". A shortened "--win=x" does
  // fit, being a prefix of the long name. The size test keeps a bare "--" out, whose empty rest
  // would be a prefix of every name.
  const bool longOne =
      name.starts_with("--") &&
      (code == 0 || (option != nullptr && name.size() > 2 && option->longName.starts_with(name.substr(2))));
  // The cast loses nothing for a short option: codes from 256 up belong to entries that can be
  // reached only by a long name.
  const std::string shown = longOne ? std::string(name) : std::string{'-', static_cast<char>(code)};
  if (missingArgument) return Filled(texts.needsArgument, shown);
  // Comes after the missing argument on purpose: a known long option that lacks nothing can only
  // have been given a value it does not take, as in `--window=x`. What is left is unknown.
  if (longOne && code != 0) return Filled(texts.takesNoArgument, shown);
  return Filled(texts.unknownOption, shown);
}

}  // namespace

// Asks getopt_long for one option after another until it returns -1. The first refusal ends the
// parse, and the options taken before it are dropped with the local `options`.
std::optional<CommandLineOptions> ParseCommandLine(std::span<const std::string_view> arguments,
                                                   std::ostream& err, Language language) {
  const CommandLineTexts& texts = TextsFor(language, kTexts);
  // getopt_long wants the C form: a program name first, writable strings.
  // It moves the arguments that are no options to the end of argv, so what
  // it looked at is read from argv, not from `strings`.
  std::vector<std::string> strings = {std::string(kProgram)};
  strings.insert(strings.end(), arguments.begin(), arguments.end());
  // Points into `strings`, which must not grow or change from here on: a moved string would leave
  // getopt_long with dangling pointers. The null at the end is not counted in argc, as in main.
  std::vector<char*> argv;
  for (std::string& s : strings) argv.push_back(s.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(strings.size());

  // ":" first: a missing argument comes back as ':', not '?'.
  std::string shortNames = ":";
  // `option` is the struct from getopt.h, `Option` an entry of our own table.
  std::vector<option> longOptions;
  // Builds both tables in one pass. With the present entries shortNames becomes ":hVm:", where the
  // colon after the m says that it takes an argument.
  for (const Option& o : kOptions) {
    const bool takesArgument = !o.argumentName[0].empty();
    if (o.shortName != 0) {
      shortNames += o.shortName;
      if (takesArgument) shortNames += ':';
    }
    // The names are literals, so each ends in a NUL as getopt_long needs.
    longOptions.push_back(
        {o.longName.data(), takesArgument ? required_argument : no_argument, nullptr, CodeOf(o)});
  }
  // getopt_long gets no count; this entry of zeros tells it where the table ends.
  longOptions.push_back({nullptr, 0, nullptr, 0});

  CommandLineOptions options;
  opterr = 0;  // the messages are ours
  optind = 0;  // 0, not 1: getopt starts afresh (it is called once per test, too)
  for (;;) {
    // The flag pointers in longOptions are null, so a long option returns its CodeOf value: -h and
    // --help both give 'h' and need no separate handling.
    const int code = getopt_long(argc, argv.data(), shortNames.c_str(), longOptions.data(), nullptr);
    if (code == -1) break;
    std::string refusal;
    if (code == '?' || code == ':') {
      // optind is at least 1 after a call, so the index is in range. For a mistake at the start of
      // the first group, as in `-xh`, this is argv[0], the program's name, which Refusal does not
      // take for a long option.
      refusal = Refusal(argv[static_cast<size_t>(optind - 1)], optopt, code == ':', texts);
    } else {
      // Only codes from the two tables get here, so ByCode finds an entry. optarg is null for an
      // option without an argument, and a string_view must not be made from a null pointer.
      refusal = ByCode(code)->take(options, optarg ? std::string_view(optarg) : std::string_view(), texts);
    }
    if (!refusal.empty()) return Refused(err, refusal, language);
  }
  // Whatever remains from optind on is no option, and the first of them is named. `-- --help` is
  // refused this way too, since after "--" even --help is a plain argument.
  if (optind < argc)
    return Refused(err, Filled(texts.unexpectedArgument, argv[static_cast<size_t>(optind)]), language);
  return options;
}

// A refused command line leaves the caller's `options` untouched; otherwise they are replaced as a
// whole.
std::optional<int> HandleCommandLine(std::span<const std::string_view> arguments, CommandLineOptions& options,
                                     std::ostream& out, std::ostream& err, Language language) {
  const std::optional<CommandLineOptions> parsed = ParseCommandLine(arguments, err, language);
  if (!parsed) return kUsageError;
  options = *parsed;
  // Looked at before the version, so `-Vh` prints the usage alone.
  if (options.help) {
    WriteUsage(out, language);
    return Written(out, err, language);
  }
  if (options.version) {
    out << kVersionLine << "\n" << TextsFor(language, kTexts).version;
    return Written(out, err, language);
  }
  // Also the answer for --terminal-info and --window: those are only noted in `options`, for the
  // caller to act on.
  return std::nullopt;
}

}  // namespace zyrak
