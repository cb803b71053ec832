// The determinant of dense matrices: the expansion by sets of free rows the screen uses,
// and the plain recursion (order! calls) beside it for comparison.
#include <benchmark/benchmark.h>

#include <random>

#include "linalg/determinant.h"

namespace zyrak {
namespace {

// Non-zero values with fractional parts, as typed into the entry screen.
Matrix DenseMatrix(int order) {
  std::mt19937_64 random(order);
  std::uniform_real_distribution<double> value(1, 9999);
  Matrix m;
  m.columns = m.rows = static_cast<uint8_t>(order);
  for (int j = 1; j <= order; ++j)
    for (int i = 1; i <= order; ++i) m.at(j, i) = (random() % 2 ? 1 : -1) * value(random);
  return m;
}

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
