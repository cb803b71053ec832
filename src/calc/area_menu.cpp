/*
 * Ties the figures of the area and volume screen to a menu in two languages. The menu screen gets
 * one constant table, in which each figure's entry carries its names, its help topic and a
 * function that passes the matching AreaFigure on to RunAreaFigure. The same table is handed out
 * by AreaMenu, so a parent menu sees the entries this submenu runs.
 */
#include "calc/area_menu.h"

#include "calc/area_volume_screen.h"
#include "input/help_topics.h"
#include "shell/menu_screen.h"

namespace zyrak {
namespace {

// Makes the figure a template argument, so that each entry gets a function of its own that takes
// just the Program.
template <AreaFigure figure>
void RunFigure(Program& program) {
  RunAreaFigure(program, figure);
}

// The last entry has no function to run; it is marked as the one that leaves.
constexpr MenuEntry kEntries[] = {
    {.english = "Parallelogram",
     .danish = "Parallelogram",
     .run = RunFigure<AreaFigure::kParallelogram>,
     .help = topic::kParallelogram},
    {.english = "Circle", .danish = "Cirkel", .run = RunFigure<AreaFigure::kCircle>, .help = topic::kCircle},
    {.english = "Cylinder",
     .danish = "Cylinder",
     .run = RunFigure<AreaFigure::kCylinder>,
     .help = topic::kCylinder},
    {.english = "Trapezium",
     .danish = "Trapez",
     .run = RunFigure<AreaFigure::kTrapezium>,
     .help = topic::kTrapezium},
    {.english = "Sphere", .danish = "Kugle", .run = RunFigure<AreaFigure::kSphere>, .help = topic::kSphere},
    {.english = "Cone", .danish = "Kegle", .run = RunFigure<AreaFigure::kCone>, .help = topic::kCone},
    {.english = "Ellipse",
     .danish = "Ellipse",
     .run = RunFigure<AreaFigure::kEllipse>,
     .help = topic::kEllipse},
    {.english = "Return to main menu", .danish = "Tilbage til hovedmenu", .leaves = true},
};

constexpr Menu kAreaMenu{
    .texts = {{.title = "AREA, VOLUME & CIRCUMFERENCE",
               .subtitle = "submenu",
               .helpLine = "Choose one of the functions above using cursor keys"},
              {.title = "AREAL, RUMFANG & OMKREDS",
               .subtitle = "undermenu",
               .helpLine = "Vælg en af ovenstående funktioner med cursortasterne"}},
    .entries = kEntries,
};

}  // namespace

void RunAreaMenu(Program& program) { RunMenuScreen(program, kAreaMenu); }

const Menu& AreaMenu() { return kAreaMenu; }

}  // namespace zyrak
