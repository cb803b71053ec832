// Helpers for driving the linear-algebra screens from their submenu.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "linalg/linear_algebra_menu.h"
#include "linalg/matrix_store.h"
#include "matrix_builder.h"
#include "screen_checks.h"
#include "screen_test.h"

namespace zyrak::test {

// The linear-algebra submenu over a store holding `stored` (slot, matrix).
inline std::function<void(Program&)> MenuWith(std::vector<std::pair<int, Matrix>> stored) {
  return [stored = std::move(stored)](Program& p) {
    MatrixStore& store = p.State<MatrixStore>();
    for (const auto& [slot, matrix] : stored) {
      store.slot(slot) = matrix;
      store.MarkOccupied(slot);
    }
    RunLinearAlgebraMenu(p);
  };
}

inline const MatrixStore& StoreOf(ScreenTest& t) { return t.program().State<MatrixStore>(); }

}  // namespace zyrak::test
