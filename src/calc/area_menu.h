// The texts of the area and volume submenu, {English, Danish}. The submenu
// draws them with RunMenu (2, 2, 77, Cyan, Blue, 8 items, no function key) on
// a screen cleared in Blue with text colour White, selection reset to 1 each
// time it is shown; entries
// 1 to 7 run RunAreaFigure (calc/area_volume_screen.h) with the figure of the
// same number (AreaFigure 1 Parallelogram ... 7 Ellipse, in the order of the
// items), entry 8 returns to the main menu.
#pragma once

#include <string_view>

namespace zyrak {

inline constexpr int kAreaMenuItems = 8;

struct AreaMenuTexts {
  std::string_view title, subtitle, helpLine;
  std::string_view items[kAreaMenuItems];
};

inline constexpr AreaMenuTexts kAreaMenuTexts[2] = {
    {.title = "AREA, VOLUME & CIRCUMFERENCE",
     .subtitle = "submenu",
     .helpLine = "Choose one of the functions above using cursor keys",
     .items = {"Parallelogram", "Circle", "Cylinder", "Trapezium", "Sphere", "Cone", "Ellipse",
               "Return to main menu"}},
    {.title = "AREAL, RUMFANG & OMKREDS",
     .subtitle = "undermenu",
     .helpLine = "Vælg en af ovenstående funktioner med cursortasterne",
     .items = {"Parallelogram", "Cirkel", "Cylinder", "Trapez", "Kugle", "Kegle", "Ellipse",
               "Tilbage til hovedmenu"}},
};

}  // namespace zyrak
