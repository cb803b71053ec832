// The web page's computations timed where the page runs them, for a
// WebAssembly build (cmake/web.cmake builds it for node; see the README):
// the benchmarks' 11 x 11 and 20 x 20 determinants, the root search over the
// widest interval at degrees 5, 10 and 20 and over [-5, 5], one turn of
// the wire frame, a definite integral of degree 10 (22 exponentials), and
// the drawing of a picture's frame. Prints the median of
// a few runs of each in milliseconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench_inputs.h"
#include "calc/integral.h"
#include "graphics/scene3d.h"
#include "graphics/viewer_step.h"
#include "linalg/determinant.h"

namespace zyrak {
// In web_timings_frame.cpp (the window's frame has names of its own).
void DrawPictureFrame();
}  // namespace zyrak

namespace {

double MedianMs(int runs, const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

volatile double sink = 0;

}  // namespace

int main() {
  using namespace zyrak;
  for (const int order : {11, 20}) {
    const Matrix m = DenseMatrix(order);
    std::printf("determinant %d x %d: %.1f ms\n", order, order, MedianMs(5, [&] { sink = Determinant(m); }));
  }
  for (const int degree : {5, 10, 20}) {
    const Polynomial p = RootsHalfApart(degree);
    std::printf("root search, degree %d in [-50000, 50000]: %.1f ms\n", degree,
                MedianMs(3, [&] { sink = SearchRoots(p, kWidestStart, kWidestEnd).rootCount; }));
  }
  const Polynomial p = TwentyRoots();
  std::printf("root search, 20 roots in [-5, 5]: %.2f ms\n",
              MedianMs(9, [&] { sink = SearchRoots(p, -5, 5).rootCount; }));
  Scene3D scene;
  ResetScene(scene);
  for (int k = 1; k <= 4; ++k) AddSceneVector(10 * k, 20 - 5 * k, 3 * k, static_cast<uint8_t>(9 + k), scene);
  FitScene(scene);
  FrameBuffer frame;
  DrawScene(frame, scene);
  // (a hundred turns a run: the browser's clock is coarse)
  std::printf("wire frame, one turn: %.4f ms\n", MedianMs(21, [&] {
                                                   for (int i = 0; i < 100; ++i)
                                                     TurnViewerScene(scene, frame, ViewerKey::Right);
                                                 }) / 100);
  Polynomial tenth{};
  tenth.degree = 10;
  for (int k = 0; k <= 10; ++k) tenth.coefficients[k] = (k % 3 - 1) * (k + 0.125);
  std::printf("definite integral, degree 10: %.3f ms\n",
              MedianMs(21, [&] { sink = DefiniteIntegral(tenth, -3.5, 7.25); }));
  std::printf("picture to the frame at scale 2: %.3f ms\n", MedianMs(21, [] { DrawPictureFrame(); }));
  return 0;
}
