// Makes the help file ZYRAK.HLP and the topic numbers' header from the help
// sources, one UTF-8 file per topic:
//
//   make_help_file HELP_FILE HEADER SOURCE...
//   make_help_file build/ZYRAK.HLP build/generated/input/help_topic_numbers.h data/help/*.txt
//
// A source is named NN_name.txt: it holds topic NN, which the code calls
// topic::kName (05_quadratic.txt: topic 5, topic::kQuadratic). It holds
// comment lines ("#") and blank lines, then the topic in each language: a
// line "== UK <title>" or "== DK <title>" and the text up to the next such
// line (blank lines at the end of a text are dropped).
//
// The help file gets a short preamble, then the topics by number, Danish
// before English, each as the program's reader takes it (help_file.h): a
// line "^<number>" with byte 175 and the tag, the title line, the text lines,
// the last one ending in "|", in code page 865 with CR LF line ends; a blank
// line stands between topics. The header names every topic and kFirst,
// kLast.
//
// Everything the viewer cannot show is refused with file:line and nothing is
// written: a character outside code page 865 or a control character, a text
// line wider than 70 (the 71st column is the window's frame), more than 23
// text lines (one window), a title beyond 60, a text line ending in "|" (the
// reader would end the topic there), a language missing or twice, a number
// twice or a gap in the numbers, a name that is not NN_name.txt.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp865.h"
#include "platform/utf8.h"

namespace {

constexpr size_t kMaxLineWidth = 70;
constexpr size_t kMaxTextLines = 23;
constexpr size_t kMaxTitleWidth = 60;
constexpr const char* kLanguages[] = {"DK", "UK"};  // in the help file's order

constexpr const char* kPreamble[] = {
    "Zyrak V4.1 - help texts, Danish (DK) and English (UK).",
    "Code page 865, CR LF. Each topic: the marker, the topic number, byte",
    "175 and the language on one line, then the title line, then the text;",
    "the text's last line ends in a vertical bar. Text between topics is",
    "ignored.",
};

struct Text {
  std::string title;               // code page 865
  std::vector<std::string> lines;  // code page 865, without the "|"
};

struct Topic {
  std::string path, name;             // the source, and the constant's name (kName)
  std::map<std::string, Text> texts;  // by language tag
};

int faults = 0;

void Fault(const std::string& path, int line, const std::string& what) {
  std::cerr << path;
  if (line > 0) std::cerr << ":" << line;
  std::cerr << ": " << what << "\n";
  ++faults;
}

// The line in code page 865, refusing what the help window cannot show.
std::string Encode(const std::string& path, int lineNumber, std::string_view utf8, size_t maxWidth) {
  std::string out;
  size_t width = 0;
  while (!utf8.empty()) {
    const zyrak::Utf8Char c = zyrak::DecodeUtf8Char(utf8);
    if (c.status != zyrak::Utf8Status::kOk || c.length == 0) {
      Fault(path, lineNumber, "not UTF-8");
      return out;
    }
    utf8.remove_prefix(c.length);
    const int code = c.ch < 32 ? -1 : zyrak::UnicodeToCp865(c.ch);
    if (code < 32 || code == 127) {
      std::string shown;
      zyrak::AppendUtf8(shown, c.ch);
      Fault(path, lineNumber,
            "\"" + shown + "\" (U+" + std::to_string(c.ch) + ") has no place in code page 865");
      continue;
    }
    out += static_cast<char>(code);
    ++width;
  }
  if (width > maxWidth)
    Fault(path, lineNumber,
          std::to_string(width) + " characters, at most " + std::to_string(maxWidth) + " fit");
  return out;
}

void EndText(const std::string& path, int line, Text& text) {
  while (!text.lines.empty() && text.lines.back().empty()) text.lines.pop_back();
  if (text.lines.empty()) Fault(path, line, "a text with no lines");
  if (text.lines.size() > kMaxTextLines)
    Fault(path, line,
          std::to_string(text.lines.size()) + " text lines, at most " + std::to_string(kMaxTextLines) +
              " fit the window");
}

// NN_snake_name.txt: the number and kSnakeName; 0 when the name is not so.
int NumberAndName(const std::filesystem::path& path, std::string& name) {
  const std::string file = path.filename().string();
  size_t digits = 0;
  while (digits < file.size() && std::isdigit(static_cast<unsigned char>(file[digits]))) ++digits;
  if (digits == 0 || digits > 4 || file.size() <= digits + 5 || file[digits] != '_' ||
      file.substr(file.size() - 4) != ".txt")
    return 0;
  name = "k";
  bool upper = true;
  for (size_t i = digits + 1; i + 4 < file.size(); ++i) {
    const char ch = file[i];
    if (ch == '_') {
      if (upper) return 0;  // "__" or a leading "_"
      upper = true;
    } else if ((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')) {
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
      upper = false;
    } else {
      return 0;
    }
  }
  if (upper) return 0;  // a trailing "_"
  return std::stoi(file.substr(0, digits));
}

void Read(Topic& topic) {
  std::ifstream in(topic.path, std::ios::binary);
  if (!in) {
    Fault(topic.path, 0, "cannot be read");
    return;
  }
  std::string line, language;
  int lineNumber = 0, headerLine = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("== ", 0) == 0) {
      if (!language.empty()) EndText(topic.path, headerLine, topic.texts[language]);
      language = line.substr(3, 2);
      if ((language != "UK" && language != "DK") || line.size() < 7 || line[5] != ' ') {
        Fault(topic.path, lineNumber, "a language line is \"== UK <title>\" or \"== DK <title>\"");
        language.clear();
        continue;
      }
      if (topic.texts.contains(language)) Fault(topic.path, lineNumber, language + " a second time");
      headerLine = lineNumber;
      topic.texts[language] =
          Text{.title = Encode(topic.path, lineNumber, line.substr(6), kMaxTitleWidth), .lines = {}};
      continue;
    }
    if (language.empty()) {
      if (!line.empty() && line[0] != '#')
        Fault(topic.path, lineNumber, "text before the first language line (a comment starts with #)");
      continue;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty() && line.back() == '|')
      Fault(topic.path, lineNumber, "a text line may not end in \"|\": it would end the topic");
    topic.texts[language].lines.push_back(Encode(topic.path, lineNumber, line, kMaxLineWidth));
  }
  if (!language.empty()) EndText(topic.path, headerLine, topic.texts[language]);
  for (const char* tag : kLanguages)
    if (!topic.texts.contains(tag))
      Fault(topic.path, 0, std::string("no ") + tag + " text (\"== " + tag + " <title>\")");
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".new";
  std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
  file << bytes;
  file.close();
  if (!file || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::cerr << path << ": cannot be written\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: " << argv[0] << " HELP_FILE HEADER SOURCE...\n";
    return 2;
  }
  std::map<int, Topic> topics;
  for (int i = 3; i < argc; ++i) {
    Topic topic;
    topic.path = argv[i];
    const int number = NumberAndName(topic.path, topic.name);
    if (number < 1) {
      Fault(topic.path, 0,
            "a help source is named NN_name.txt (05_quadratic.txt: topic 5, topic::kQuadratic)");
      continue;
    }
    if (topics.contains(number)) {
      Fault(topic.path, 0, "topic " + std::to_string(number) + " is also " + topics[number].path);
      continue;
    }
    Read(topic);
    topics[number] = std::move(topic);
  }
  int expected = 1;
  for (const auto& [number, topic] : topics) {
    if (number != expected)
      Fault(topic.path, 0,
            "topic " + std::to_string(number) + " follows topic " + std::to_string(expected - 1) +
                ": the numbers go 1, 2, 3, ... without a gap");
    expected = number + 1;
  }
  if (faults > 0) {
    std::cerr << faults << " fault(s); " << argv[1] << " and " << argv[2] << " not written\n";
    return 1;
  }

  std::string help;
  for (const char* line : kPreamble) help.append(line).append("\r\n");
  bool first = true;
  for (const auto& [number, topic] : topics)
    for (const char* tag : kLanguages) {
      const Text& text = topic.texts.at(tag);
      help.append(first ? "\r\n" : "\r\n\r\n");
      first = false;
      help.append("^").append(std::to_string(number)).append("\xAF").append(tag).append("\r\n");
      help.append(text.title).append("\r\n");
      for (size_t k = 0; k < text.lines.size(); ++k)
        help.append(text.lines[k]).append(k + 1 == text.lines.size() ? "|" : "\r\n");
    }
  help.append("\r\n");

  std::string header =
      "// Made by tools/make_help_file.cpp from data/help/: topic NN_name.txt is\n"
      "// topic::kName = NN. Edit the sources, not this file.\n"
      "#pragma once\n\nnamespace zyrak::topic {\n\n";
  for (const auto& [number, topic] : topics)
    header.append("inline constexpr int ")
        .append(topic.name)
        .append(" = ")
        .append(std::to_string(number))
        .append(";\n");
  header.append("\ninline constexpr int kFirst = 1, kLast = ").append(std::to_string(topics.rbegin()->first));
  header.append(";\n\n}  // namespace zyrak::topic\n");

  // The header only when it changes, so that an edited text rebuilds no code.
  std::ifstream old(argv[2], std::ios::binary);
  const std::string before((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
  if (!WriteFile(argv[1], help) || (before != header && !WriteFile(argv[2], header))) return 1;
  return 0;
}
