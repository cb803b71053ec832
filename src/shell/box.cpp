#include "shell/box.h"

namespace zyrak {
namespace {

// The start must lie on the screen, because GotoXY ignores any other position and the run would go
// on from the old cursor.
void Run(Console& console, int column, int row, int length, uint8_t code) {
  console.GotoXY(column, row);
  for (int i = 0; i < length; ++i) console.WriteChar(code);
}

// Keeps the cursor where it was: a shadow is drawn after what it falls
// from, and the cursor stays at the end of that (a prompt's question).
class CursorKept {
 public:
  explicit CursorKept(Console& console)
      : console_(console), column_(console.WhereX()), row_(console.WhereY()) {}
  CursorKept(const CursorKept&) = delete;
  CursorKept& operator=(const CursorKept&) = delete;
  ~CursorKept() { console_.GotoXY(column_, row_); }

 private:
  Console& console_;
  int column_, row_;
};

}  // namespace

void FillBox(Console& console, const Rect& box) {
  for (int row = box.top; row <= box.bottom; ++row)
    Run(console, box.left, row, box.right - box.left + 1, ' ');
}

void DropShadow(Console& console, const Rect& box) {
  const CursorKept kept(console);
  console.TextBackground(Black);
  for (int row = box.top + 1; row <= box.bottom + 1; ++row) Run(console, box.right + 1, row, 2, ' ');
  Run(console, box.left + 2, box.bottom + 1, box.right - box.left + 1, ' ');
}

void HalfBlockShadow(Console& console, const Rect& box, int background) {
  const CursorKept kept(console);
  console.TextColor(Black);
  console.TextBackground(background);
  Run(console, box.left + 1, box.bottom + 1, box.right - box.left + 1, 223);  // ▀
  Run(console, box.right + 1, box.bottom, 1, 220);                            // ▄
}

}  // namespace zyrak
