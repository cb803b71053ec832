// Reads symbol art back from a tmux pane (`capture-pane -e -p` on standard
// input) into dots: braille patterns dot by dot, quadrant blocks by their
// quarters (2 x 4 dots a cell). For each colour of lit dots it prints
//   <colour> dots=<n> pieces=<k> own=<o> span=<first>-<last> through=<t>
// where pieces counts the 8-connected pieces the colour's dots make. Where
// lines of two colours meet in a cell only one colour can be drawn, the one
// drawn later, and the other line's dots there take it. So a piece may run
// on through the dots of colours drawn later (a vector over the axis it
// starts from), and through any lit dots in the cells next
// to its own (the other line's dots drawn in its colour): a line is one
// piece however many others it touches, and a row of dashes with gaps
// between them is many. own counts the pieces of the colour's dots alone,
// and span gives the first and last column of dots that have it. An
// argument names a colour whose dots to draw.
#include <array>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "pane_cells.h"

namespace {

struct Cell {
  char32_t glyph = U' ';
  std::string foreground = "39";
};

// The dots a glyph sets, bit y * 2 + x, or -1 for a glyph that is not symbol art.
int DotsOf(char32_t glyph) {
  if (glyph == U' ') return 0;
  if (glyph >= 0x2800 && glyph <= 0x28ff) {
    const int pattern = static_cast<int>(glyph - 0x2800);
    int dots = 0;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 2; ++x)
        if (pattern & (1 << (y < 3 ? 3 * x + y : 6 + x))) dots |= 1 << (y * 2 + x);
    return dots;
  }
  // Quadrant blocks and halves: bit 0 top left, 1 top right, 2 bottom left, 3 bottom right.
  static const std::map<char32_t, int> kQuarters = {
      {0x2580, 0b0011}, {0x2584, 0b1100}, {0x2588, 0b1111}, {0x258c, 0b0101}, {0x2590, 0b1010},
      {0x2596, 0b0100}, {0x2597, 0b1000}, {0x2598, 0b0001}, {0x2599, 0b1101}, {0x259a, 0b1001},
      {0x259b, 0b0111}, {0x259c, 0b1011}, {0x259d, 0b0010}, {0x259e, 0b0110}, {0x259f, 0b1110}};
  const auto found = kQuarters.find(glyph);
  if (found == kQuarters.end()) return -1;
  int dots = 0;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 2; ++x)
      if (found->second & (1 << (x + 2 * (y / 2)))) dots |= 1 << (y * 2 + x);
  return dots;
}

// The character of a cell's UTF-8.
char32_t Decoded(const std::string& utf8) {
  const auto c = static_cast<unsigned char>(utf8[0]);
  char32_t glyph = c >= 0xf0 ? c & 0x07 : c >= 0xe0 ? c & 0x0f : c >= 0xc0 ? c & 0x1f : c;
  for (size_t k = 1; k < utf8.size(); ++k)
    glyph = (glyph << 6) | (static_cast<unsigned char>(utf8[k]) & 0x3f);
  return glyph;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string show = argc > 1 ? argv[1] : "";
  const std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  std::vector<std::vector<Cell>> screen;
  for (const auto& paneRow : zyrak::pane::ReadCells(text)) {
    screen.emplace_back();
    for (const zyrak::pane::Cell& cell : paneRow)
      screen.back().push_back({Decoded(cell.glyph), cell.foreground});
  }

  size_t columns = 0;
  for (const auto& row : screen) columns = std::max(columns, row.size());
  const int width = static_cast<int>(columns) * 2, height = static_cast<int>(screen.size()) * 4;
  std::vector<std::string> dots(static_cast<size_t>(width) * height);  // the colour of each lit dot
  for (size_t row = 0; row < screen.size(); ++row)
    for (size_t column = 0; column < screen[row].size(); ++column) {
      const Cell& cell = screen[row][column];
      const int set = DotsOf(cell.glyph);
      if (set <= 0) continue;
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x)
          if (set & (1 << (y * 2 + x))) dots[(row * 4 + y) * width + column * 2 + x] = cell.foreground;
    }

  std::map<std::string, int> counts;
  for (const std::string& d : dots)
    if (!d.empty()) ++counts[d];
  for (const auto& entry : counts) {
    // A name of its own, not a structured binding, for the lambdas below to
    // capture (C++20 lets them capture a binding; clang 14 does not yet).
    const std::string& colour = entry.first;
    const int count = entry.second;
    // The cells that hold the colour, and the dots a piece of it may run through.
    std::vector<bool> own(columns * screen.size());
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (dots[y * width + x] == colour) own[(y / 4) * columns + x / 2] = true;
    auto usable = [&](int x, int y) {
      if (x < 0 || y < 0 || x >= width || y >= height || dots[y * width + x].empty()) return false;
      if (dots[y * width + x] == colour) return true;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int cx = x / 2 + dx, cy = y / 4 + dy;
          if (cx >= 0 && cy >= 0 && cx < static_cast<int>(columns) && cy < static_cast<int>(screen.size()) &&
              own[cy * columns + cx])
            return true;
        }
      return false;
    };
    auto countPieces = [&](auto runsOn) {
      std::vector<bool> seen(dots.size());
      int pieces = 0;
      for (int y0 = 0; y0 < height; ++y0)
        for (int x0 = 0; x0 < width; ++x0) {
          if (seen[y0 * width + x0] || dots[y0 * width + x0] != colour) continue;
          ++pieces;
          std::vector<std::array<int, 2>> stack = {{x0, y0}};
          seen[y0 * width + x0] = true;
          while (!stack.empty()) {
            const auto [x, y] = stack.back();
            stack.pop_back();
            for (int dy = -1; dy <= 1; ++dy)
              for (int dx = -1; dx <= 1; ++dx)
                if (runsOn(x + dx, y + dy) && !seen[(y + dy) * width + x + dx]) {
                  seen[(y + dy) * width + x + dx] = true;
                  stack.push_back({x + dx, y + dy});
                }
          }
        }
      return pieces;
    };
    const int pieces = countPieces(usable);
    const int alone = countPieces([&](int x, int y) {
      return x >= 0 && y >= 0 && x < width && y < height && dots[y * width + x] == colour;
    });
    const int through = countPieces([&](int x, int y) {
      return x >= 0 && y >= 0 && x < width && y < height && !dots[y * width + x].empty();
    });
    int first = width, last = -1;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (dots[y * width + x] == colour) first = std::min(first, x), last = std::max(last, x);
    std::cout << colour << " dots=" << count << " pieces=" << pieces << " own=" << alone << " span=" << first
              << "-" << last << " through=" << through << "\n";
    if (colour == show)
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
          std::cout << (dots[y * width + x] == colour ? '#' : dots[y * width + x].empty() ? '.' : '+');
        std::cout << "\n";
      }
  }
  return 0;
}
