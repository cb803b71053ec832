// Makes the help file ZYRAK.HLP from its UTF-8 sources, one per language:
//
//   make_help_file OUT SOURCE TAG [SOURCE TAG...]
//   make_help_file build/ZYRAK.HLP data/help/danish.txt DK data/help/english.txt UK
//
// A source holds comment lines ("#") and blank lines, then its topics: a line
// "== <number> <title>" and the text up to the next such line (blank lines at
// the end of a topic are dropped). The help file gets a short preamble, then
// every topic in every language, by number and then in the order of the
// sources, each as the program's reader takes it (help_file.h): a line
// "^<number>" with byte 175 and the tag, the title line, the text lines, the
// last one ending in "|", in code page 865 with CR LF line ends; a blank line
// stands between topics.
//
// Everything the viewer cannot show is refused with file:line and nothing is
// written: a character outside code page 865 or a control character, a text
// line wider than 70 (the 71st column is the window's frame), more than 23
// text lines (one window), a title beyond 60, a text line ending in "|" (the
// reader would end the topic there), a number twice or out of order, a topic
// missing from one language.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp865.h"
#include "platform/utf8.h"

namespace {

constexpr size_t kMaxLineWidth = 70;
constexpr size_t kMaxTextLines = 23;
constexpr size_t kMaxTitleWidth = 60;
constexpr int kMaxTopic = 65534;  // 65535 is what the reader gives a number too big

constexpr const char* kPreamble[] = {
    "Zyrak V4.1 - help texts, Danish (DK) and English (UK).",
    "Code page 865, CR LF. Each topic: the marker, the topic number, byte",
    "175 and the language on one line, then the title line, then the text;",
    "the text's last line ends in a vertical bar. Text between topics is",
    "ignored.",
};

struct Topic {
  std::string title;               // code page 865
  std::vector<std::string> lines;  // code page 865, without the "|"
};

struct Source {
  std::string path;
  std::string tag;
  std::map<int, Topic> topics;
  std::map<int, int> lineOf;  // topic -> line of its "==" line
};

int faults = 0;

void Fault(const std::string& path, int line, const std::string& what) {
  std::cerr << path;
  if (line > 0) std::cerr << ":" << line;
  std::cerr << ": " << what << "\n";
  ++faults;
}

// The line in code page 865, refusing what the help window cannot show.
std::string Encode(const Source& source, int lineNumber, std::string_view utf8, size_t maxWidth) {
  std::string out;
  size_t width = 0;
  while (!utf8.empty()) {
    const zyrak::Utf8Char c = zyrak::DecodeUtf8Char(utf8);
    if (c.status != zyrak::Utf8Status::kOk || c.length == 0) {
      Fault(source.path, lineNumber, "not UTF-8");
      return out;
    }
    utf8.remove_prefix(c.length);
    const int code = c.ch < 32 ? -1 : zyrak::UnicodeToCp865(c.ch);
    if (code < 32 || code == 127) {
      std::string shown;
      zyrak::AppendUtf8(shown, c.ch);
      Fault(source.path, lineNumber,
            "\"" + shown + "\" (U+" + std::to_string(c.ch) + ") has no place in code page 865");
      continue;
    }
    out += static_cast<char>(code);
    ++width;
  }
  if (width > maxWidth)
    Fault(source.path, lineNumber,
          std::to_string(width) + " characters, at most " + std::to_string(maxWidth) + " fit");
  return out;
}

void EndTopic(Source& source, Topic& topic, int number, int line) {
  while (!topic.lines.empty() && topic.lines.back().empty()) topic.lines.pop_back();
  if (topic.lines.empty()) Fault(source.path, line, "topic " + std::to_string(number) + " has no text");
  if (topic.lines.size() > kMaxTextLines)
    Fault(source.path, line,
          "topic " + std::to_string(number) + " has " + std::to_string(topic.lines.size()) +
              " text lines, at most " + std::to_string(kMaxTextLines) + " fit the window");
  source.topics[number] = std::move(topic);
}

bool Read(Source& source) {
  std::ifstream in(source.path, std::ios::binary);
  if (!in) {
    std::cerr << source.path << ": cannot be read\n";
    ++faults;
    return false;
  }
  std::string line;
  int lineNumber = 0, number = 0, numberLine = 0, last = 0;
  Topic topic;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("== ", 0) == 0) {
      if (number != 0) EndTopic(source, topic, number, numberLine);
      topic = Topic{};
      std::istringstream header(line.substr(3));
      int n = 0;
      header >> n;
      std::string title;
      std::getline(header >> std::ws, title);
      if (n < 1 || n > kMaxTopic || header.fail()) {
        Fault(source.path, lineNumber, "a topic line is \"== <number> <title>\"");
        number = 0;
        continue;
      }
      if (n <= last)
        Fault(source.path, lineNumber,
              "topic " + std::to_string(n) + " comes after topic " + std::to_string(last) +
                  "; the numbers go up");
      last = n;
      number = n;
      numberLine = lineNumber;
      source.lineOf[n] = lineNumber;
      topic.title = Encode(source, lineNumber, title, kMaxTitleWidth);
      continue;
    }
    if (number == 0) {
      if (!line.empty() && line[0] != '#')
        Fault(source.path, lineNumber, "text before the first topic (a comment starts with #)");
      continue;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty() && line.back() == '|')
      Fault(source.path, lineNumber, "a text line may not end in \"|\": it would end the topic");
    topic.lines.push_back(Encode(source, lineNumber, line, kMaxLineWidth));
  }
  if (number != 0) EndTopic(source, topic, number, numberLine);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || argc % 2 != 0) {
    std::cerr << "usage: " << argv[0] << " OUT SOURCE TAG [SOURCE TAG...]\n";
    return 2;
  }
  std::vector<Source> sources;
  for (int i = 2; i + 1 < argc; i += 2) {
    sources.emplace_back();
    sources.back().path = argv[i];
    sources.back().tag = argv[i + 1];
  }
  std::set<int> numbers;
  for (Source& source : sources)
    if (Read(source))
      for (const auto& [n, topic] : source.topics) numbers.insert(n);
  for (const Source& source : sources)
    for (int n : numbers)
      if (!source.topics.contains(n)) {
        const Source& other = source.path == sources[0].path && sources.size() > 1 ? sources[1] : sources[0];
        const auto where = other.lineOf.find(n);
        Fault(source.path, 0,
              "topic " + std::to_string(n) + " is missing (it is in " + other.path +
                  (where != other.lineOf.end() ? ":" + std::to_string(where->second) : std::string()) + ")");
      }
  if (faults > 0) {
    std::cerr << faults << " fault(s); " << argv[1] << " not written\n";
    return 1;
  }

  std::string out;
  for (const char* line : kPreamble) out.append(line).append("\r\n");
  bool first = true;
  for (int n : numbers)
    for (const Source& source : sources) {
      const Topic& topic = source.topics.at(n);
      out += first ? "\r\n" : "\r\n\r\n";
      first = false;
      out.append("^").append(std::to_string(n)).append("\xAF").append(source.tag).append("\r\n");
      out.append(topic.title).append("\r\n");
      for (size_t k = 0; k < topic.lines.size(); ++k)
        out.append(topic.lines[k]).append(k + 1 == topic.lines.size() ? "|" : "\r\n");
    }
  out += "\r\n";

  const std::string temporary = std::string(argv[1]) + ".new";
  std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
  file << out;
  file.close();
  if (!file || std::rename(temporary.c_str(), argv[1]) != 0) {
    std::cerr << argv[1] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
