// Helpers for driving the reduction screens directly, over a prepared store.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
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

// The frame of a one-matrix screen in one language; `intro` empty when the
// screen has none.
struct FrameTexts {
  Language language;
  std::string title, intro, list, prompt;
};

// Runs `screen` over `stored` and checks the frame: the heading, the intro in
// Yellow on row 4, the slot list two rows below it (or on row 6), the prompt
// in LightGray two rows further with the cursor after it; a free letter is
// passed over and "0" leaves.
inline void ExpectFrame(void (*screen)(Program&), std::vector<std::pair<int, Matrix>> stored,
                        const FrameTexts& c) {
  SCOPED_TRACE(c.title);
  int free = 1;
  while (std::any_of(stored.begin(), stored.end(), [free](const auto& kept) { return kept.first == free; }))
    ++free;
  ScreenTest t(ScreenWith(screen, std::move(stored)), c.language);
  EXPECT_EQ(t.text(CentredColumn(c.title), 2, Cells(c.title)), c.title);
  if (!c.intro.empty()) {
    const int intro = CentredColumn(c.intro);
    EXPECT_EQ(t.text(intro, 4, Cells(c.intro)), c.intro);
    EXPECT_EQ(t.fg(intro, 4), Yellow);
  }
  const int listRow = c.intro.empty() ? 6 : 7, promptRow = listRow + 2;
  EXPECT_EQ(t.text(1, listRow, Cells(c.list)), c.list);
  const int prompt = Cells(c.prompt);
  EXPECT_EQ(t.text(1, promptRow, prompt), c.prompt);
  EXPECT_EQ(t.fg(1, promptRow), LightGray);
  EXPECT_EQ(t.cursorColumn(), prompt + 1);
  EXPECT_EQ(t.cursorRow(), promptRow);
  t.keys(std::string(1, static_cast<char>('a' + free - 1)));
  EXPECT_FALSE(t.finished());
  EXPECT_EQ(t.cursorColumn(), prompt + 1);
  t.keys("0");
  EXPECT_TRUE(t.finished());
}

// A stored matrix and the rows MatrixDisplay shows of its result.
struct ResultCase {
  const char* name;
  Matrix matrix;
  std::vector<std::string> rows;  // screen rows 2.. from column 1
};

inline void ExpectRows(ScreenTest& t, const std::vector<std::string>& rows) {
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(t.text(1, static_cast<int>(i) + 2, static_cast<int>(rows[i].size())), rows[i]);
}

// `message` in LightRed at (column, row) in place of a result: no offer to
// save was ever made and the after-result prompt waits.
inline void ExpectRefusal(ScreenTest& t, int column, int row, std::string_view message) {
  EXPECT_EQ(t.text(column, row, Cells(message)), message);
  EXPECT_EQ(t.fg(column, row), LightRed);
  EXPECT_FALSE(EverShown(t, 31, 23, "Save matrix") || EverShown(t, 32, 23, "Gem matrix"));
  EXPECT_EQ(t.text(27, 22, 4), t.program().english() ? "Do y" : "Vil ");
}

}  // namespace zyrak::test
