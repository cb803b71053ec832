// The store handed out as a matrix file and a file read into it while the
// program runs: what was read is kept at once, a refusal names the line and
// the column in the run's language and changes nothing, and a file handed
// out reads back to the same store.
#include "linalg/store_exchange.h"

#include <gtest/gtest.h>

#include <string>

#include "linalg/matrix_file.h"
#include "linalg/store_file.h"
#include "platform/headless/headless_backend.h"

namespace zyrak {
namespace {

struct Exchange {
  HeadlessBackend backend;
  Program program{backend};
  MatrixStore& store = program.State<MatrixStore>();
  int writes = 0;
  Exchange() {
    store.OnChange([this] { ++writes; });
  }
};

TEST(StoreExchange, AFileReadFillsItsSlotsKeepsTheOthersAndIsKeptOnce) {
  Exchange e;
  e.store.slot(3).columns = e.store.slot(3).rows = 1;
  e.store.slot(3).at(1, 1) = 7;
  e.store.MarkOccupied(3);
  const OpenedMatrixFile opened = OpenMatrixFile(e.program, "# from the teacher\nA 1 2\n1 2\nB 1 1\n-0,5\n");
  EXPECT_FALSE(opened.refused);
  EXPECT_EQ(opened.message, "Read from the file: A, B.");
  EXPECT_EQ(e.writes, 1);
  EXPECT_TRUE(e.store.occupied(1) && e.store.occupied(2) && e.store.occupied(3));
  EXPECT_EQ(e.store.slot(1).columns, 2);
  EXPECT_EQ(e.store.slot(2).at(1, 1), -0.5);
  EXPECT_EQ(e.store.slot(3).at(1, 1), 7);

  // Handed out and read into a fresh program, the same matrices.
  Exchange again;
  EXPECT_FALSE(OpenMatrixFile(again.program, StoreAsMatrixFile(e.program)).refused);
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(SameBits(again.store.slot(k), e.store.slot(k))) << k;
}

TEST(StoreExchange, ARefusalNamesLineAndColumnInTheRunsLanguageAndChangesNothing) {
  struct Case {
    Language language;
    std::string start;
  };
  for (const Case& c : {Case{Language::English, "The file was not read: line 3, column 5: "},
                        Case{Language::Danish, "Filen blev ikke læst: linje 3, kolonne 5: "}}) {
    Exchange e;
    e.program.language = c.language;
    const OpenedMatrixFile opened = OpenMatrixFile(e.program, "A 1 1\n5\nB 1 x\n");
    EXPECT_TRUE(opened.refused);
    EXPECT_EQ(opened.message.substr(0, c.start.size()), c.start) << opened.message;
    EXPECT_EQ(e.writes, 0);
    EXPECT_FALSE(e.store.AnyOccupied());
  }
  Exchange e;
  EXPECT_EQ(OpenMatrixFile(e.program, "# nothing here\n").message,
            "The file holds no matrices; nothing has changed.");
  const OpenedMatrixFile tooLong = OpenMatrixFile(e.program, std::string(kMatrixFileLimit + 1, '#'));
  EXPECT_TRUE(tooLong.refused);
  EXPECT_EQ(tooLong.message,
            "The file was not read: it is too large for a matrix file (more than 1 MB). The matrices are as "
            "they were.");
  EXPECT_EQ(e.writes, 0);
}

}  // namespace
}  // namespace zyrak
