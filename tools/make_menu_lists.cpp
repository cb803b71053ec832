// Writes the main menu's entries, read from the menu tables, into the texts
// that list them for the user: the manual pages (at build time, into the
// installed page) and the README (committed; a test compares it).
//
//   make_menu_lists man en|da SOURCE OUTPUT   SOURCE with the list, as OUTPUT
//   make_menu_lists readme README [--check]   the README's list written anew,
//                                             or only compared (status 1 when
//                                             it differs)
//
// The list stands between two marker lines (kManMarkers, kReadmeMarkers);
// everything else is copied as it is. A text without both markers, in that
// order, is refused.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_menu.h"
#include "platform/utf8.h"
#include "shell/menu_list.h"

namespace {

using zyrak::JoinedSubmenu;
using zyrak::Language;
using zyrak::ListedEntry;
using zyrak::ListMenu;
using zyrak::MainMenu;

struct Markers {
  std::string_view begin, end;  // whole lines
};

constexpr Markers kManMarkers{
    ".\\\" The main menu's entries: the build writes them here from the menu tables (make_menu_lists).",
    ".\\\" End of the main menu's entries."};
constexpr Markers kReadmeMarkers{
    "<!-- The main menu's entries, from the menu tables: `make menu-lists` writes them, a test compares. -->",
    "<!-- End of the main menu's entries. -->"};

constexpr std::string_view kManIntro[2] = {
    "The main menu's entries, and after a colon those of the submenu each one opens:",
    "Hovedmenuens punkter og, efter et kolon, punkterne i den undermenu, hvert af dem \\[oa]bner:"};

// groff's names of the letters the Danish texts use; any other is \[uXXXX].
std::string ManChar(char32_t c) {
  switch (c) {
    case U'æ':
      return "\\[ae]";
    case U'ø':
      return "\\[/o]";
    case U'å':
      return "\\[oa]";
    case U'Æ':
      return "\\[AE]";
    case U'Ø':
      return "\\[/O]";
    case U'Å':
      return "\\[oA]";
    case U'é':
      return "\\['e]";
    case U'-':
      return "\\-";
    case U'\\':
      return "\\e";
    default:
      break;
  }
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  char code[16];
  std::snprintf(code, sizeof code, "\\[u%04X]", static_cast<unsigned>(c));
  return code;
}

// A dash between blanks ("2D - Vectors") stays on the line of the word
// before it.
std::string ManText(std::string_view utf8) {
  std::string out;
  while (!utf8.empty()) {
    const zyrak::Utf8Char c = zyrak::DecodeUtf8Char(utf8);
    if (c.status != zyrak::Utf8Status::kOk || c.length == 0) {
      std::cerr << "make_menu_lists: a menu text is not UTF-8\n";
      std::exit(1);
    }
    if (utf8.starts_with(" - ")) {
      out += "\\~\\-";
      utf8.remove_prefix(2);
      continue;
    }
    out += ManChar(c.ch);
    utf8.remove_prefix(c.length);
  }
  return out;
}

std::string ManList(Language language) {
  std::string out = ".PP\n" + std::string(kManIntro[language == Language::Danish]) + "\n.PD 0\n";
  for (const ListedEntry& entry : ListMenu(MainMenu(), language)) {
    out += ".IP \\(bu 2\n\\fB" + ManText(entry.name) + "\\fR";
    if (!entry.submenu.empty()) out += ": " + ManText(JoinedSubmenu(entry.submenu));
    out += "\n";
  }
  return out + ".PD\n";
}

std::string MarkdownText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (std::string_view("\\`*_[]<>#|").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

std::string ReadmeList() {
  std::string out;
  for (const ListedEntry& entry : ListMenu(MainMenu(), Language::English)) {
    out += "- **" + MarkdownText(entry.name) + "** (" + MarkdownText(entry.entry->danish) + ")";
    if (!entry.submenu.empty()) out += ": " + MarkdownText(JoinedSubmenu(entry.submenu));
    out += "\n";
  }
  return out;
}

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << path << ": cannot be read\n";
    std::exit(1);
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    std::cerr << path << ": cannot be written\n";
    std::exit(1);
  }
}

// Where the list goes in `text`: after the begin marker's line, up to the
// end marker's line.
struct Section {
  size_t from, to;
};

Section Find(const std::string& path, const std::string& text, const Markers& markers) {
  const size_t begin = text.find(std::string(markers.begin) + "\n");
  const size_t end = begin == std::string::npos ? begin : text.find(std::string(markers.end) + "\n", begin);
  if (end == std::string::npos) {
    std::cerr << path << ": no lines \"" << markers.begin << "\" and \"" << markers.end
              << "\" to put the main menu's entries between\n";
    std::exit(1);
  }
  return {begin + markers.begin.size() + 1, end};
}

int Usage() {
  std::cerr << "usage: make_menu_lists man en|da SOURCE OUTPUT\n"
               "       make_menu_lists readme README [--check]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 4 && args[0] == "man" && (args[1] == "en" || args[1] == "da")) {
    std::string text = Read(args[2]);
    const Section section = Find(args[2], text, kManMarkers);
    text.replace(section.from, section.to - section.from,
                 ManList(args[1] == "da" ? Language::Danish : Language::English));
    Write(args[3], text);
    return 0;
  }
  if ((args.size() == 2 || (args.size() == 3 && args[2] == "--check")) && args[0] == "readme") {
    std::string text = Read(args[1]);
    const Section section = Find(args[1], text, kReadmeMarkers);
    const std::string list = ReadmeList();
    if (text.compare(section.from, section.to - section.from, list) == 0) return 0;
    if (args.size() == 3) {
      std::cerr
          << args[1]
          << ": the main menu's entries differ from the menu tables; make menu-lists writes them anew\n";
      return 1;
    }
    text.replace(section.from, section.to - section.from, list);
    Write(args[1], text);
    return 0;
  }
  return Usage();
}
