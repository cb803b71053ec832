/*
 * Flattens nested menu tables into text in two stages. ListMenu walks a table and its submenus
 * into a tree of ListedEntry, and MenuListText turns each top-level node into one wrapped
 * paragraph, with JoinedSubmenu folding all deeper levels into it. The nodes keep views and
 * pointers rather than copies of the names, so the tables must outlive the list.
 */
#include "shell/menu_list.h"

namespace zyrak {

std::vector<ListedEntry> ListMenu(const Menu& menu, Language language) {
  std::vector<ListedEntry> listed;
  const int count = static_cast<int>(menu.entries.size());
  for (int k = 1; k <= count; ++k) {
    const MenuEntry& entry = MenuEntryAt(language, menu, k);
    if (entry.leaves) continue;
    // Recurses for each submenu, so the tables must not lead back to themselves or this would
    // never end.
    listed.push_back(
        {.name = language == Language::English ? entry.english : entry.danish,
         .entry = &entry,
         .submenu = entry.submenu ? ListMenu(entry.submenu(), language) : std::vector<ListedEntry>{}});
  }
  return listed;
}

std::string JoinedSubmenu(const std::vector<ListedEntry>& submenu) {
  std::string text;
  for (const ListedEntry& entry : submenu) {
    if (!text.empty()) text += "; ";
    text += entry.name;
    if (!entry.submenu.empty()) text += " (" + JoinedSubmenu(entry.submenu) + ")";
  }
  return text;
}

namespace {

// Characters, not bytes: the names are UTF-8.
size_t Width(std::string_view utf8) {
  size_t width = 0;
  // UTF-8 continuation bytes are 10xxxxxx and add nothing: "æ" is two bytes but counts 1.
  for (const char c : utf8) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return width;
}

// `text` broken at blanks into lines of fewer than `width` columns, the
// first `indent` blanks in and the rest `indent + 4`.
std::string Wrapped(std::string_view text, int indent, int width) {
  std::string out, line(static_cast<size_t>(indent), ' ');
  size_t lineWidth = line.size();
  bool lineHasWord = false;
  while (!text.empty()) {
    const size_t end = text.find(' ');
    const std::string_view word = text.substr(0, end);
    // npos + 1 wraps to 0, so without this test the last word would repeat forever.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // With width 80, a line at 74 breaks before a 5-column word (74 + 1 + 5 = 80). A word too long
    // for any line still gets one, unsplit.
    if (lineHasWord && lineWidth + 1 + Width(word) >= static_cast<size_t>(width)) {
      out += line + "\n";
      line.assign(static_cast<size_t>(indent + 4), ' ');
      lineWidth = line.size();
      lineHasWord = false;
    }
    if (lineHasWord) {
      line += ' ';
      ++lineWidth;
    }
    line += word;
    lineWidth += Width(word);
    lineHasWord = true;
  }
  return out + line + "\n";
}

}  // namespace

std::string MenuListText(const std::vector<ListedEntry>& entries, int indent, int width) {
  std::string out;
  for (const ListedEntry& entry : entries) {
    std::string line(entry.name);
    if (!entry.submenu.empty()) line += ": " + JoinedSubmenu(entry.submenu);
    out += Wrapped(line, indent, width);
  }
  return out;
}

}  // namespace zyrak
