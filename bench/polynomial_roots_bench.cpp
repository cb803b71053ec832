// The root search on its worst case, a degree-20 polynomial with 20 roots in
// the interval: the search as the screen runs it, and beside it the same
// search with the literal evaluation at every point of every window.
#include <benchmark/benchmark.h>

#include "calc/literal_root_search.h"
#include "calc/polynomial.h"

namespace zyrak {
namespace {

// (x - r1)...(x - r20), the roots about 0.5 apart in [-5, 5] and off the grid.
Polynomial TwentyRoots() {
  Polynomial p;
  p.degree = 20;
  p.coefficients[0] = 1;
  for (int k = 0; k < 20; ++k) {
    const double root = -4.77 + 0.5 * k + 0.013 * (k % 3);
    for (int j = k + 1; j >= 0; --j)
      p.coefficients[j] = (j > 0 ? p.coefficients[j - 1] : 0) - root * p.coefficients[j];
  }
  return p;
}

// The whole search over [-5, 5], with the fast or the literal evaluation.
template <RootSearch (*search)(const Polynomial&, double, double)>
void SearchBenchmark(benchmark::State& state) {
  const Polynomial p = TwentyRoots();
  int roots = 0;
  for (auto _ : state) {
    const RootSearch s = search(p, -5, 5);
    roots = s.rootCount;
    benchmark::DoNotOptimize(s);
  }
  state.counters["roots"] = roots;
}

RootSearch ScreenSearch(const Polynomial& polynomial, double start, double end) {
  return SearchRoots(polynomial, start, end);
}

void BM_SearchRoots(benchmark::State& state) { SearchBenchmark<ScreenSearch>(state); }
BENCHMARK(BM_SearchRoots)->Unit(benchmark::kMillisecond);

void BM_SearchRootsLiteral(benchmark::State& state) { SearchBenchmark<test::SearchRootsLiteral>(state); }
BENCHMARK(BM_SearchRootsLiteral)->Unit(benchmark::kMillisecond);

// One evaluation at a point inside the interval.
template <double (*evaluate)(const Polynomial&, double)>
void EvaluateBenchmark(benchmark::State& state) {
  const Polynomial p = TwentyRoots();
  double x = 1.2345;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(evaluate(p, x));
  }
}

void BM_EvaluatePolynomialFast(benchmark::State& state) { EvaluateBenchmark<EvaluatePolynomialFast>(state); }
BENCHMARK(BM_EvaluatePolynomialFast);

void BM_EvaluatePolynomialLiteral(benchmark::State& state) { EvaluateBenchmark<EvaluatePolynomial>(state); }
BENCHMARK(BM_EvaluatePolynomialLiteral);

}  // namespace
}  // namespace zyrak
