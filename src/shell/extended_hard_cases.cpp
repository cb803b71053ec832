// The transcendental functions' rare hard cases (extended_rounding.h),
// apart from their common path in extended_functions.cpp.
#include "shell/extended_rounding.h"

namespace zyrak::rounding {

Extended HardCase(Function f, const Extended& x) {
  Extended rounded = 0;
  RoundOnce(Evaluate(f, Widened<Wide<512>>(x)), 400, rounded);
  return rounded;
}

}  // namespace zyrak::rounding
