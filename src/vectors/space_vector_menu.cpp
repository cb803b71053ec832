/*
 * Holds the space-vector submenu as constant tables: the entries pair texts in both languages with
 * a calculator and its help topic, and the menu adds the headings around them. RunSpaceVectorsMenu
 * runs that menu, and SpaceVectorsMenu lends the same object to other code, so both see one set of
 * entries.
 */
#include "vectors/space_vector_menu.h"

#include "input/help_topics.h"
#include "shell/menu_screen.h"
#include "vectors/space_vector_screens.h"

namespace zyrak {
namespace {

// A new calculator needs its own entry here, placed before the closing one, which has `leaves` set
// and no run function or help topic.
constexpr MenuEntry kEntries[] = {
    {.english = "3D - Length of vector",
     .danish = "3D - Længde af vektor",
     .run = RunVectorLength,
     .help = topic::kSpaceLength},
    {.english = "3D - Projection of vector onto vector",
     .danish = "3D - Projektion af vektor på vektor",
     .run = RunSpaceProjection,
     .help = topic::kSpaceProjectionOnVector},
    {.english = "3D - Projection of vector onto plane",
     .danish = "3D - Projektion af vektor på plan",
     .run = RunProjectionOntoPlane,
     .help = topic::kSpaceProjectionOnPlane},
    {.english = "3D - Vector product",
     .danish = "3D - Vektorprodukt",
     .run = RunCrossProduct,
     .help = topic::kSpaceVectorProduct},
    {.english = "3D - Distance from point to plane",
     .danish = "3D - Afstand fra punkt til plan",
     .run = RunPointPlaneDistance,
     .help = topic::kSpacePointToPlane},
    {.english = "3D - Distance between skew lines",
     .danish = "3D - Afstand mellem vindskæve linjer",
     .run = RunSkewLinesDistance,
     .help = topic::kSpaceSkewLines},
    {.english = "Return to main menu", .danish = "Tilbage til hovedmenu", .leaves = true},
};

// The texts are positional: index 0 is English and index 1 Danish, as in TextsFor.
constexpr Menu kSpaceVectorsMenu{
    .texts = {{.title = "3D - VECTORS",
               .subtitle = "submenu",
               .helpLine = "Choose one of the functions above using cursor keys"},
              {.title = "3D - VEKTORER",
               .subtitle = "undermenu",
               .helpLine = "Vælg en af ovenstående funktioner med cursortasterne"}},
    .entries = kEntries,
};

}  // namespace

void RunSpaceVectorsMenu(Program& program) { RunMenuScreen(program, kSpaceVectorsMenu); }

// The table has static storage, so the reference stays valid for the whole run.
const Menu& SpaceVectorsMenu() { return kSpaceVectorsMenu; }

}  // namespace zyrak
