// The full-screen view of one stored matrix, and the pieces of it that the
// matrix browser shares.
#pragma once

#include <cstdint>
#include <string_view>

#include "linalg/matrix_store.h"
#include "shell/program.h"

namespace zyrak {

// At most 8 matrix columns fit on the screen, 9 characters each.
inline constexpr int kVisibleColumns = 8;

// The matrix columns first..last that are on the screen.
struct ColumnWindow {
  int first = 1;
  int last = 1;
};

// Columns 1..8, or all of them when there are fewer.
ColumnWindow LeadingColumns(const Matrix& matrix);

// Left and Right (scan codes) move the window one column, kept inside the
// matrix's `columns`; other keys change nothing.
void MoveColumnWindow(ColumnWindow& window, uint8_t scan, int columns);

// Blanks rows 2-22 and writes the window's elements, fixed 8:2 in
// LightGreen, matrix row i on screen row i + 1; an element that is not
// finite as "too big" ("for stor") in LightRed, right-aligned in its 8 columns.
void DrawMatrixValues(Program& program, const Matrix& matrix, const ColumnWindow& window);

// A title in White on row 1, from column (80 - length) div 2.
void WriteMatrixTitle(Console& console, std::string_view utf8);

// Shows slot 1..20 under `title` until the user leaves: any key for a
// narrow matrix, Esc for one wider than 8 columns (Left and Right scroll).
// The screen is put back as it was.
void MatrixDisplay(Program& program, int slot, std::string_view title);

}  // namespace zyrak
