#include "input/help_viewer.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "input/help_file.h"
#include "platform/cp865.h"
#include "shell/saved_screen.h"
#include "shell/window.h"

namespace zyrak {
namespace {

// What the window can show: 23 lines between the frame rows of a full-height
// window, 71 columns between its sides (4 and 76).
constexpr int kMaxLines = 23;
constexpr size_t kMaxWidth = 71;
// The title, its two spaces and DrawWindowTitle's two spaces fill the 71.
constexpr size_t kMaxTitle = kMaxWidth - 4;

struct HelpTexts {
  std::string_view building, language, noFile;
};

constexpr HelpTexts kHelpTexts[2] = {
    {.building = "Building index..",
     .language = "UK",
     .noFile = "The help file ZYRAK.HLP is missing or cannot be read."},
    {.building = "Bygger indeks...",
     .language = "DK",
     .noFile = "Hjælpefilen ZYRAK.HLP mangler eller kan ikke læses."},
};

// The title and text lines of one window, in code page 865.
struct HelpPage {
  std::string title;
  std::vector<std::string> lines;
};

void BuildIndexWithNotice(Console& console, HelpState& help, const HelpTexts& t) {
  PopupWindow box(console);
  box.SetWindowBounds(30, 11, 49, 13);
  box.SetFrameColours(White, Red);
  box.SaveWindowArea();
  box.DrawWindowFrame();
  console.TextColor(White);
  console.TextBackground(Red);
  console.GotoXY(32, 12);
  console.Write(t.building);
  console.Flush();  // on screen while the file is scanned
  BuildHelpIndex(help, help.path.empty() ? FindHelpFile().string() : help.path);
  box.RestoreWindowArea();
  help.helpIndexBuilt = true;
}

HelpPage ReadPage(HelpState& help, int topic, const HelpTexts& t) {
  HelpPage page;
  if (!help.file.IsOpen()) {
    page.lines.push_back(Utf8ToCp865(t.noFile));
    return page;
  }
  const FoundHelpTopic found = FindHelpTopic(help, topic, t.language);
  page.title = found.title.substr(0, kMaxTitle);
  const int n = std::min(found.lineCount, kMaxLines);
  for (int i = 0; i < n; ++i) {
    std::string line = help.file.ReadHelpLine();
    if (!line.empty() && line.back() == '|') line.pop_back();
    if (line.size() > kMaxWidth) line.resize(kMaxWidth);
    page.lines.push_back(std::move(line));
  }
  return page;
}

}  // namespace

void ShowHelp(Program& program, int topic) {
  const HelpTexts& t = TextsFor(program, kHelpTexts);
  Console& console = program.console;
  HelpState& help = program.State<HelpState>();

  const SavedCursor cursor(console);
  console.HideCursor();

  if (!help.helpIndexBuilt) BuildIndexWithNotice(console, help, t);
  const HelpPage page = ReadPage(help, topic, t);

  // n + 2 rows centred on rows 12 and 13.
  const int n = static_cast<int>(page.lines.size());
  const int top = 12 - n / 2;
  PopupWindow window(console);
  window.SetWindowBounds(4, top, 76, 13 + n / 2 + n % 2);
  window.SetTitleColours(Blue, LightGray);
  window.SetWindowTitle(Cp865ToUtf8(" " + page.title + " "));
  window.SetFrameColours(White, LightGray);
  window.SaveWindowArea();
  window.DrawWindowFrame();
  window.DrawWindowTitle();

  console.TextColor(Yellow);
  console.TextBackground(LightGray);
  for (int i = 1; i <= n; ++i) {
    console.GotoXY(5, top + i);
    console.WriteCp865(page.lines[i - 1]);
  }

  // Straight from the console: F1 or F2 here only close the window.
  console.ReadKeyWhole();

  window.RestoreWindowArea();
  cursor.Restore(console);
}

}  // namespace zyrak
