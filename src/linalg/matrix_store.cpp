/*
 * Compares matrices bit for bit, looks up occupied slots and saves results, telling the listener
 * of each save.
 */
#include "linalg/matrix_store.h"

#include <cstring>

namespace zyrak {

bool SameBits(const Matrix& a, const Matrix& b) {
  if (a.rows != b.rows || a.columns != b.columns) return false;
  for (int j = 1; j <= a.columns; ++j)
    for (int i = 1; i <= a.rows; ++i) {
      const double x = a.at(j, i), y = b.at(j, i);
      // Unlike ==, this also finds a NaN equal to one with the same bits.
      if (std::memcmp(&x, &y, sizeof x) != 0) return false;
    }
  return true;
}

bool MatrixStore::AnyOccupied() const { return LowestOccupied() != 0; }

int MatrixStore::LowestOccupied() const {
  for (int k = 1; k <= kLetteredSlots; ++k)
    if (occupied(k)) return k;
  return 0;
}

void MatrixStore::SaveResult(int k) {
  slot(k) = result();
  MarkOccupied(k);
  // Comes last, so the listener finds the slot already filled and marked.
  Changed();
}

void MatrixStore::Changed() {
  if (listener_) listener_();
}

}  // namespace zyrak
