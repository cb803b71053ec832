// The root search on its worst cases: the widest interval the screen accepts
// at degrees 5, 10 and 20, and twenty roots in [-5, 5]; beside them the same
// search with the literal evaluation at every point of every window.
#include <benchmark/benchmark.h>

#include "bench_inputs.h"
#include "calc/literal_root_search.h"
#include "calc/polynomial.h"

namespace zyrak {
namespace {

// The search as the screen runs it, over the widest interval.
void BM_SearchRootsWidest(benchmark::State& state) {
  const Polynomial p = RootsHalfApart(static_cast<int>(state.range(0)));
  int roots = 0;
  for (auto _ : state) {
    const RootSearch s = SearchRoots(p, kWidestStart, kWidestEnd);
    roots = s.rootCount;
    benchmark::DoNotOptimize(s);
  }
  state.counters["roots"] = roots;
}
BENCHMARK(BM_SearchRootsWidest)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

// The whole search over [-5, 5] at degree 20, with the fast or the literal evaluation.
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
