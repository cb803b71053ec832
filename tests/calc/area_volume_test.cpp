#include "calc/area_volume.h"

#include <gtest/gtest.h>

#include <boost/math/constants/constants.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <string>
#include <utility>

#include "shell/number_format.h"

namespace zyrak {
namespace {

TEST(AreaVolume, PrintedResults) {
  struct Case {
    const char* figure;
    Extended value;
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
      // Signs come through, a zero's too: -2 · 0 is -0.
      {"parallelogram -2 x 3", ParallelogramArea(-2, 3), "-6.0000000"},
      {"circle circumference r=-1", CircleCircumference(-1), "-6.2831853"},
      {"sphere volume r=-3", SphereVolume(-3), "-113.0973355"},
      {"trapezium h=2 a=3 b=-3", TrapeziumArea(2, 3, -3), " 0.0000000"},
      {"parallelogram 0 x -3", ParallelogramArea(0, -3), "-0.0000000"},
      {"parallelogram -2 x 0", ParallelogramArea(-2, 0), "-0.0000000"},
      {"circle area r=0", CircleArea(0), " 0.0000000"},
      {"circle circumference r=-0", CircleCircumference(-0.0), "-0.0000000"},
      // Printed from the extended value: the 16th to 18th digits are those
      // of the extended result, not of a double.
      {"parallelogram 123456789.123 x 987654321.987", ParallelogramArea(123456789.123, 987654321.987),
       "121932631355968596.0000000"},
      {"circle area r=4690000", CircleArea(4690000), "69102786167626.4511000"},
      // These two need the constants nearest π and 4π/3, not their 18-digit forms.
      {"circle area r=6020", CircleArea(6020), "113852574.4031555"},
      {"sphere volume r=-758", SphereVolume(-758), "-1824299865.8589491"},
      // Large: scientific from 1E36 on, also beyond the double range.
      {"circle circumference r=1e200", CircleCircumference(1e200), " 6.28318530717958629E+0200"},
      {"trapezium h=1 a=b=1e308", TrapeziumArea(1, 1e308, 1e308), " 1.00000000000000001E+0308"},
      {"circle area r=1e200", CircleArea(1e200), " 3.14159265358979305E+0400"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFixed(c.value, 10, 7), c.shown) << c.figure;
}

TEST(AreaVolume, ConstantsAreTheExtendedValuesNearestTheExactOnes) {
  // Each constant next to π times its factor, worked out with 50 digits.
  using Wide = boost::multiprecision::cpp_bin_float_50;
  const Wide pi = boost::math::constants::pi<Wide>();
  const std::pair<Extended, Wide> constants[] = {
      {kPi, pi}, {kTwoPi, 2 * pi}, {kFourPi, 4 * pi}, {kFourThirdsPi, 4 * pi / 3}, {kThirdPi, pi / 3}};
  for (const auto& [constant, exact] : constants) {
    const Wide halfUnit = Wide(nextafter(constant, 2 * constant) - constant) / 2;
    EXPECT_LT(abs(Wide(constant) - exact), halfUnit) << FormatScientific(constant);
  }
  EXPECT_EQ(kPi, boost::math::constants::pi<Extended>());
}

}  // namespace
}  // namespace zyrak
