/*
 * Checks the command line by passing argument lists to HandleCommandLine and comparing the
 * returned status and the texts written to two string streams. Every test goes through Handle,
 * which builds fresh streams and options, so no case affects the next. A status of 0 goes with
 * text on the output stream, kUsageError with text on the error stream, and an empty status with
 * silence on both.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zyrak {
namespace {

struct Outcome {
  // Empty when HandleCommandLine does not end the run.
  std::optional<int> status;
  std::string out, err;
};

// The parsed options are dropped on return, so these tests cover status and messages, not what an
// option stores.
Outcome Handle(std::vector<std::string_view> arguments, Language language = Language::English) {
  Outcome outcome;
  std::ostringstream out, err;
  CommandLineOptions options;
  outcome.status = HandleCommandLine(arguments, options, out, err, language);
  outcome.out = out.str();
  outcome.err = err.str();
  return outcome;
}

TEST(CommandLine, HelpAndVersionEndTheRun) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string_view printed;  // the start of what goes to standard output
  };
  // Help wins over the version in either position: `-hV` has it first, `--version --help` last.
  const Case kCases[] = {
      {{"--help"}, "Usage: zyrak [OPTION]..."},
      {{"-h"}, "Usage: zyrak"},
      {{"--he"}, "Usage: zyrak"},  // a unique prefix
      {{"-hV"}, "Usage: zyrak"},   // help wins over the version
      {{"--version", "--help"}, "Usage: zyrak"},
      {{"--version"}, "Zyrak V4.1\nCopyright (c) 2026 The Zyrak developers\nMIT License"},
      {{"-V"}, "Zyrak V4.1\n"},
      {{"-V", "--"}, "Zyrak V4.1\n"},
  };
  for (const Case& c : kCases) {
    // The first argument labels a failure, so every case needs at least one.
    const Outcome outcome = Handle(c.arguments);
    EXPECT_EQ(outcome.status, 0) << c.arguments[0];
    EXPECT_TRUE(outcome.out.starts_with(c.printed)) << c.arguments[0] << ":\n" << outcome.out;
    EXPECT_EQ(outcome.err, "") << c.arguments[0];
  }
}

TEST(CommandLine, UsageListsTheOptions) {
  const std::string usage = Handle({"--help"}).out;
  for (std::string_view line : {"  -h, --help           show this text and end\n",
                                "  -V, --version        show the version and the licence and end\n",
                                "  -m, --matrices FILE  keep the stored matrices in FILE (see below)\n",
                                "  --                   ends the options\n"})
    EXPECT_NE(usage.find(line), std::string::npos) << line << "not in:\n" << usage;
}

TEST(CommandLine, RunsWithoutOptionsOrAfterTheirEnd) {
  // One list is empty, so no argument can label a failure here.
  for (const std::vector<std::string_view>& arguments :
       {std::vector<std::string_view>{}, std::vector<std::string_view>{"--"}}) {
    const Outcome outcome = Handle(arguments);
    EXPECT_EQ(outcome.status, std::nullopt);
    // The joined text is empty only if both streams are.
    EXPECT_EQ(outcome.out + outcome.err, "");
  }
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string_view message;
  };
  // An unknown option is reported ahead of a stray argument, even one that comes earlier: `extra
  // -x` names `-x`. Among several stray arguments the first is named, and after `--` even `--help`
  // counts as one. A lone `-` is an argument too.
  const Case kCases[] = {
      {{"--frobnicate"}, "zyrak: unknown option '--frobnicate'\n"},
      {{"--frob=1"}, "zyrak: unknown option '--frob'\n"},
      {{"-x"}, "zyrak: unknown option '-x'\n"},
      {{"--help", "-hx"}, "zyrak: unknown option '-x'\n"},
      {{"--version", "-xh"}, "zyrak: unknown option '-x'\n"},
      {{"--help=now"}, "zyrak: option '--help' takes no argument\n"},
      {{"extra"}, "zyrak: unexpected argument 'extra'\n"},
      {{"extra", "-x"}, "zyrak: unknown option '-x'\n"},
      {{"extra", "--frob", "more"}, "zyrak: unknown option '--frob'\n"},
      {{"-V", "extra", "more"}, "zyrak: unexpected argument 'extra'\n"},
      {{"--", "--help"}, "zyrak: unexpected argument '--help'\n"},
      {{"-"}, "zyrak: unexpected argument '-'\n"},
  };
  for (const Case& c : kCases) {
    const Outcome outcome = Handle(c.arguments);
    EXPECT_EQ(outcome.status, kUsageError) << c.arguments[0];
    // A valid `--help` or `--version` beside the mistake must print nothing.
    EXPECT_EQ(outcome.out, "") << c.arguments[0];
    EXPECT_EQ(outcome.err, std::string(c.message) + "Try 'zyrak --help' for more information.\n")
        << c.arguments[0];
  }
}

TEST(CommandLine, SpeaksDanishWhereTheLocaleIsDanish) {
  const Outcome help = Handle({"--help"}, Language::Danish);
  EXPECT_TRUE(help.out.starts_with("Brug: zyrak [TILVALG]...\n")) << help.out;
  // The option lines stay aligned with the Danish argument name.
  const size_t matrices = help.out.find("\n  -m, --matrices FIL  ");
  // Both searches start at the line break, so the two offsets mark equivalent points of their
  // lines.
  const size_t window = help.out.find("\n      --window  ");
  // These must stop the test on failure, as the offsets are used as starting points below.
  ASSERT_NE(matrices, std::string::npos) << help.out;
  ASSERT_NE(window, std::string::npos) << help.out;
  // Equal distances from line start to description mean that both descriptions begin in the same
  // column.
  EXPECT_EQ(help.out.find("hold de gemte matricer i FIL (se nedenfor)\n", matrices) - matrices,
            help.out.find("kør i et vindue for sig", window) - window)
      << help.out;
  const Outcome version = Handle({"--version"}, Language::Danish);
  EXPECT_TRUE(version.out.starts_with("Zyrak V4.1\nOphavsret (c) 2026 The Zyrak developers\nMIT-licens"))
      << version.out;
  const Outcome refused = Handle({"--frob"}, Language::Danish);
  EXPECT_EQ(refused.err, "zyrak: ukendt tilvalg '--frob'\nPrøv 'zyrak --help' for at få mere at vide.\n");
  // The first 44 bytes end inside the last word, at "argume", so the rest of the message is not
  // compared.
  EXPECT_EQ(Handle({"--help=x"}, Language::Danish).err.substr(0, 44),
            "zyrak: tilvalget '--help' tager intet argume");
}

}  // namespace
}  // namespace zyrak
