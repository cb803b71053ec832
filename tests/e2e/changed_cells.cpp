// Compares two tmux panes read with `capture-pane -e -p` (the files named by
// the arguments) cell by cell, each cell its character and its colours, and
// prints
//   cells=<n> bytes=<b>
// where n counts the cells that differ and b is what writing each of them
// alone costs: its character in UTF-8 and the SGR of its foreground.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "pane_cells.h"

namespace {

using zyrak::pane::Cell;

std::vector<std::vector<Cell>> Read(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return zyrak::pane::ReadCells(
      std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zyrak_changed_cells before after\n";
    return 2;
  }
  const auto before = Read(argv[1]), after = Read(argv[2]);
  const Cell blank{" "};
  int cells = 0;
  size_t bytes = 0;
  for (size_t row = 0; row < std::max(before.size(), after.size()); ++row) {
    const size_t columns =
        std::max(row < before.size() ? before[row].size() : 0, row < after.size() ? after[row].size() : 0);
    for (size_t column = 0; column < columns; ++column) {
      auto at = [&](const std::vector<std::vector<Cell>>& screen) -> const Cell& {
        return row < screen.size() && column < screen[row].size() ? screen[row][column] : blank;
      };
      const Cell& now = at(after);
      if (at(before) == now) continue;
      ++cells;
      bytes += now.glyph.size() + 3 + now.foreground.size();
    }
  }
  std::cout << "cells=" << cells << " bytes=" << bytes << "\n";
  return 0;
}
