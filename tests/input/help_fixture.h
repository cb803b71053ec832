// Small help files written by a test into its own temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/cp865.h"

namespace zyrak::test {

// A header line: "^" + number + byte 175 + language tag, CR LF.
inline std::string HelpHeader(std::string_view number, std::string_view language) {
  std::string header = "^";
  header.append(number).append("\xAF").append(language).append("\r\n");
  return header;
}

// A whole topic: header, title and the text lines, the last one ending in
// "|". Title and lines are UTF-8 here and code page 865 in the file.
inline std::string HelpTopicText(int number, std::string_view language, std::string_view title,
                                 std::initializer_list<std::string_view> lines) {
  std::string s = HelpHeader(std::to_string(number), language) + zyrak::Utf8ToCp865(title) + "\r\n";
  size_t i = 0;
  for (std::string_view line : lines)
    s += zyrak::Utf8ToCp865(line) + (++i == lines.size() ? "|\r\n" : "\r\n");
  return s;
}

// A folder of its own for each test, removed at the end.
class HelpFixtureFolder {
 public:
  HelpFixtureFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "zyrak_help_" + std::string(info->test_suite_name()) + "_" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests: one folder, not a tree
    folder_ = std::filesystem::path(::testing::TempDir()) / name;
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  ~HelpFixtureFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  HelpFixtureFolder(const HelpFixtureFolder&) = delete;
  HelpFixtureFolder& operator=(const HelpFixtureFolder&) = delete;

  // Writes `bytes` to `name` in the folder and returns its path.
  std::string Write(std::string_view bytes, const std::string& name = "ZYRAK.HLP") const {
    const std::filesystem::path path = folder_ / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }
  const std::filesystem::path& path() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace zyrak::test
