// Helpers for driving the reduction screens directly, over a prepared store.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "linalg/matrix_store.h"
#include "linalg_screens.h"
#include "matrix_builder.h"
#include "platform/cp865.h"
#include "screen_test.h"

namespace zyrak::test {

// Runs `screen` over a store holding `stored` (slot, matrix).
inline std::function<void(Program&)> ScreenWith(void (*screen)(Program&),
                                                std::vector<std::pair<int, Matrix>> stored) {
  return [screen, stored = std::move(stored)](Program& p) {
    MatrixStore& store = p.State<MatrixStore>();
    for (const auto& [slot, matrix] : stored) {
      store.slot(slot) = matrix;
      store.MarkOccupied(slot);
    }
    screen(p);
  };
}

// True when some screen shown so far had `utf8` at (column, row).
inline bool EverShown(ScreenTest& t, int column, int row, std::string_view utf8) {
  const std::string cells = Utf8ToCp865(utf8);
  for (const TextScreen& screen : t.backend().history()) {
    bool same = true;
    for (size_t k = 0; same && k < cells.size(); ++k)
      same = screen.at(column + static_cast<int>(k), row).ch == static_cast<uint8_t>(cells[k]);
    if (same) return true;
  }
  return false;
}

// The column where CentredLine puts `utf8`.
inline int CentredColumn(std::string_view utf8) { return 40 - Cells(utf8) / 2; }

// A matrix row as MatrixDisplay writes it: each value right-aligned in 8
// characters, columns 9 apart.
inline std::string Shown(std::initializer_list<std::string_view> values) {
  std::string row;
  for (std::string_view value : values) {
    if (!row.empty()) row += ' ';
    row += std::string(8 - value.size(), ' ') + std::string(value);
  }
  return row;
}

// The title row of MatrixDisplay.
inline std::string TitleRow(std::string_view title) {
  const int column = (80 - static_cast<int>(title.size())) / 2;
  return std::string(column - 1, ' ') + std::string(title) + std::string(81 - column - title.size(), ' ');
}

inline const std::string kStayPrompt = "Do you want to stay (H)ere";

}  // namespace zyrak::test
