// What the window's frame costs: the text screen drawn from its cells and
// stretched to the frame, and a picture stretched to it, at scale 2
// (1280 x 960) and 3, and the text screen at sizes between; and how often the window's program wakes while it
// waits with nothing blinking, and with the cursor blinking (under a real
// display only: SDL's offscreen driver polls).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <vector>

#include "platform/pixels/frame_renderer.h"
#ifdef ZYRAK_HAVE_WINDOW
#include "platform/window/window_backend_sdl.h"
#endif

namespace zyrak {
namespace {

TextScreen BusyScreen() {
  TextScreen screen;
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column)
      screen.at(column, row) = {static_cast<uint8_t>(32 + (row * 80 + column) % 224),
                                static_cast<uint8_t>((row + column) & 0x7F)};
  screen.cursorVisible = true;
  return screen;
}

ConsoleFont Font() {
  if (auto loaded = LoadConsoleFont()) return loaded->font;
  ConsoleFont font;
  for (auto& rows : font.rows) rows.fill(0x5A);
  return font;
}

void BM_TextScreenToFrame(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  const TextScreen screen = BusyScreen();
  const ConsoleFont font = Font();
  Picture text;
  std::vector<uint32_t> frame(static_cast<size_t>(kDisplayWidth * scale) * kDisplayHeight * scale);
  for (auto _ : state) {
    DrawTextScreen(screen, font, {}, text);
    ScaleToFrame(text, scale, frame.data(), kDisplayWidth * scale);
    benchmark::DoNotOptimize(frame.data());
  }
}
BENCHMARK(BM_TextScreenToFrame)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// The same at a size between whole scales, drawn as at the next whole
// scale and averaged down: a laptop's 1068 x 800 and 1440 x 1080, a phone's
// 390 x 294.
void BM_TextScreenToFittedFrame(benchmark::State& state) {
  const FrameSize size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  const TextScreen screen = BusyScreen();
  const ConsoleFont font = Font();
  Picture text;
  std::vector<uint32_t> frame(static_cast<size_t>(size.width) * size.height);
  for (auto _ : state) {
    DrawTextScreen(screen, font, {}, text);
    FitToFrame(text, size, frame.data(), size.width);
    benchmark::DoNotOptimize(frame.data());
  }
}
BENCHMARK(BM_TextScreenToFittedFrame)
    ->Args({1068, 800})
    ->Args({1440, 1080})
    ->Args({390, 294})
    ->Unit(benchmark::kMicrosecond);

void BM_PictureToFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const int scale = static_cast<int>(state.range(2));
  Picture picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.at(x, y) = static_cast<uint8_t>((x ^ y) & 15);
  std::vector<uint32_t> frame(static_cast<size_t>(kDisplayWidth * scale) * kDisplayHeight * scale);
  for (auto _ : state) {
    ScaleToFrame(picture, scale, frame.data(), kDisplayWidth * scale);
    benchmark::DoNotOptimize(frame.data());
  }
}
BENCHMARK(BM_PictureToFrame)
    ->Args({640, 480, 2})
    ->Args({320, 200, 2})
    ->Args({640, 480, 3})
    ->Unit(benchmark::kMicrosecond);

#ifdef ZYRAK_HAVE_WINDOW
long VoluntarySwitches() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_nvcsw;
}

bool HaveDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) return true;
  state.SkipWithError("no display (run it under X or Xvfb)");
  return false;
}

// A changed screen from the program's hand-over to the window's pixels on
// the display: drawn, copied to SDL and presented, at scale 2.
void BM_ScreenToWindow(benchmark::State& state) {
  if (!HaveDisplay(state)) return;
  SdlWindowBackend window(Font(), {.scale = 2, .hidden = false});
  TextScreen screens[2] = {BusyScreen(), BusyScreen()};
  screens[1].at(1, 1).ch = '#';
  int i = 0;
  for (auto _ : state) {
    window.Show(screens[i ^= 1]);
    window.HandlePendingEvents();
  }
}
BENCHMARK(BM_ScreenToWindow)->Unit(benchmark::kMicrosecond);

// One second of waiting in the window; counters per second: the returns of
// the wait for events, and the process's voluntary context switches.
void BM_IdleWakeUps(benchmark::State& state) {
  if (!HaveDisplay(state)) return;
  const bool cursor = state.range(0) != 0;
  SdlWindowBackend window(Font(), {.scale = 2, .hidden = false});
  TextScreen screen = BusyScreen();
  for (Cell& cell : screen.cells) cell.attr &= 0x7F;
  screen.cursorVisible = cursor;
  window.Show(screen);
  window.HandleEventsFor(200);  // the window's own events at its start
  uint64_t wakeUps = 0;
  long switches = 0;
  for (auto _ : state) {
    const uint64_t wakeUpsBefore = window.wakeUps();
    const long switchesBefore = VoluntarySwitches();
    window.HandleEventsFor(1000);
    wakeUps += window.wakeUps() - wakeUpsBefore;
    switches += VoluntarySwitches() - switchesBefore;
  }
  state.counters["wake-ups/s"] = static_cast<double>(wakeUps) / static_cast<double>(state.iterations());
  state.counters["switches/s"] = static_cast<double>(switches) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IdleWakeUps)->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace zyrak
