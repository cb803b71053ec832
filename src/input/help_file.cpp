/*
 * Reads the help file through one forward byte reader that serves both indexing and look-up.
 * BuildHelpIndex opens the file and lets ScanHelpFile walk it once, recording where each topic's
 * title starts. FindHelpTopic later seeks to such an offset and leaves the same reader just past
 * the title, so the caller must read the text lines before anything else moves it. FindHelpFile
 * picks the path to open.
 */
#include "input/help_file.h"

#include <algorithm>
#include <limits>
#include <system_error>

namespace zyrak {
namespace {

constexpr uint8_t kCr = 13;
constexpr uint8_t kTopicMarker = '^';
constexpr uint8_t kLanguageMarker = 175;
constexpr uint8_t kTopicEnd = '|';

bool IsDigit(uint8_t b) { return b >= '0' && b <= '9'; }

}  // namespace

bool HelpReader::Fill() {
  bufferPos_ = 0;
  bufferLength_ = file_ ? std::fread(buffer_->data(), 1, buffer_->size(), file_.get()) : 0;
  return bufferLength_ > 0;
}

uint8_t HelpReader::ReadHelpByte() {
  // Equal positions mean the buffer is used up, as they also do before the first read and after
  // Seek. Once atEnd_ is set, no refill is tried until Seek clears it, and position_ stays put.
  if (bufferPos_ == bufferLength_ && (atEnd_ || !Fill())) {
    atEnd_ = true;
    return lastByte_ = kCr;
  }
  ++position_;
  return lastByte_ = (*buffer_)[bufferPos_++];
}

std::string HelpReader::ReadHelpLine() {
  std::string line;
  uint8_t last = 0;
  for (uint8_t b = ReadHelpByte(); b != kCr; b = ReadHelpByte()) {
    if (line.size() < kMaxHelpLine) line += static_cast<char>(b);
    last = b;
  }
  ReadHelpByte();  // the LF, whatever it is
  lineEndsTopic_ = last == kTopicEnd;
  return line;
}

uint16_t HelpReader::ReadHelpNumber() {
  uint8_t b = ReadHelpByte();
  while (!IsDigit(b) && !atEnd_) b = ReadHelpByte();
  uint32_t number = 0;
  // The cap applies after each digit, so the product stays far inside 32 bits: "70000" goes 7, 70,
  // 700, 7000, 65535.
  for (; IsDigit(b); b = ReadHelpByte()) number = std::min<uint32_t>(number * 10 + (b - '0'), 65535);
  return static_cast<uint16_t>(number);
}

void HelpReader::Seek(uint64_t offset) {
  bufferPos_ = bufferLength_ = 0;
  position_ = offset;
  atEnd_ = false;
  if (file_) std::clearerr(file_.get());
  // An offset that does not fit in a long would be changed by the cast. Any failure here sets
  // atEnd_, so later reads give CR.
  if (!file_ || offset > static_cast<uint64_t>(std::numeric_limits<long>::max()) ||
      std::fseek(file_.get(), static_cast<long>(offset), SEEK_SET) != 0)
    atEnd_ = true;
}

void ScanHelpFile(HelpState& help) {
  HelpReader& r = help.file;
  while (!r.AtEnd()) {
    while (r.ReadHelpByte() != kTopicMarker)
      if (r.AtEnd()) return;
    HelpTopic entry;
    entry.topic = r.ReadHelpNumber();
    // In "^5" + byte 175 the marker itself ends the number and is consumed
    // with it; only look further when something else stood in between.
    if (r.LastByte() != kLanguageMarker) {
      while (r.ReadHelpByte() != kLanguageMarker)
        if (r.AtEnd()) return;
    }
    const std::string tag = r.ReadHelpLine();
    // A tag shorter than two characters leaves zero bytes, which match neither "DK" nor "UK".
    std::copy_n(tag.begin(), std::min<size_t>(tag.size(), 2), entry.language.begin());
    if (r.Position() > std::numeric_limits<uint32_t>::max()) return;
    // Position() counts bytes handed out, not the block read ahead, so it is now exactly the
    // title's first byte.
    entry.offset = static_cast<uint32_t>(r.Position());
    r.ReadHelpLine();  // the title
    int count = 0;
    do {
      r.ReadHelpLine();
      // Holding at 255 keeps the later cast to uint8_t exact.
      count = std::min(count + 1, kMaxHelpLineCount);
    } while (!r.LineEndsTopic() && !r.AtEnd());
    // A topic that the end of the file cuts short is not indexed.
    if (!r.LineEndsTopic()) return;
    entry.lineCount = static_cast<uint8_t>(count);
    help.index.push_back(entry);
  }
}

void BuildHelpIndex(HelpState& help, const std::string& fileName) {
  help.file = HelpReader(std::fopen(fileName.c_str(), "rb"));
  help.index.clear();
  ScanHelpFile(help);
}

FoundHelpTopic FindHelpTopic(HelpState& help, int topic, std::string_view language) {
  for (const HelpTopic& entry : help.index) {
    if (entry.topic != topic || std::string_view(entry.language.data(), 2) != language) continue;
    // Also clears the end-of-file state the scan left behind.
    help.file.Seek(entry.offset);
    FoundHelpTopic found;
    found.title = help.file.ReadHelpLine();
    found.lineCount = entry.lineCount;
    return found;
  }
  return {};
}

std::filesystem::path FindHelpFile(const std::filesystem::path& currentDir,
                                   const std::filesystem::path& programDir) {
  std::vector<std::filesystem::path> candidates = {currentDir / kHelpFileName};
  if (!programDir.empty()) {
    candidates.push_back(programDir / kHelpFileName);
    candidates.push_back(programDir / ".." / "share" / "zyrak" / kHelpFileName);
  }
  for (const auto& candidate : candidates) {
    // With an error_code, a missing candidate gives false instead of throwing.
    std::error_code error;
    // Only a regular file: a pipe or a device could block or never end.
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return {};
}

std::filesystem::path FindHelpFile() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return FindHelpFile(".", error ? std::filesystem::path() : program.parent_path());
}

}  // namespace zyrak
