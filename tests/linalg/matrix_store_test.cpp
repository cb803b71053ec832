/*
 * Checks the store of matrix slots: which slots count as occupied, how saving a result fills and
 * marks a lettered slot, and how letters map to slot numbers. The result slot lies outside the
 * letters A to S and stays unoccupied even when marked.
 */
#include "linalg/matrix_store.h"

#include <gtest/gtest.h>

#include "matrix_builder.h"

namespace zyrak {
namespace {

TEST(MatrixStore, StartsEmptyAndOnlyLetteredSlotsGetMarked) {
  MatrixStore store;
  for (int k = 1; k <= kResultSlot; ++k) EXPECT_FALSE(store.occupied(k)) << k;
  EXPECT_FALSE(store.AnyOccupied());
  EXPECT_EQ(store.LowestOccupied(), 0);

  store.MarkOccupied(kResultSlot);
  EXPECT_FALSE(store.occupied(kResultSlot));
  EXPECT_FALSE(store.AnyOccupied());

  store.MarkOccupied(4);
  store.MarkOccupied(2);
  EXPECT_TRUE(store.AnyOccupied());
  EXPECT_EQ(store.LowestOccupied(), 2);
}

TEST(MatrixStore, SavingReplacesSizeAndValues) {
  MatrixStore store;
  store.slot(3) =
      test::FromRows({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {3, 3, 3, 3, 3}});
  store.MarkOccupied(3);
  store.result() = test::FromRows({{-1, 2.5}, {3, 4}});

  store.SaveResult(3);
  // The slot held 5 x 5 before, so a size left over would show. at takes the column first: 2.5
  // from row 1, column 2 is at(2, 1).
  const Matrix& saved = store.slot(3);
  EXPECT_TRUE(store.occupied(3));
  EXPECT_EQ(saved.columns, 2);
  EXPECT_EQ(saved.rows, 2);
  EXPECT_EQ(saved.at(1, 1), -1);
  EXPECT_EQ(saved.at(2, 1), 2.5);
  EXPECT_EQ(saved.at(1, 2), 3);
  EXPECT_EQ(saved.at(2, 2), 4);

  store.SaveResult(19);  // a free slot
  EXPECT_TRUE(store.occupied(19));
  EXPECT_EQ(store.slot(19).elements, store.result().elements);
}

TEST(MatrixStore, SlotLetters) {
  EXPECT_EQ(SlotLetter(1), 'A');
  EXPECT_EQ(SlotLetter(19), 'S');
  EXPECT_EQ(SlotOfLetter('A'), 1);
  EXPECT_EQ(SlotOfLetter('S'), 19);
  // 0 means no slot; lower case gives it too, so a letter has to be upper case here.
  EXPECT_EQ(SlotOfLetter('T'), 0);
  EXPECT_EQ(SlotOfLetter('a'), 0);
  EXPECT_EQ(SlotOfLetter('0'), 0);
}

}  // namespace
}  // namespace zyrak
