// The matrices the linear-algebra screens share for the whole run: nineteen
// lettered slots A to S and the ResultSlot that every computation writes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "shell/program.h"

namespace zyrak {

inline constexpr int kMaxOrder = 20;       // at most 20 columns and 20 rows
inline constexpr int kLetteredSlots = 19;  // A..S
inline constexpr int kResultSlot = 20;
inline constexpr double kValueLimit = 9999;  // entered values lie in -9999..9999

// Elements are kept column by column: column j is a run of 20 doubles, so a
// whole column (and a whole slot) copies in one step.
struct Matrix {
  uint8_t columns = 0;
  uint8_t rows = 0;
  std::array<double, kMaxOrder * kMaxOrder> elements{};

  // Element (column, row), both 1-based.
  double& at(int column, int row) { return elements[(column - 1) * kMaxOrder + (row - 1)]; }
  double at(int column, int row) const { return elements[(column - 1) * kMaxOrder + (row - 1)]; }
};

// Same size and the same bits in every element (-0 and 0 differ).
bool SameBits(const Matrix& a, const Matrix& b);

// The letter of slot 1..19 (A..S).
constexpr char SlotLetter(int slot) { return static_cast<char>('A' + slot - 1); }
// The slot of an upper-case letter A..S, or 0 for anything else.
constexpr int SlotOfLetter(uint8_t letter) {
  return letter >= 'A' && letter < 'A' + kLetteredSlots ? letter - 'A' + 1 : 0;
}

class MatrixStore : public ProgramState {
 public:
  // Slots 1..20; 20 is the ResultSlot.
  Matrix& slot(int k) { return slots_[k - 1]; }
  const Matrix& slot(int k) const { return slots_[k - 1]; }
  Matrix& result() { return slots_[kResultSlot - 1]; }

  bool occupied(int k) const { return occupied_[k - 1]; }
  // Flags only ever get set: a stored matrix can be overwritten, never removed.
  void MarkOccupied(int k) {
    if (k != kResultSlot) occupied_[k - 1] = true;
  }
  bool AnyOccupied() const;
  int LowestOccupied() const;  // 0 when the store is empty

  // Copies the ResultSlot (size and every element) into slot k, marks it
  // and tells of the change.
  void SaveResult(int k);

  // A lettered slot has changed and is complete (a matrix entered, a result
  // saved): tells the listener, if there is one.
  void Changed();
  void OnChange(std::function<void()> listener) { listener_ = std::move(listener); }

 private:
  std::array<Matrix, kResultSlot> slots_{};
  std::array<bool, kResultSlot> occupied_{};
  std::function<void()> listener_;
};

// True when a computed value may be kept: -9999 <= x <= 9999 (NaN never is).
constexpr bool InValueRange(double x) { return x >= -kValueLimit && x <= kValueLimit; }

}  // namespace zyrak
