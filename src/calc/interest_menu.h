// The texts of the interest submenu, {English, Danish}. The submenu draws
// them with RunMenu (2, 2, 77, Cyan, Blue, 4 items, no function key) on a
// screen cleared in Blue with text colour White, selection reset to 1 each
// time it is shown; entry
//   1 runs RunCapitalExtrapolation,
//   2 runs RunAnnuitySavings,
//   3 runs RunAnnuityLoan (all three in calc/interest_screen.h),
//   4 returns to the main menu.
#pragma once

#include <string_view>

namespace zyrak {

inline constexpr int kInterestMenuItems = 4;

struct InterestMenuTexts {
  std::string_view title, subtitle, helpLine;
  std::string_view items[kInterestMenuItems];
};

inline constexpr InterestMenuTexts kInterestMenuTexts[2] = {
    {.title = "COMPUTATION OF INTEREST",
     .subtitle = "submenu",
     .helpLine = "Choose one of the functions above using cursor keys",
     .items = {"Extrapolation of capital", "Annuity savings", "Annuity loan", "Return to main menu"}},
    {.title = "RENTESREGNING",
     .subtitle = "undermenu",
     .helpLine = "Vælg en af ovenstående funktioner med cursortasterne",
     .items = {"Kapitalfremskrivning", "Annuitetsopsparing", "Annuitetslån", "Tilbage til hovedmenu"}},
};

}  // namespace zyrak
