#include "app/command_line.h"

#include <filesystem>

#include "input/help_file.h"

namespace zyrak {
namespace {

constexpr std::string_view kVersion = "Zyrak V4.1";

constexpr std::string_view kUsage =
    "Usage: zyrak [--window | --help | --version]\n"
    "\n"
    "A full-screen mathematics program for the terminal, in Danish and English:\n"
    "plane and space vectors, linear algebra on up to 19 stored matrices, the\n"
    "quadratic equation, roots, integrals and derivatives of polynomials,\n"
    "interest, areas and volumes, plane geometry and probability. It needs a\n"
    "terminal of at least 80 x 25 characters, or runs in a window of its own.\n"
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

// 0 once the text is out; 1 when it could not be written (a full disk, a
// closed pipe), which must not pass for success.
int Written(std::ostream& out, std::ostream& err) {
  out.flush();
  if (out) return 0;
  err << "zyrak: cannot write to standard output\n";
  return 1;
}

}  // namespace

std::optional<int> HandleCommandLine(std::span<const std::string_view> arguments, std::ostream& out,
                                     std::ostream& err, RunOptions& options) {
  if (arguments.empty()) return std::nullopt;
  const std::string_view first = arguments.front();
  if (arguments.size() == 1 && first == "--window") {
    options.window = true;
    return std::nullopt;
  }
  if (arguments.size() == 1 && first == "--help") {
    out << kUsage;
    std::error_code error;
    const std::filesystem::path found = std::filesystem::weakly_canonical(FindHelpFile(), error);
    out << (found.empty() ? std::string("None is there now.") : "Now it is " + found.string() + ".") << "\n"
        << "\n"
        << "Options:\n"
        << "  --window   run in a window of its own (the same without a terminal\n"
        << "             but with a desktop)\n"
        << "  --help     show this text and end\n"
        << "  --version  show the version and end\n";
    return Written(out, err);
  }
  if (arguments.size() == 1 && first == "--version") {
    out << kVersion << "\n";
    return Written(out, err);
  }
  bool named = false;  // the first argument that is neither option
  for (const std::string_view argument : arguments) {
    if (argument == "--help" || argument == "--version" || argument == "--window") continue;
    err << "zyrak: " << (argument.starts_with('-') ? "unknown option" : "unexpected argument") << " '"
        << argument << "'\n";
    named = true;
    break;
  }
  if (!named) err << "zyrak: --window, --help and --version go alone\n";
  err << "Try 'zyrak --help' for more information.\n";
  return kUsageError;
}

}  // namespace zyrak
