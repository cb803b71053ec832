#include "app/command_line.h"

#include <filesystem>

#include "input/help_file.h"

namespace zyrak {
namespace {

constexpr std::string_view kVersion = "Zyrak V4.1";

constexpr std::string_view kUsage =
    "Usage: zyrak [--matrices FILE | --help | --version]\n"
    "\n"
    "A full-screen mathematics program for the terminal, in Danish and English:\n"
    "plane and space vectors, linear algebra on up to 19 stored matrices, the\n"
    "quadratic equation, roots, integrals and derivatives of polynomials,\n"
    "interest, areas and volumes, plane geometry and probability. It needs a\n"
    "terminal of at least 80 x 25 characters.\n"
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

constexpr std::string_view kMatricesOption = "--matrices";

// 0 once the text is out; 1 when it could not be written (a full disk, a
// closed pipe), which must not pass for success.
int Written(std::ostream& out, std::ostream& err) {
  out.flush();
  if (out) return 0;
  err << "zyrak: cannot write to standard output\n";
  return 1;
}

// A refused command line: the message, then the hint.
CommandLine Refused(std::ostream& err, std::string_view message) {
  err << "zyrak: " << message << "\n"
      << "Try 'zyrak --help' for more information.\n";
  return {.exitStatus = kUsageError, .matricesFile = {}};
}

}  // namespace

CommandLine HandleCommandLine(std::span<const std::string_view> arguments, std::ostream& out,
                              std::ostream& err) {
  CommandLine line;
  if (arguments.empty()) return line;
  const std::string_view first = arguments.front();
  if (arguments.size() == 1 && first == "--help") {
    out << kUsage;
    std::error_code error;
    const std::filesystem::path found = std::filesystem::weakly_canonical(FindHelpFile(), error);
    out << (found.empty() ? std::string("None is there now.") : "Now it is " + found.string() + ".") << "\n"
        << "\n"
        << "Options:\n"
        << "  -m, --matrices FILE  keep the stored matrices in FILE (see below)\n"
        << "  --help               show this text and end\n"
        << "  --version            show the version and end\n"
        << kMatricesHelp;
    line.exitStatus = Written(out, err);
    return line;
  }
  if (arguments.size() == 1 && first == "--version") {
    out << kVersion << "\n";
    line.exitStatus = Written(out, err);
    return line;
  }
  bool alone = false;  // --help or --version among others
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    std::string_view file;
    if (argument == kMatricesOption || argument == "-m") {
      if (i + 1 == arguments.size())
        return Refused(err, "option '" + std::string(argument) + "' needs a file");
      file = arguments[++i];
    } else if (argument.starts_with(std::string(kMatricesOption) + "=")) {
      file = argument.substr(kMatricesOption.size() + 1);
    } else if (argument == "--help" || argument == "--version") {
      alone = true;
      continue;
    } else {
      return Refused(err, std::string(argument.starts_with('-') ? "unknown option" : "unexpected argument") +
                              " '" + std::string(argument) + "'");
    }
    if (file.empty()) return Refused(err, "option '--matrices' needs a file");
    if (!line.matricesFile.empty()) return Refused(err, "option '--matrices' goes once");
    line.matricesFile = file;
  }
  if (alone) return Refused(err, "--help and --version go alone");
  return line;
}

}  // namespace zyrak
