// The determinant of dense matrices: the expansion by sets of free rows the screen uses,
// and the plain recursion (order! calls) beside it for comparison.
#include <benchmark/benchmark.h>

#include "bench_inputs.h"
#include "linalg/determinant.h"

namespace zyrak {
namespace {

void BM_CofactorDeterminant(benchmark::State& state) {
  const Matrix m = DenseMatrix(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Determinant(m));
}
BENCHMARK(BM_CofactorDeterminant)->Arg(10)->Arg(11)->Arg(12)->Arg(16)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_LiteralRecursion(benchmark::State& state) {
  const int order = static_cast<int>(state.range(0));
  const Matrix m = DenseMatrix(order);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        RecursiveCofactorDeterminant(m, InitialUsedFlags(order), InitialUsedFlags(order), order));
}
BENCHMARK(BM_LiteralRecursion)->Arg(10)->Arg(11)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zyrak
