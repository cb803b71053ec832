#include "calc/area_volume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shell/number_format.h"

namespace zyrak {
namespace {

TEST(AreaVolume, PrintedResults) {
  struct Case {
    const char* figure;
    double value;
    std::string shown;  // fixed 10:7
  };
  const Case cases[] = {
      {"parallelogram 2 x 3", ParallelogramArea(2, 3), " 6.0000000"},
      {"circle area r=1", CircleArea(1), " 3.1415927"},
      {"circle circumference r=1", CircleCircumference(1), " 6.2831853"},
      {"cylinder curved surface r=1 h=2", CylinderCurvedSurface(1, 2), "12.5663706"},
      {"cylinder volume r=1 h=2", CylinderVolume(1, 2), " 6.2831853"},
      {"trapezium h=2 a=3 b=5", TrapeziumArea(2, 3, 5), " 8.0000000"},
      {"sphere surface r=3", SphereSurface(3), "113.0973355"},
      {"sphere volume r=3", SphereVolume(3), "113.0973355"},
      {"cone curved surface r=3 s=5", ConeCurvedSurface(3, 5), "47.1238898"},
      {"cone volume r=3 h=4", ConeVolume(3, 4), "37.6991118"},
      {"cone curved surface r=3 s=7", ConeCurvedSurface(3, 7), "65.9734457"},
      {"ellipse a=2 b=3", EllipseArea(2, 3), "18.8495559"},
      // Signs come through; a zero result has no minus.
      {"parallelogram -2 x 3", ParallelogramArea(-2, 3), "-6.0000000"},
      {"circle circumference r=-1", CircleCircumference(-1), "-6.2831853"},
      {"sphere volume r=-3", SphereVolume(-3), "-113.0973355"},
      {"trapezium h=2 a=3 b=-3", TrapeziumArea(2, 3, -3), " 0.0000000"},
      {"parallelogram 0 x -3", ParallelogramArea(0, -3), " 0.0000000"},
      {"circle area r=0", CircleArea(0), " 0.0000000"},
      // Large but in range: scientific from 1E36 on.
      {"circle circumference r=1e200", CircleCircumference(1e200), " 6.28318530717958578E+0200"},
      {"trapezium h=1 a=b=1e308", TrapeziumArea(1, 1e308, 1e308), " 1.00000000000000001E+0308"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFixed(c.value, 10, 7), c.shown) << c.figure;
}

TEST(AreaVolume, ProductsBeyondTheDoubleRangeAreInfinite) {
  // Extended precision holds r · r · r for any double; only the stored result overflows.
  // r · r = 2^1040 would overflow a double; the volume itself is π.
  EXPECT_EQ(FormatFixed(CylinderVolume(std::ldexp(1.0, 520), std::ldexp(1.0, -1040)), 10, 7), " 3.1415927");
  for (double v : {CircleArea(1e200), SphereVolume(1e103), ConeVolume(-1e200, 1),
                   TrapeziumArea(2, 1e308, 1e308), EllipseArea(1e300, 1e300)})
    EXPECT_TRUE(std::isinf(v)) << v;
}

}  // namespace
}  // namespace zyrak
