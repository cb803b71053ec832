// The help file the build makes from data/help/: every topic the program
// numbers in both languages, in the layout and the limits the viewer expects.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "input/help_file.h"
#include "input/help_topics.h"
#include "platform/cp865.h"
#include "screen_checks.h"

namespace zyrak {
namespace {

// The range includes both its ends, hence the + 1: topics 3 to 7 would give 5. Each number is
// expected in two languages, so the tests compare with 2 * kTopics.
constexpr int kTopics = topic::kLast - topic::kFirst + 1;

// Binary mode keeps every CR and LF as it is in the file. A file that cannot be opened gives an
// empty string, which the first test reports.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Topic {
  std::string title;
  std::vector<std::string> lines;  // the last one ends in "|"
};
using TopicKey = std::pair<int, std::string>;  // number, "DK" or "UK"

// Splits the file into CR LF lines and its topics, independently of the
// program's reader.
class HelpData : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, so the tests share one parsed copy of the file in the
  // static members.
  static void SetUpTestSuite() {
    bytes_ = ReadAll(test::ShippedHelpFile());
    size_t start = 0;
    // Each turn moves start past both bytes of the CR LF. "a\r\nb" gives the line "a" and leaves
    // "b" for trailing_, which is empty in a well-formed file.
    for (size_t crlf; (crlf = bytes_.find("\r\n", start)) != std::string::npos; start = crlf + 2)
      lines_.push_back(bytes_.substr(start, crlf - start));
    trailing_ = bytes_.substr(start);
    for (size_t i = 0; i < lines_.size(); ++i) {
      const std::string& l = lines_[i];
      if (l.empty() || l[0] != '^') continue;
      const size_t marker = l.find('\xAF');
      if (marker == std::string::npos) continue;
      // For "^12\xAFUK" the marker is at 3: the two bytes from 1 give the number 12, and what
      // follows the marker gives "UK".
      const TopicKey key{std::stoi(l.substr(1, marker - 1)), l.substr(marker + 1)};
      Topic topic;
      if (i + 1 < lines_.size()) topic.title = lines_[i + 1];
      // The text starts two lines below the header and includes the line with the closing bar.
      // Only j moves, so the outer loop still looks at each of these lines for a header.
      for (size_t j = i + 2; j < lines_.size(); ++j) {
        topic.lines.push_back(lines_[j]);
        if (!lines_[j].empty() && lines_[j].back() == '|') break;
      }
      // The count is kept apart because emplace ignores a second topic with the same key; without
      // it a duplicate would go unnoticed.
      headers_[key] += 1;
      topics_.emplace(key, topic);
    }
  }

  static std::string bytes_;
  static std::vector<std::string> lines_;
  static std::string trailing_;
  static std::map<TopicKey, int> headers_;
  static std::map<TopicKey, Topic> topics_;
};

std::string HelpData::bytes_;
std::vector<std::string> HelpData::lines_;
std::string HelpData::trailing_;
std::map<TopicKey, int> HelpData::headers_;
std::map<TopicKey, Topic> HelpData::topics_;

TEST_F(HelpData, EveryTopicOnceInBothLanguages) {
  ASSERT_FALSE(bytes_.empty()) << test::ShippedHelpFile();
  for (int n = topic::kFirst; n <= topic::kLast; ++n)
    for (const char* language : {"DK", "UK"}) {
      const TopicKey key{n, language};
      // operator[] gives 0 for a header that was not found, so a missing topic fails this check
      // just as a duplicate does.
      EXPECT_EQ(headers_[key], 1) << "topic " << n << " " << language;
    }
  EXPECT_EQ(topics_.size(), 2u * kTopics) << "no other topics";
}

TEST_F(HelpData, LinesEndInCrLfAndFitTheWindow) {
  EXPECT_EQ(trailing_, "") << "the last line ends in CR LF";
  for (size_t i = 0; i < bytes_.size(); ++i) {
    const auto b = static_cast<uint8_t>(bytes_[i]);
    if (b == '\r') {
      ASSERT_TRUE(i + 1 < bytes_.size() && bytes_[i + 1] == '\n') << "CR without LF at " << i;
    } else if (b == '\n') {
      ASSERT_TRUE(i > 0 && bytes_[i - 1] == '\r') << "LF without CR at " << i;
    } else {
      // The byte is unsigned here, so the codes from 128 up, where the Danish letters are, pass as
      // well.
      ASSERT_GE(b, 32) << "control byte at " << i;
    }
  }
  for (const auto& [key, topic] : topics_) {
    SCOPED_TRACE("topic " + std::to_string(key.first) + " " + key.second);
    EXPECT_FALSE(topic.title.empty());
    EXPECT_LE(topic.title.size(), 60u);
    ASSERT_FALSE(topic.lines.empty());
    // The window has room for 23 text lines and cuts off the rest of a longer topic.
    EXPECT_LE(topic.lines.size(), 23u);
    EXPECT_EQ(topic.lines.back().back(), '|') << "the topic's last line ends in |";
    for (const std::string& line : topic.lines) {
      const size_t shown = line.size() - (line.back() == '|' ? 1 : 0);
      EXPECT_LE(shown, 70u) << line << "\n(the 71st column is the window's frame)";
    }
  }
}

TEST_F(HelpData, IsCodePage865NotUtf8) {
  // A Danish text in UTF-8 would hold lead bytes 0xC2-0xF4 followed by
  // continuation bytes; code page 865 has æ ø å at 0x91 0x9B 0x86.
  for (size_t i = 0; i + 1 < bytes_.size(); ++i) {
    const auto b = static_cast<uint8_t>(bytes_[i]);
    const auto next = static_cast<uint8_t>(bytes_[i + 1]);
    // An æ in UTF-8 is 0xC3 0xA6 and is caught here; in code page 865 it is 0x91, below the range
    // of lead bytes.
    ASSERT_FALSE(b >= 0xC2 && b <= 0xF4 && next >= 0x80 && next <= 0xBF)
        << "a UTF-8 sequence at " << i << ": " << Cp865ToUtf8(bytes_.substr(i > 20 ? i - 20 : 0, 40));
  }
  // A file of plain ASCII would pass the loop above too, so the three letters must really occur.
  EXPECT_NE(bytes_.find('\x91'), std::string::npos);  // æ
  EXPECT_NE(bytes_.find('\x9B'), std::string::npos);  // ø
  EXPECT_NE(bytes_.find('\x86'), std::string::npos);  // å
  EXPECT_EQ(Cp865ToUtf8(topics_[{1, "DK"}].title), "Hovedmenu");
  EXPECT_EQ(Cp865ToUtf8(topics_[{5, "DK"}].title), "Andengradsligning");
}

TEST_F(HelpData, TheProgramsIndexAgrees) {
  HelpState help;
  BuildHelpIndex(help, test::ShippedHelpFile());
  EXPECT_EQ(help.index.size(), 2u * kTopics);
  for (const auto& [key, topic] : topics_) {
    SCOPED_TRACE("topic " + std::to_string(key.first) + " " + key.second);
    // The look-up leaves the program's reader at the topic's first text line, so the loop below
    // can read on from there. The count is asserted first, because a wrong one would make each
    // later line differ as well.
    const FoundHelpTopic found = FindHelpTopic(help, key.first, key.second);
    EXPECT_EQ(found.title, topic.title);
    ASSERT_EQ(found.lineCount, static_cast<int>(topic.lines.size()));
    for (const std::string& line : topic.lines) EXPECT_EQ(help.file.ReadHelpLine(), line);
  }
}

}  // namespace
}  // namespace zyrak
