// The texts of the plane-vectors submenu, {English, Danish}.
#pragma once

#include <string_view>

namespace zyrak {

inline constexpr int kPlaneVectorMenuItems = 4;

struct PlaneVectorMenuTexts {
  std::string_view title, subtitle, helpLine;
  std::string_view items[kPlaneVectorMenuItems];
};

inline constexpr PlaneVectorMenuTexts kPlaneVectorMenuTexts[2] = {
    {.title = "2D - VECTORS",
     .subtitle = "submenu",
     .helpLine = "Choose one of the functions above using cursor keys",
     .items =
         {
             "2D - Angle between vectors",             // RunPlaneAngle
             "2D - Projection of vector onto vector",  // RunPlaneProjection
             "2D - Area of parallelogram",             // RunParallelogramArea
             "Return to main menu",                    // back to the main menu
         }},
    {.title = "2D - VEKTORER",
     .subtitle = "undermenu",
     .helpLine = "Vælg en af ovenstående funktioner med cursortasterne",
     .items =
         {
             "2D - Vinkel mellem vektorer",                // RunPlaneAngle
             "2D - Projektion af vektor på vektor",        // RunPlaneProjection
             "2D - Areal af parallelogram (Determinant)",  // RunParallelogramArea
             "Tilbage til hovedmenu",                      // back to the main menu
         }},
};

}  // namespace zyrak
