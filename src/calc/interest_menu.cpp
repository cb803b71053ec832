/*
 * Describes the interest submenu as constant tables for RunMenuScreen, with each computation
 * attached to its entry as a function pointer.
 */
#include "calc/interest_menu.h"

#include "calc/interest_screen.h"
#include "shell/menu_screen.h"

namespace zyrak {
namespace {

// The last entry sets leaves and has no run function, as it starts no computation and only leads
// back.
constexpr MenuEntry kEntries[] = {
    {.english = "Extrapolation of capital", .danish = "Kapitalfremskrivning", .run = RunCapitalExtrapolation},
    {.english = "Annuity savings", .danish = "Annuitetsopsparing", .run = RunAnnuitySavings},
    {.english = "Annuity loan", .danish = "Annuitetslån", .run = RunAnnuityLoan},
    {.english = "Return to main menu", .danish = "Tilbage til hovedmenu", .leaves = true},
};

constexpr Menu kInterestMenu{
    .texts = {{.title = "COMPUTATION OF INTEREST",
               .subtitle = "submenu",
               .helpLine = "Choose one of the functions above using cursor keys"},
              {.title = "RENTESREGNING",
               .subtitle = "undermenu",
               .helpLine = "Vælg en af ovenstående funktioner med cursortasterne"}},
    .entries = kEntries,
};

}  // namespace

void RunInterestMenu(Program& program) { RunMenuScreen(program, kInterestMenu); }

// The table has static storage, so the reference stays valid for the whole program.
const Menu& InterestMenu() { return kInterestMenu; }

}  // namespace zyrak
