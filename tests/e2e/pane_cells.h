// A tmux pane as `capture-pane -e -p` writes it, read back into cells: each
// its character (UTF-8) and the colours the SGRs before it left. tmux
// carries colours from one row to the next, so they are kept across rows.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace zyrak::pane {

struct Cell {
  std::string glyph = " ", foreground = "39", background = "49";
  bool operator==(const Cell&) const = default;
};

// The colours an SGR's parameters leave.
inline void ApplySgr(const std::string& parameters, std::string& foreground, std::string& background) {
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
    } else if (q == "39" || (q.size() == 2 && (q[0] == '3' || q[0] == '9') && q[1] >= '0' && q[1] <= '7')) {
      foreground = q;
    } else if ((q.size() == 2 && q[0] == '4') || (q.size() == 3 && q[0] == '1' && q[1] == '0')) {
      background = q;
    }
  }
}

inline std::vector<std::vector<Cell>> ReadCells(const std::string& text) {
  std::vector<std::vector<Cell>> screen(1);
  std::string foreground = "39", background = "49";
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
    const size_t length = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc0 ? 2 : 1;
    screen.back().push_back({text.substr(i, length), foreground, background});
    i += length;
  }
  return screen;
}

}  // namespace zyrak::pane
