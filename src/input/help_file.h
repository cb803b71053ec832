// The help file ZYRAK.HLP: a buffered byte reader, the topic index built by
// one scan at the first F1, and the look-up of one topic. Nothing here draws;
// the viewer is help_viewer.cpp.
//
// Layout, as the reader takes it (code page 865, CR LF line ends):
//   ^<number>  <byte 175><language tag: "DK" or "UK">
//   <title line>
//   <text lines, the last one ending in "|">
// Anything before a "^" is ignored.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/program.h"

namespace zyrak {

inline constexpr const char* kHelpFileName = "ZYRAK.HLP";
inline constexpr size_t kHelpBlockSize = 8192;
// Longer lines are cut; the rest of the line is skipped.
inline constexpr size_t kMaxHelpLine = 255;
// Topics counted beyond this keep this count.
inline constexpr int kMaxHelpLineCount = 255;

// Reads the help file in blocks of 8192 bytes. At the end of the file (and
// on a read error, or with no file at all) every byte read is CR, so a line
// read there is empty; every loop that waits for a certain byte must also
// stop at AtEnd().
class HelpReader {
 public:
  HelpReader() = default;
  // Takes ownership of an open file (fopen, fmemopen); null means no file.
  explicit HelpReader(std::FILE* file) : file_(file) {}

  bool IsOpen() const { return file_ != nullptr; }

  uint8_t ReadHelpByte();
  // Bytes up to the next CR (at most kMaxHelpLine of them kept); the CR and
  // the byte after it are consumed.
  std::string ReadHelpLine();
  // Whether the last line read ended with "|" (judged on the whole line, also
  // when it was cut).
  bool LineEndsTopic() const { return lineEndsTopic_; }
  // Skips to the first digit, then reads digits up to and including the first
  // non-digit (LastByte() tells which). Numbers beyond 16 bits give 65535, a
  // topic no screen uses.
  uint16_t ReadHelpNumber();
  // The byte the last read handed out.
  uint8_t LastByte() const { return lastByte_; }

  // The bytes handed out so far (the logical position in the file).
  uint64_t Position() const { return position_; }
  // True once a read found no more bytes.
  bool AtEnd() const { return atEnd_; }
  // Drops the buffer, so the next byte is read afresh from `offset`.
  void Seek(uint64_t offset);

 private:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  bool Fill();

  std::unique_ptr<std::FILE, Closer> file_;
  std::unique_ptr<std::array<uint8_t, kHelpBlockSize>> buffer_ =
      std::make_unique<std::array<uint8_t, kHelpBlockSize>>();
  size_t bufferLength_ = 0;
  size_t bufferPos_ = 0;
  uint64_t position_ = 0;
  bool atEnd_ = false;
  uint8_t lastByte_ = 0;
  bool lineEndsTopic_ = false;
};

// One index entry per topic and language, in file order.
struct HelpTopic {
  uint16_t topic = 0;
  std::array<char, 2> language{};  // the first two characters of the tag
  uint8_t lineCount = 0;           // text lines, the "|" line included
  uint32_t offset = 0;             // where the title line starts
};

// The help file, open from the first F1 to the end of the run, and its index.
class HelpState : public ProgramState {
 public:
  // When not empty, the file to read instead of the one FindHelpFile finds
  // (set before the first F1).
  std::string path;
  bool helpIndexBuilt = false;
  HelpReader file;
  std::vector<HelpTopic> index;
};

// Opens `fileName` (kept open in `help`) and scans it once into help.index.
// A file that cannot be opened leaves the index empty.
void BuildHelpIndex(HelpState& help, const std::string& fileName);
// Scans whatever help.file reads, from its current position to its end.
void ScanHelpFile(HelpState& help);

struct FoundHelpTopic {
  std::string title;  // code page 865, at most kMaxHelpLine bytes
  int lineCount = 0;  // 0: no such topic
};

// The first entry for `topic` in `language` ("DK" or "UK"). When found, the
// title line has been read and the file stands at the first text line.
FoundHelpTopic FindHelpTopic(HelpState& help, int topic, std::string_view language);

// Where the help file is: the current directory first, then beside the
// program, then in ../share/zyrak below the program's folder (an installed
// program). Only regular files count. Empty when there is none.
std::filesystem::path FindHelpFile(const std::filesystem::path& currentDir,
                                   const std::filesystem::path& programDir);
// The same for this process (its current directory and /proc/self/exe).
std::filesystem::path FindHelpFile();

}  // namespace zyrak
