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

namespace {

struct Cell {
  std::string glyph, foreground = "39", background = "49";
  bool operator==(const Cell&) const = default;
};

// The colours an SGR's parameters leave.
void ApplySgr(const std::string& parameters, std::string& foreground, std::string& background) {
  std::vector<std::string> p;
  size_t start = 0;
  while (start <= parameters.size()) {
    const size_t end = std::min(parameters.find(';', start), parameters.size());
    p.push_back(parameters.substr(start, end - start));
    start = end + 1;
  }
  for (size_t i = 0; i < p.size(); ++i) {
    const std::string& q = p[i];
    if (q.empty() || q == "0") {
      foreground = "39", background = "49";
    } else if ((q == "38" || q == "48") && i + 1 < p.size()) {
      const size_t n = p[i + 1] == "2" ? 4 : 2;
      std::string colour = q;
      for (size_t k = 1; k <= n && i + k < p.size(); ++k) colour += ";" + p[i + k];
      (q == "38" ? foreground : background) = colour;
      i += n;
    } else if (q.size() == 2 && (q[0] == '3' || q[0] == '9')) {
      foreground = q;
    } else if ((q.size() == 2 && q[0] == '4') || (q.size() == 3 && q[0] == '1' && q[1] == '0')) {
      background = q;
    }
  }
}

std::vector<std::vector<Cell>> Read(const char* path) {
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::vector<Cell>> screen(1);
  std::string foreground = "39", background = "49";  // carried from row to row, as tmux writes it
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\x1b' && i + 1 < text.size() && text[i + 1] == '[') {
      size_t end = i + 2;
      while (end < text.size() && !(text[end] >= 0x40 && text[end] <= 0x7e)) ++end;
      if (end < text.size() && text[end] == 'm')
        ApplySgr(text.substr(i + 2, end - i - 2), foreground, background);
      i = end + 1;
      continue;
    }
    if (c == '\n') {
      screen.emplace_back();
      ++i;
      continue;
    }
    size_t length = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc0 ? 2 : 1;
    screen.back().push_back({text.substr(i, length), foreground, background});
    i += length;
  }
  return screen;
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
