// What turning one picture into terminal output costs in each picture mode:
// the 640 x 480 plot and a 320 x 200 wire frame, as sixel and kitty images
// and as symbol art at 80 x 25, 120 x 40 and 200 x 60 cells, and as an
// iTerm2 image at 80 x 25. A turning wire frame needs well under its 50 ms
// step: the goal is 15 ms a frame, 5 ms for sixel at 200 x 60 and 1 ms for
// symbol art at 80 x 25. Beside them, what a step of the turning wire frame
// sends: its bytes, whole (as before frames took the last one's place) and
// in place of the last.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "graphics/plane_plot.h"
#include "graphics/scene3d.h"
#include "platform/headless/headless_backend.h"
#include "platform/terminal/picture_output.h"
#include "shell/colours.h"
#include "shell/graphics_surface.h"

namespace zyrak {
namespace {

Picture PlanePlot() {
  HeadlessBackend backend;
  Program program(backend);
  VectorPlot2D plot;
  OpenVectorPlot(program, plot);
  IncludePlotVector(3, 4, plot);
  IncludePlotVector(-2, -1, plot);
  DrawPlotVector(program, 3, 4, Yellow, plot);
  DrawPlotVector(program, -2, -1, LightCyan, plot);
  return program.State<GraphicsSurface>().picture();
}

void Line(Picture& p, double x1, double y1, double x2, double y2, uint8_t colour) {
  const int steps = static_cast<int>(std::fmax(std::fabs(x2 - x1), std::fabs(y2 - y1))) + 1;
  for (int i = 0; i <= steps; ++i) {
    const int x = static_cast<int>(std::lround(x1 + (x2 - x1) * i / steps));
    const int y = static_cast<int>(std::lround(y1 + (y2 - y1) * i / steps));
    if (x >= 0 && x < p.width && y >= 0 && y < p.height) p.at(x, y) = colour;
  }
}

// A turned cube in the 320 x 200 picture.
Picture WireFrame() {
  Picture p(320, 200);
  const double a = 0.6, b = 0.4;
  double sx[8], sy[8];
  for (int i = 0; i < 8; ++i) {
    const double x = (i & 1) ? 1 : -1, y = (i & 2) ? 1 : -1, z = (i & 4) ? 1 : -1;
    const double x1 = x * std::cos(a) - z * std::sin(a), z1 = x * std::sin(a) + z * std::cos(a);
    const double y1 = y * std::cos(b) - z1 * std::sin(b);
    sx[i] = 160 + 60 * x1;
    sy[i] = 100 - 60 * y1;
  }
  for (int i = 0; i < 8; ++i)
    for (int bit = 1; bit < 8; bit <<= 1)
      if (!(i & bit)) Line(p, sx[i], sy[i], sx[i | bit], sy[i | bit], static_cast<uint8_t>(9 + (bit % 6)));
  return p;
}

// Arguments: picture (0 the plot, 1 the wire frame), mode, columns, rows.
void BM_Picture(benchmark::State& state) {
  const Picture picture = state.range(0) == 0 ? PlanePlot() : WireFrame();
  const auto mode = static_cast<PictureMode>(state.range(1));
  PictureOutput output(mode, ColourDepth::kTrueColour);
  const TerminalGeometry terminal{static_cast<int>(state.range(2)), static_cast<int>(state.range(3)), 8, 16};
  std::string out;
  for (auto _ : state) {
    out.clear();
    output.Invalidate();  // a whole frame each time
    output.Append(picture, terminal, std::nullopt, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
  state.SetLabel(std::string(state.range(0) == 0 ? "640x480 " : "320x200 ") +
                 std::string(PictureModeName(mode)));
}

void Cases(benchmark::internal::Benchmark* b) {
  for (int picture : {0, 1}) {
    for (const auto& [columns, rows] : {std::pair{80, 25}, {120, 40}, {200, 60}})
      for (PictureMode mode : {PictureMode::kSixel, PictureMode::kKitty, PictureMode::kSymbols})
        b->Args({picture, static_cast<int>(mode), columns, rows});
    b->Args({picture, static_cast<int>(PictureMode::kIterm2), 80, 25});
  }
}
// A sixel frame at 200 x 60 cells for a terminal that draws images of any
// size (xterm with a larger maxGraphicSize): 1280 x 960 pixels, all of it a
// blow-up of the picture.
void BM_SixelWithoutLimit(benchmark::State& state) {
  const Picture picture = state.range(0) == 0 ? PlanePlot() : WireFrame();
  PictureOutput output(PictureMode::kSixel, ColourDepth::kTrueColour);
  const TerminalGeometry terminal{200, 60, 8, 16, 4000, 4000};
  std::string out;
  for (auto _ : state) {
    out.clear();
    output.Invalidate();
    output.Append(picture, terminal, std::nullopt, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
  state.SetLabel(state.range(0) == 0 ? "640x480 sixel, no limit" : "320x200 sixel, no limit");
}
// The viewer's frames for the projection of (1, 2, 3) onto (4, 0, 1),
// turned right 5 degrees a step for a whole turn.
std::vector<Picture> TurningFrames() {
  Scene3D scene;
  OpenScene(scene);
  AddSceneVector(1, 2, 3, Yellow, scene);
  AddSceneVector(4, 0, 1, Yellow, scene);
  AddSceneVector(28.0 / 17, 0, 7.0 / 17, LightCyan, scene);
  FitScene(scene);
  FrameBuffer frame;
  frame.Clear();
  std::vector<Picture> frames;
  for (int step = 0; step < 72; ++step) {
    DrawScene(frame, scene);
    frames.push_back(frame.picture());
    EraseScene(frame, scene);
    RotateAboutY(5, scene);
  }
  return frames;
}

// Bytes a step of the turning wire frame sends as symbol art. Arguments:
// 1 in place of the last frame, 0 whole; the colour depth (256 colours in
// tmux, 24-bit in a plain xterm, which keeps a 24-bit colour); columns, rows.
void BM_ViewerStep(benchmark::State& state) {
  static const std::vector<Picture> frames = TurningFrames();
  const bool inPlace = state.range(0) == 1;
  const auto depth = static_cast<ColourDepth>(state.range(1));
  PictureOutput output(PictureMode::kSymbols, depth);
  const TerminalGeometry terminal{static_cast<int>(state.range(2)), static_cast<int>(state.range(3)), 8, 16};
  std::string out;
  output.Append(frames.back(), terminal, std::nullopt, out);
  size_t steps = 0, bytes = 0;
  for (auto _ : state) {
    out.clear();
    if (!inPlace) output.Invalidate();
    output.Append(frames[steps % frames.size()], terminal, std::nullopt, out);
    bytes += out.size();
    ++steps;
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes/step"] = static_cast<double>(bytes) / static_cast<double>(std::max<size_t>(steps, 1));
  state.SetLabel(std::string(inPlace ? "in place, " : "whole, ") +
                 (depth == ColourDepth::kTrueColour ? "24-bit" : "256 colours"));
}
void ViewerCases(benchmark::internal::Benchmark* b) {
  for (const auto& [columns, rows] : {std::pair{80, 25}, {120, 40}, {200, 60}})
    for (ColourDepth depth : {ColourDepth::kIndexed256, ColourDepth::kTrueColour})
      for (int inPlace : {0, 1}) b->Args({inPlace, static_cast<int>(depth), columns, rows});
}
BENCHMARK(BM_ViewerStep)
    ->Apply(ViewerCases)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK(BM_SixelWithoutLimit)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK(BM_Picture)
    ->Apply(Cases)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zyrak
