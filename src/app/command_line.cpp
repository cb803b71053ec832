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

constexpr std::string_view kProgram = "zyrak";

constexpr std::string_view kVersion =
    "Zyrak V4.1\n"
    "Copyright (c) 2026 The Zyrak developers\n"
    "MIT License: free to use, change and share; there is NO WARRANTY.\n";

// One option of the command line.
struct Option {
  char shortName;  // 0: only the long name
  std::string_view longName;
  std::string_view argumentName;  // empty: takes no argument
  std::string_view help;          // its line in --help
  // Takes the option (and its argument) into `options`; a refusal is the
  // message to show, empty when the option is taken.
  std::string (*take)(CommandLineOptions& options, std::string_view argument);
};

constexpr Option kOptions[] = {
    {'h', "help", "", "show this text and end",
     [](CommandLineOptions& options, std::string_view) {
       options.help = true;
       return std::string();
     }},
    {'V', "version", "", "show the version and the licence and end",
     [](CommandLineOptions& options, std::string_view) {
       options.version = true;
       return std::string();
     }},
    {0, "window", "", "run in a window of its own (as without a terminal but with a desktop)",
     [](CommandLineOptions& options, std::string_view) {
       options.window = true;
       return std::string();
     }},
    {0, "terminal-info", "", "print what the terminal can do, and why, and end",
     [](CommandLineOptions& options, std::string_view) {
       options.terminalInfo = true;
       return std::string();
     }},
    {'m', "matrices", "FILE", "keep the stored matrices in FILE (see below)",
     [](CommandLineOptions& options, std::string_view file) {
       if (file.empty()) return std::string("option '--matrices' needs a file");
       if (!options.matricesFile.empty()) return std::string("option '--matrices' goes once");
       options.matricesFile = file;
       return std::string();
     }},
};

constexpr std::string_view kUsage =
    "Usage: zyrak [OPTION]...\n"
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
    "beside the program, then in ../share/zyrak from the program's folder.\n";

constexpr std::string_view kMatricesHelp =
    "\n"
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
    "exit status 2.\n";

// The option's names as --help shows them: "-h, --help", "    --name",
// with " FILE" after an argument's name.
std::string Names(const Option& option) {
  std::string names = option.shortName ? std::string{'-', option.shortName, ',', ' '} : std::string(4, ' ');
  names += "--";
  names += option.longName;
  if (!option.argumentName.empty()) {
    names += ' ';
    names += option.argumentName;
  }
  return names;
}

void WriteUsage(std::ostream& out) {
  out << kUsage;
  std::error_code error;
  const std::filesystem::path found = std::filesystem::weakly_canonical(FindHelpFile(), error);
  out << (found.empty() ? std::string("None is there now.") : "Now it is " + found.string() + ".") << "\n"
      << "\n"
      << "Options:\n";
  size_t width = 0;
  for (const Option& option : kOptions) width = std::max(width, Names(option).size());
  for (const Option& option : kOptions) {
    const std::string names = Names(option);
    out << "  " << names << std::string(width - names.size() + 2, ' ') << option.help << "\n";
  }
  out << "  --" << std::string(width, ' ') << "ends the options\n"
      << "\n"
      << "The main menu (F1 on a screen tells more of it):\n"
      << MenuListText(ListMenu(MainMenu(), Language::English), 2, 80) << kMatricesHelp;
}

// 0 once the text is out; 1 when it could not be written (a full disk, a
// closed pipe), which must not pass for success.
int Written(std::ostream& out, std::ostream& err) {
  out.flush();
  if (out) return 0;
  err << kProgram << ": cannot write to standard output\n";
  return 1;
}

std::nullopt_t Refused(std::ostream& err, std::string_view message) {
  err << kProgram << ": " << message << "\n"
      << "Try 'zyrak --help' for more information.\n";
  return std::nullopt;
}

// The code getopt_long returns for an option: its short name, or past the
// characters for one with only a long name.
int CodeOf(const Option& option) {
  return option.shortName != 0 ? option.shortName : 256 + static_cast<int>(&option - kOptions);
}

const Option* ByCode(int code) {
  for (const Option& option : kOptions)
    if (CodeOf(option) == code) return &option;
  return nullptr;
}

// What getopt_long refused, as a message. `last` is the last argument it
// took up and `code` its optopt: 0 for an unknown long option, else the
// code of the option it looked at (a short one may sit in a group such as
// -hx, with `last` the argument before).
std::string Refusal(std::string_view last, int code, bool missingArgument) {
  const std::string_view name = last.substr(0, last.find('='));
  const Option* option = ByCode(code);
  const bool longOne =
      name.starts_with("--") &&
      (code == 0 || (option != nullptr && name.size() > 2 && option->longName.starts_with(name.substr(2))));
  const std::string shown = longOne ? std::string(name) : std::string{'-', static_cast<char>(code)};
  if (missingArgument) return "option '" + shown + "' needs an argument";
  if (longOne && code != 0) return "option '" + shown + "' takes no argument";
  return "unknown option '" + shown + "'";
}

}  // namespace

std::optional<CommandLineOptions> ParseCommandLine(std::span<const std::string_view> arguments,
                                                   std::ostream& err) {
  // getopt_long wants the C form: a program name first, writable strings.
  // It moves the arguments that are no options to the end of argv, so what
  // it looked at is read from argv, not from `strings`.
  std::vector<std::string> strings = {std::string(kProgram)};
  strings.insert(strings.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& s : strings) argv.push_back(s.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(strings.size());

  // ":" first: a missing argument comes back as ':', not '?'.
  std::string shortNames = ":";
  std::vector<option> longOptions;
  for (const Option& o : kOptions) {
    const bool takesArgument = !o.argumentName.empty();
    if (o.shortName != 0) {
      shortNames += o.shortName;
      if (takesArgument) shortNames += ':';
    }
    // The names are literals, so each ends in a NUL as getopt_long needs.
    longOptions.push_back(
        {o.longName.data(), takesArgument ? required_argument : no_argument, nullptr, CodeOf(o)});
  }
  longOptions.push_back({nullptr, 0, nullptr, 0});

  CommandLineOptions options;
  opterr = 0;  // the messages are ours
  optind = 0;  // 0, not 1: getopt starts afresh (it is called once per test, too)
  for (;;) {
    const int code = getopt_long(argc, argv.data(), shortNames.c_str(), longOptions.data(), nullptr);
    if (code == -1) break;
    std::string refusal;
    if (code == '?' || code == ':') {
      refusal = Refusal(argv[static_cast<size_t>(optind - 1)], optopt, code == ':');
    } else {
      refusal = ByCode(code)->take(options, optarg ? std::string_view(optarg) : std::string_view());
    }
    if (!refusal.empty()) return Refused(err, refusal);
  }
  if (optind < argc)
    return Refused(err, "unexpected argument '" + std::string(argv[static_cast<size_t>(optind)]) + "'");
  return options;
}

std::optional<int> HandleCommandLine(std::span<const std::string_view> arguments, CommandLineOptions& options,
                                     std::ostream& out, std::ostream& err) {
  const std::optional<CommandLineOptions> parsed = ParseCommandLine(arguments, err);
  if (!parsed) return kUsageError;
  options = *parsed;
  if (options.help) {
    WriteUsage(out);
    return Written(out, err);
  }
  if (options.version) {
    out << kVersion;
    return Written(out, err);
  }
  return std::nullopt;
}

}  // namespace zyrak
