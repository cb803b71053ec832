// A sample plane plot shown through the real terminal back-end, for the
// picture end-to-end tests and the screenshot script: a text screen, then on
// "g" the plot of (3,4), (-2,-1) and their sum until a key, then the text
// screen again; "q" ends. The first argument "da" runs it in Danish.
#include <cstdio>
#include <string>
#include <string_view>

#include "graphics/plane_plot.h"
#include "graphics/plot_screen.h"
#include "input/prompts.h"
#include "platform/terminal/terminal_backend.h"
#include "shell/colours.h"
#include "shell/heading.h"
#include "shell/window.h"

namespace {

constexpr std::string_view DepthName(zyrak::ColourDepth depth) {
  switch (depth) {
    case zyrak::ColourDepth::kTrueColour:
      return "24-bit";
    case zyrak::ColourDepth::kIndexed256:
      return "256";
    case zyrak::ColourDepth::kAnsi16:
      break;
  }
  return "16";
}

void ShowPlot(zyrak::Program& program) {
  zyrak::PopupWindow whole(program.console);
  whole.SetWindowBounds(1, 1, 80, 25);
  whole.SaveWindowArea();
  zyrak::VectorPlot2D plot;
  zyrak::OpenVectorPlot(program, plot);
  const double vectors[3][2] = {{3, 4}, {-2, -1}, {1, 3}};
  for (const auto& v : vectors) zyrak::IncludePlotVector(v[0], v[1], plot);
  zyrak::DrawPlotVector(program, 3, 4, zyrak::Yellow, plot);
  zyrak::DrawPlotVector(program, -2, -1, zyrak::Yellow, plot);
  zyrak::DrawPlotVector(program, 1, 3, zyrak::LightCyan, plot);
  zyrak::PressAKey(program);
  zyrak::ClosePlotScreen(program);
  whole.RestoreWindowArea();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    zyrak::TerminalBackend terminal;
    zyrak::Program program(terminal);
    if (argc > 1 && std::string_view(argv[1]) == "da") program.language = zyrak::Language::Danish;
    zyrak::Console& console = program.console;
    console.HideCursor();
    console.TextBackground(zyrak::Blue);
    console.ClrScr();
    zyrak::TitleBox(console, "Plot demo");
    console.TextColor(zyrak::LightGray);
    console.GotoXY(3, 6);
    console.Write("Pictures: " + std::string(zyrak::PictureModeName(terminal.pictureMode())) +
                  ", colours: " + std::string(DepthName(terminal.colourDepth())));
    console.GotoXY(3, 8);
    console.Write("g shows the plot, q ends.");
    console.TextColor(zyrak::LightGreen);
    console.GotoXY(3, 10);
    console.Write("Æble, ø and å stay as they were.");
    for (;;) {
      const zyrak::Key key = console.ReadKeyWhole();
      if (key.code == 'q') break;
      if (key.code == 'g') ShowPlot(program);
    }
  } catch (const zyrak::TerminalUnavailable& error) {
    std::fprintf(stderr, "zyrak_plot_demo: %s\n", error.what());
    return 1;
  }
  return 0;
}
