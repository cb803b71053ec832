/*
 * Keeps the interest submenu as constant data: a table of entries joined with English and Danish
 * screen texts, which RunInterestMenu hands to RunMenuScreen and InterestMenu lends out by
 * reference.
 */
#include "calc/interest_menu.h"

#include "calc/interest_screen.h"
#include "input/help_topics.h"
#include "shell/menu_screen.h"

namespace zyrak {
namespace {

// The last entry sets leaves and gives neither a function nor a help topic, while each computation
// pairs the two.
constexpr MenuEntry kEntries[] = {
    {.english = "Extrapolation of capital",
     .danish = "Kapitalfremskrivning",
     .run = RunCapitalExtrapolation,
     .help = topic::kCapitalGrowth},
    {.english = "Annuity savings",
     .danish = "Annuitetsopsparing",
     .run = RunAnnuitySavings,
     .help = topic::kAnnuitySavings},
    {.english = "Annuity loan", .danish = "Annuitetslån", .run = RunAnnuityLoan, .help = topic::kAnnuityLoan},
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

// The table has static storage, so the reference stays valid after the call.
const Menu& InterestMenu() { return kInterestMenu; }

}  // namespace zyrak
