// The root search done the long way, to compare the program's search with:
// the literal evaluation at every point of the scan and of every window.
#pragma once

#include "calc/polynomial.h"

namespace zyrak::test {

inline RootSearch SearchRootsLiteral(const Polynomial& polynomial, double start, double end) {
  return SearchRoots(polynomial, start, end,
                     {.evaluate = EvaluatePolynomial, .walkOutwards = false, .skipSignBlocks = false});
}

}  // namespace zyrak::test
