#include "linalg/matrix_store.h"

namespace zyrak {

bool MatrixStore::AnyOccupied() const { return LowestOccupied() != 0; }

int MatrixStore::LowestOccupied() const {
  for (int k = 1; k <= kLetteredSlots; ++k)
    if (occupied(k)) return k;
  return 0;
}

void MatrixStore::SaveResult(int k) {
  slot(k) = result();
  MarkOccupied(k);
  Changed();
}

void MatrixStore::Changed() {
  if (listener_) listener_();
}

}  // namespace zyrak
