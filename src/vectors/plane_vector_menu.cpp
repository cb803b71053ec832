/*
 * Describes the plane-vector submenu as constant data and hands it to RunMenuScreen, which gets
 * each calculator as a function pointer in its entry.
 */
#include "vectors/plane_vector_menu.h"

#include "input/help_topics.h"
#include "shell/menu_screen.h"
#include "vectors/plane_vector_screens.h"

namespace zyrak {
namespace {

// Each calculator entry ties its two texts to its run function and help topic, so these must be
// changed together. The last entry sets `leaves` and has neither function nor topic.
constexpr MenuEntry kEntries[] = {
    {.english = "2D - Angle between vectors",
     .danish = "2D - Vinkel mellem vektorer",
     .run = RunPlaneAngle,
     .help = topic::kPlaneAngle},
    {.english = "2D - Projection of vector onto vector",
     .danish = "2D - Projektion af vektor på vektor",
     .run = RunPlaneProjection,
     .help = topic::kPlaneProjection},
    {.english = "2D - Area of parallelogram",
     .danish = "2D - Areal af parallelogram (Determinant)",
     .run = RunParallelogramArea,
     .help = topic::kPlaneParallelogramArea},
    {.english = "Return to main menu", .danish = "Tilbage til hovedmenu", .leaves = true},
};

// English comes first and Danish second, the order in which TextsFor indexes a table.
constexpr Menu kPlaneVectorsMenu{
    .texts = {{.title = "2D - VECTORS",
               .subtitle = "submenu",
               .helpLine = "Choose one of the functions above using cursor keys"},
              {.title = "2D - VEKTORER",
               .subtitle = "undermenu",
               .helpLine = "Vælg en af ovenstående funktioner med cursortasterne"}},
    .entries = kEntries,
};

}  // namespace

void RunPlaneVectorsMenu(Program& program) { RunMenuScreen(program, kPlaneVectorsMenu); }

const Menu& PlaneVectorsMenu() { return kPlaneVectorsMenu; }

}  // namespace zyrak
