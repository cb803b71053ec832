#include "platform/terminal/terminfo.h"

#include <curses.h>
#include <term.h>

#include <algorithm>
#include <string>

namespace zyrak {
namespace {

bool HasString(const char* value) {
  return value != nullptr && value != reinterpret_cast<const char*>(-1) && *value != '\0';
}

}  // namespace

std::optional<TerminfoFacts> ReadTerminfo(std::string_view term) {
  if (term.empty()) return std::nullopt;
  const std::string name(term);
  int status = 0;
  // setupterm makes the entry libtinfo's current one; it is dropped again at
  // once, so no terminfo state outlives the call.
  if (setupterm(name.c_str(), -1, &status) != OK) return std::nullopt;
  TerminfoFacts facts;
  facts.placesCursor = HasString(tigetstr("cup"));
  facts.colours = std::max(tigetnum("colors"), 0);  // -1 absent, -2 cancelled
  facts.directColour = tigetflag("RGB") > 0 || tigetflag("Tc") > 0;
  del_curterm(cur_term);
  return facts;
}

}  // namespace zyrak
