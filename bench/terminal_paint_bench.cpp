// What drawing the screen on a terminal costs: a whole screen (start, resize,
// resume) and the two cells of a menu marker move.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/terminal/screen_painter.h"

namespace zyrak {
namespace {

// Rows 1 to 18 hold one letter each in columns 2 to 77, 'b' in row 1 up to 's' in row 18; the
// other cells are 0xb0 in a second attribute, so both text and colour change at the edges.
TextScreen MenuLikeScreen() {
  TextScreen screen;
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column)
      screen.at(column, row) = {
          static_cast<uint8_t>(row <= 18 && column >= 2 && column <= 77 ? 'a' + row : 0xb0),
          static_cast<uint8_t>(row <= 18 && column >= 2 && column <= 77 ? 0x31 : 0x17)};
  screen.cursorVisible = false;
  return screen;
}

void BM_WholeScreen(benchmark::State& state) {
  const auto depth = static_cast<ColourDepth>(state.range(0));
  const TextScreen screen = MenuLikeScreen();
  ScreenPainter painter(depth);
  std::string out;
  for (auto _ : state) {
    // Without this the painter would find its last screen unchanged from the second pass on, and
    // the loop would not time a whole screen.
    painter.Invalidate();
    out.clear();
    painter.Paint(screen, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_WholeScreen)->Arg(0)->Arg(1)->Arg(2);

// The two screens differ only in cells (3, 4) and (3, 5): a blank in one is 'e' or 'f' in the
// other.
void BM_MarkerMove(benchmark::State& state) {
  const auto depth = static_cast<ColourDepth>(state.range(0));
  TextScreen a = MenuLikeScreen();
  a.at(3, 4) = {' ', 0x00};
  TextScreen b = MenuLikeScreen();
  b.at(3, 5) = {' ', 0x00};
  ScreenPainter painter(depth);
  std::string out;
  // Puts `a` up before the timing starts, so the first timed pass, to `b`, is already a two-cell
  // change.
  painter.Paint(a, out);
  bool toB = true;
  for (auto _ : state) {
    out.clear();
    painter.Paint(toB ? b : a, out);
    toB = !toB;
    benchmark::DoNotOptimize(out.data());
  }
  // The size of the last pass alone, as `out` is cleared in each.
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_MarkerMove)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
}  // namespace zyrak
