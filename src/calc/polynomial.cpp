#include "calc/polynomial.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "calc/polynomial_sign.h"
#include "shell/extended.h"

namespace zyrak {
namespace {

// Extended-precision operations whose result is stored as a double.
double Add(double a, double b) { return static_cast<double>(static_cast<Extended>(a) + b); }
double Sub(double a, Extended b) { return static_cast<double>(a - b); }
double AddLong(double a, Extended b) { return static_cast<double>(a + b); }
double Mul(double a, double b) { return static_cast<double>(static_cast<Extended>(a) * b); }

bool OppositeSigns(double value, double previous) {
  return (value < 0 && previous > 0) || (value > 0 && previous < 0);
}

using Evaluator = double (*)(const Polynomial&, double);

// The grid after x: the next point, or false when it would pass `end` or
// the step is lost against x.
bool NextGridPoint(double& x, double step, double end) {
  const double next = Add(x, step);
  if (!(next <= end && next > x)) return false;
  x = next;
  return true;
}

// While x and the sums that lead on from it stay in one binade, every
// addition of the step rounds the same way and moves x by the same multiple
// of the binade's unit: both roundings (to 64 bits, then to 53) depend only
// on the step's bits below that unit. The one exception is a sum that lands
// exactly halfway between two doubles, whose rounding to even depends on x.
// Returns how many points (at most `most`, none beyond `limit`) one stride
// covers, and moves x there; 0 when the next point must be found singly.
size_t Stride(double& x, double step, double limit, size_t most) {
  if (!isnormal(x) || most < 2) return 0;
  const int e = ilogb(x);
  const Extended sum = static_cast<Extended>(x) + step;
  const double next = static_cast<double>(sum);
  if (!(next > x && next <= limit) || ilogb(next) != e || signbit(next) != signbit(x)) return 0;
  const Extended halfUnits = ldexp(sum - x, 53 - e);  // exact
  if (halfUnits == floor(halfUnits) && fmod(halfUnits, Extended{2.0L}) != 0) return 0;
  const Extended d = static_cast<Extended>(next) - x;
  // The last point and the sum after it keep inside the binade.
  const Extended edge = x > 0 ? ldexp(Extended{1.0L}, e + 1) : -ldexp(Extended{1.0L}, e);
  const Extended inBinade = floor((edge - step - x) / d) - 1;
  const Extended belowLimit = floor((static_cast<Extended>(limit) - x) / d) - 1;
  const Extended k = std::min({inBinade, belowLimit, static_cast<Extended>(most)});
  if (!(k >= 2)) return 0;
  x = static_cast<double>(x + k * d);  // a multiple of the unit inside the binade: exact
  return static_cast<size_t>(k);
}

// Moves x on by up to `count` points, none of them above `ceiling`; returns
// how many it moved.
size_t AdvanceGrid(double& x, double step, double end, size_t count, double ceiling) {
  const double limit = std::min(end, ceiling);
  size_t done = 0;
  while (done < count) {
    if (const size_t k = Stride(x, step, limit, count - done)) {
      done += k;
      continue;
    }
    double next = x;
    if (!NextGridPoint(next, step, end) || next > ceiling) break;
    x = next;
    ++done;
  }
  return done;
}

// Steps the coarse grid over blocks of points on which every value has the
// sign of the point the block starts at, so no zero and no sign change lies
// inside. The point after a block is reached by the same additions, taken in
// strides (AdvanceGrid), so the grid beyond is the one the scan would build.
// Near roots the blocks shrink and proofs fail; after a failure at the
// smallest size the scan goes on point by point for a while, a longer while
// each time, so a stretch dense with roots costs little more than before.
class BlockSkipper {
 public:
  enum Result { kNone, kSkipped, kRestSkipped };

  BlockSkipper(const Polynomial& polynomial, double step, double end)
      : sign_(polynomial), step_(step), end_(end) {}

  // x is a grid point with a non-zero value; on kSkipped it is moved to the
  // last point of the block, on kRestSkipped no point after it can hold a root.
  Result Skip(double& x) {
    const double bound = sign_.RootBound();
    if (x >= bound && sign_.SignOn(x, end_) != 0) return kRestSkipped;
    if (x <= -bound) {
      double last = x;
      AdvanceGrid(last, step_, end_, SIZE_MAX, -bound);
      if (last > x && sign_.SignOn(x, last) != 0) {
        x = last;
        return kSkipped;
      }
    }
    if (waiting_ > 0) {
      --waiting_;
      return kNone;
    }
    for (;;) {
      double last = x;
      const size_t moved = AdvanceGrid(last, step_, end_, block_, end_);
      if (moved >= kSmallest && sign_.SignOn(x, last) != 0) {
        x = last;
        block_ = std::min(2 * block_, kLargest);
        wait_ = kSmallest;
        return kSkipped;
      }
      if (block_ <= kSmallest || moved < kSmallest) break;
      block_ /= 2;
    }
    waiting_ = wait_;
    wait_ = std::min(2 * wait_, kLongestWait);
    return kNone;
  }

 private:
  static constexpr size_t kSmallest = 32, kLargest = size_t{1} << 24, kLongestWait = 1024;
  const PolynomialSign sign_;
  const double step_, end_;
  size_t block_ = 256, wait_ = kSmallest, waiting_ = 0;
};

// One search. The grid of a scan is advanced by repeated addition of the
// step, so it carries the rounding of every addition; a grid that no longer
// advances (the step is lost against a huge x) ends the scan.
class Searcher {
 public:
  Searcher(const Polynomial& polynomial, RootSearchMethod method)
      : polynomial_(polynomial),
        evaluate_(method.evaluate),
        fast_(method.walkOutwards),
        skipSignBlocks_(method.skipSignBlocks) {}

  RootSearch Run(double start, double end) {
    CoarseScan(start, end);
    for (int pass = 0; pass < 4; ++pass) {
      step_ = static_cast<double>(static_cast<Extended>(step_) / 10);
      halfStep_ = static_cast<double>(static_cast<Extended>(step_) / 2);
      for (int i = 0; i < search_.rootCount; ++i) {
        if (search_.exact[i]) continue;
        const double windowStart = Sub(search_.roots[i], Extended{0.1L});
        const double windowEnd = AddLong(search_.roots[i], Extended{0.1L});
        if (fast_ && GridIsFine(windowStart, windowEnd))
          RefineOutward(i, windowStart, windowEnd);
        else
          RefineWholeWindow(i, windowStart, windowEnd);
      }
    }
    return search_;
  }

 private:
  // False once the table is full.
  bool Record(double x, bool exact) {
    if (search_.rootCount == kMaxRoots) {
      search_.tableFull = true;
      return false;
    }
    search_.roots[search_.rootCount] = x;
    search_.exact[search_.rootCount] = exact;
    ++search_.rootCount;
    return true;
  }

  void CoarseScan(double start, double end) {
    step_ = static_cast<double>(Extended{0.1L});
    halfStep_ = static_cast<double>(Extended{0.05L});
    double x = start;
    double previous = evaluate_(polynomial_, x);
    if (previous == 0 && !Record(x, true)) return;
    BlockSkipper skipper(polynomial_, step_, end);
    for (;;) {
      if (skipSignBlocks_ && previous != 0) {
        switch (skipper.Skip(x)) {
          case BlockSkipper::kNone:
            break;
          case BlockSkipper::kSkipped:
            previous = evaluate_(polynomial_, x);
            break;
          case BlockSkipper::kRestSkipped:
            return;
        }
      }
      const double next = Add(x, step_);
      if (!(next <= end && next > x)) return;
      x = next;
      const double value = evaluate_(polynomial_, x);
      if (value == 0) {
        if (!Record(x, true)) return;
      } else if (OppositeSigns(value, previous)) {
        if (!Record(Sub(x, halfStep_), false)) return;
      }
      previous = value;
    }
  }

  // A window's roots are candidates numbered in grid order: 2n is grid point
  // n (a root when its value is 0), 2n - 1 the step from point n - 1 to n (a
  // root at its midpoint when the values have opposite signs). Root i goes to
  // the candidate nearest its estimate; of two at the same distance the left
  // one, which the scan from the left meets first.
  double Position(int candidate) const {
    return candidate % 2 == 0 ? grid_[candidate / 2] : Sub(grid_[(candidate + 1) / 2], halfStep_);
  }

  double Value(int point) {
    if (static_cast<size_t>(point) >= known_.size()) {
      known_.resize(grid_.size(), 0);
      values_.resize(grid_.size());
    }
    if (!known_[point]) {
      values_[point] = evaluate_(polynomial_, grid_[point]);
      known_[point] = 1;
    }
    return values_[point];
  }

  bool IsRoot(int candidate) {
    if (candidate % 2 == 0) return Value(candidate / 2) == 0;
    const int point = (candidate + 1) / 2;
    return OppositeSigns(Value(point), Value(point - 1));
  }

  void Take(int i, int candidate) {
    search_.roots[i] = Position(candidate);
    search_.exact[i] = candidate % 2 == 0;
  }

  void StartGrid(double windowStart, double windowEnd) {
    windowEnd_ = windowEnd;
    gridEnded_ = false;
    grid_.assign(1, windowStart);
    known_.clear();
  }

  // Grows the grid up to point n; false when the window ends before it.
  bool GridHas(size_t n) {
    while (grid_.size() <= n && !gridEnded_) {
      const double next = Add(grid_.back(), step_);
      if (!(next <= windowEnd_ && next > grid_.back())) {
        gridEnded_ = true;
        break;
      }
      grid_.push_back(next);
    }
    return grid_.size() > n;
  }

  static Extended Distance(double position, double estimate) {
    return abs(static_cast<Extended>(position) - estimate);
  }

  void RefineWholeWindow(int i, double windowStart, double windowEnd) {
    StartGrid(windowStart, windowEnd);
    while (GridHas(grid_.size())) {
    }
    const double estimate = search_.roots[i];
    int best = -1;
    Extended bestDistance = 0;
    for (int c = 0; c <= 2 * static_cast<int>(grid_.size() - 1); ++c) {
      if (!IsRoot(c)) continue;
      const Extended d = Distance(Position(c), estimate);
      if (best < 0 || d < bestDistance) best = c, bestDistance = d;
    }
    if (best >= 0) Take(i, best);
  }

  // When the rounding of the grid is far below the half step, the candidates'
  // positions rise strictly and their distances grow strictly on each side of
  // the estimate; walking outwards from it then meets the candidates in the
  // order (distance, left first), and the first root met is the one the whole
  // window would give. Only the few points near the estimate are evaluated.
  bool GridIsFine(double windowStart, double windowEnd) const {
    const double largest = std::max(abs(windowStart), abs(windowEnd));
    return isfinite(largest) && 4 * ldexp(largest, -52) < halfStep_;
  }

  // The outward walk touches only points near the estimate; they are found
  // by strides from the window's start and kept in small caches.
  static constexpr size_t kCacheSize = 64;
  struct CachedPoint {
    size_t index = SIZE_MAX;
    double x = 0, value = 0;
    bool evaluated = false;
  };

  // Point n, or null when the window ends before it.
  CachedPoint* NearPoint(size_t n) {
    CachedPoint& slot = cache_[n % kCacheSize];
    if (slot.index == n) return &slot;
    if (n > lastPoint_) return nullptr;
    double x = windowStart_;
    if (AdvanceGrid(x, step_, windowEnd_, n, windowEnd_) != n) {
      lastPoint_ = n - 1;
      return nullptr;
    }
    slot = CachedPoint{n, x, 0, false};
    return &slot;
  }

  double NearPosition(int candidate) {
    const double x = NearPoint(static_cast<size_t>(candidate + 1) / 2)->x;
    return candidate % 2 == 0 ? x : Sub(x, halfStep_);
  }

  double NearValue(size_t n) {
    CachedPoint& point = *NearPoint(n);
    if (!point.evaluated) {
      point.value = evaluate_(polynomial_, point.x);
      point.evaluated = true;
    }
    return point.value;
  }

  bool NearIsRoot(int candidate) {
    if (candidate % 2 == 0) return NearValue(static_cast<size_t>(candidate) / 2) == 0;
    const size_t point = static_cast<size_t>(candidate + 1) / 2;
    return OppositeSigns(NearValue(point), NearValue(point - 1));
  }

  void RefineOutward(int i, double windowStart, double windowEnd) {
    const double estimate = search_.roots[i];
    windowStart_ = windowStart;
    windowEnd_ = windowEnd;
    cache_.fill(CachedPoint{});
    lastPoint_ = SIZE_MAX;
    // The last candidate at or before the estimate.
    double x = windowStart;
    int left = -1;
    if (x <= estimate) {
      const size_t n = AdvanceGrid(x, step_, windowEnd, SIZE_MAX, estimate);
      left = 2 * static_cast<int>(n);
      if (NearPoint(n + 1) && NearPosition(left + 1) <= estimate) ++left;
    }
    int right = left + 1;
    for (;;) {
      const bool haveLeft = left >= 0;
      const bool haveRight = NearPoint(static_cast<size_t>(right + 1) / 2) != nullptr;
      if (!haveLeft && !haveRight) return;
      const bool goLeft = haveLeft && (!haveRight || Distance(NearPosition(left), estimate) <=
                                                         Distance(NearPosition(right), estimate));
      const int candidate = goLeft ? left-- : right++;
      if (NearIsRoot(candidate)) {
        search_.roots[i] = NearPosition(candidate);
        search_.exact[i] = candidate % 2 == 0;
        return;
      }
    }
  }

  const Polynomial& polynomial_;
  const Evaluator evaluate_;
  const bool fast_, skipSignBlocks_;
  RootSearch search_;
  double step_ = 0, halfStep_ = 0, windowStart_ = 0, windowEnd_ = 0;
  std::array<CachedPoint, kCacheSize> cache_;
  size_t lastPoint_ = SIZE_MAX;
  bool gridEnded_ = false;
  std::vector<double> grid_, values_;
  std::vector<char> known_;
};

}  // namespace

double EvaluatePolynomial(const Polynomial& polynomial, double x) {
  double sum = 0;
  for (int k = 1; k <= polynomial.degree; ++k) {
    double t = x;
    for (int j = 1; j < k; ++j) t = Mul(x, t);
    t = Mul(polynomial.coefficients[k], t);
    sum = Add(sum, t);
  }
  return Add(sum, polynomial.coefficients[0]);
}

// x^k of the literal evaluation is x multiplied into x^(k-1) once more, so
// keeping the last power gives every product of it unchanged.
double EvaluatePolynomialFast(const Polynomial& polynomial, double x) {
  double sum = 0;
  double power = x;
  for (int k = 1; k <= polynomial.degree; ++k) {
    if (k > 1) power = Mul(x, power);
    sum = Add(sum, Mul(polynomial.coefficients[k], power));
  }
  return Add(sum, polynomial.coefficients[0]);
}

std::optional<double> GridPoint(double start, double step, double end, size_t n) {
  double x = start;
  if (AdvanceGrid(x, step, end, n, end) != n) return std::nullopt;
  return x;
}

RootSearch SearchRoots(const Polynomial& polynomial, double start, double end, RootSearchMethod method) {
  return Searcher(polynomial, method).Run(start, end);
}

}  // namespace zyrak
