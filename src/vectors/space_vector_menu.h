// The texts of the space-vectors submenu, {English, Danish}.
#pragma once

#include <string_view>

namespace zyrak {

inline constexpr int kSpaceVectorMenuItems = 7;

struct SpaceVectorMenuTexts {
  std::string_view title, subtitle, helpLine;
  std::string_view items[kSpaceVectorMenuItems];
};

inline constexpr SpaceVectorMenuTexts kSpaceVectorMenuTexts[2] = {
    {.title = "3D - VECTORS",
     .subtitle = "submenu",
     .helpLine = "Choose one of the functions above using cursor keys",
     .items =
         {
             "3D - Length of vector",                  // RunVectorLength
             "3D - Projection of vector onto vector",  // RunSpaceProjection
             "3D - Projection of vector onto plane",   // RunProjectionOntoPlane
             "3D - Vector product",                    // RunCrossProduct
             "3D - Distance from point to plane",      // RunPointPlaneDistance
             "3D - Distance between skew lines",       // RunSkewLinesDistance
             "Return to main menu",                    // back to the main menu
         }},
    {.title = "3D - VEKTORER",
     .subtitle = "undermenu",
     .helpLine = "Vælg en af ovenstående funktioner med cursortasterne",
     .items =
         {
             "3D - Længde af vektor",                 // RunVectorLength
             "3D - Projektion af vektor på vektor",   // RunSpaceProjection
             "3D - Projektion af vektor på plan",     // RunProjectionOntoPlane
             "3D - Vektorprodukt",                    // RunCrossProduct
             "3D - Afstand fra punkt til plan",       // RunPointPlaneDistance
             "3D - Afstand mellem vindskæve linjer",  // RunSkewLinesDistance
             "Tilbage til hovedmenu",                 // back to the main menu
         }},
};

}  // namespace zyrak
