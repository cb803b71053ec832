// What the correctly rounded functions cost: exp, log and acos of Extended
// beside the C library's long double versions they replace (natively), and
// the definite integral of a degree-10 polynomial, whose 22 powers each take
// an exp, and one turn of the wire frame (a cosine and a sine) as the web
// page's timings have it.
#include <benchmark/benchmark.h>

#include <cmath>

#include "calc/integral.h"
#include "graphics/scene3d.h"
#include "graphics/viewer_step.h"
#include "shell/extended.h"

namespace zyrak {
namespace {

template <class F>
void FunctionBenchmark(benchmark::State& state, F f, long double low, long double high) {
  constexpr int kArguments = 64;
  Extended arguments[kArguments];
  for (int k = 0; k < kArguments; ++k) arguments[k] = Extended(low + (high - low) * k / (kArguments - 1));
  int k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f(arguments[k]));
    k = (k + 1) % kArguments;
  }
}

void BM_Exp(benchmark::State& state) {
  FunctionBenchmark(
      state, [](const Extended& x) { return exp(x); }, -30, 30);
}
BENCHMARK(BM_Exp);
void BM_Log(benchmark::State& state) {
  FunctionBenchmark(
      state, [](const Extended& x) { return log(x); }, 0.01L, 1000);
}
BENCHMARK(BM_Log);
void BM_Acos(benchmark::State& state) {
  FunctionBenchmark(
      state, [](const Extended& x) { return acos(x); }, -0.99L, 0.99L);
}
BENCHMARK(BM_Acos);
#if ZYRAK_EXTENDED_IS_LONG_DOUBLE
void BM_ExpCLibrary(benchmark::State& state) {
  FunctionBenchmark(
      state, [](const Extended& x) { return expl(x); }, -30, 30);
}
BENCHMARK(BM_ExpCLibrary);
void BM_LogCLibrary(benchmark::State& state) {
  FunctionBenchmark(
      state, [](const Extended& x) { return logl(x); }, 0.01L, 1000);
}
BENCHMARK(BM_LogCLibrary);
void BM_AcosCLibrary(benchmark::State& state) {
  FunctionBenchmark(
      state, [](const Extended& x) { return acosl(x); }, -0.99L, 0.99L);
}
BENCHMARK(BM_AcosCLibrary);
#endif

void BM_DefiniteIntegralDegree10(benchmark::State& state) {
  Polynomial p{};
  p.degree = 10;
  for (int k = 0; k <= 10; ++k) p.coefficients[k] = (k % 3 - 1) * (k + 0.125);
  for (auto _ : state) benchmark::DoNotOptimize(DefiniteIntegral(p, -3.5, 7.25));
}
BENCHMARK(BM_DefiniteIntegralDegree10)->Unit(benchmark::kMicrosecond);

void BM_WireFrameTurn(benchmark::State& state) {
  Scene3D scene;
  ResetScene(scene);
  for (int k = 1; k <= 4; ++k) AddSceneVector(10 * k, 20 - 5 * k, 3 * k, static_cast<uint8_t>(9 + k), scene);
  FitScene(scene);
  FrameBuffer frame;
  DrawScene(frame, scene);
  for (auto _ : state) TurnViewerScene(scene, frame, ViewerKey::Right);
}
BENCHMARK(BM_WireFrameTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zyrak
