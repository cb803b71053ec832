/*
 * Tests the help file's reader, the scan that builds its index, the look-up of a topic and the
 * search for the file itself. The reader and scanner tests feed byte strings from memory through
 * ReaderOn, and IndexOf turns a scan's result into entries that can be compared and printed. The
 * look-up tests write real files into a temporary folder. They depend on an order of calls: the
 * index is built first, FindHelpTopic then positions the reader inside the same HelpState, and
 * only after that do ReadHelpLine calls return the topic's text.
 */
#include "input/help_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "help_fixture.h"
#include "platform/cp865.h"

namespace zyrak {
namespace {

using test::HelpFixtureFolder;
using test::HelpHeader;
using test::HelpTopicText;

HelpReader ReaderOn(const std::string& bytes) {
  // fmemopen needs bytes that outlive the reader: keep a copy per call
  // (a deque never moves its elements).
  static std::deque<std::string> kept;
  // The stream must point into the kept copy, not into the parameter, which is often a temporary
  // that is gone before the first read.
  kept.push_back(bytes);
  return HelpReader(fmemopen(kept.back().data(), kept.back().size(), "rb"));
}

// ---- The buffered reader ----

TEST(HelpReader, GivesCrForeverAtTheEnd) {
  HelpReader r = ReaderOn("ab");
  EXPECT_EQ(r.ReadHelpByte(), 'a');
  EXPECT_EQ(r.ReadHelpByte(), 'b');
  // Having read the last byte is not yet the end: AtEnd turns true only once a read has found
  // nothing more.
  EXPECT_FALSE(r.AtEnd());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r.ReadHelpByte(), 13);
  EXPECT_TRUE(r.AtEnd());
  // The CRs made up at the end are not counted as bytes of the file.
  EXPECT_EQ(r.Position(), 2u);
  EXPECT_EQ(r.ReadHelpLine(), "");
}

TEST(HelpReader, NoFileReadsAsAnEmptyFile) {
  HelpReader r;
  EXPECT_FALSE(r.IsOpen());
  EXPECT_EQ(r.ReadHelpByte(), 13);
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(r.ReadHelpNumber(), 0);
  // Without a file a Seek does not clear the end, as it does on an open one.
  r.Seek(0);
  EXPECT_TRUE(r.AtEnd());
}

TEST(HelpReader, LineSkipsWhateverFollowsTheCr) {
  // The byte after a CR is dropped unseen, whether it is an LF or not, so the X is lost and the
  // second line is "two". The last line has no CR of its own; the one the reader makes up at the
  // end closes it.
  HelpReader r = ReaderOn("one\rXtwo\r\n\r\nlast|");
  EXPECT_EQ(r.ReadHelpLine(), "one");
  EXPECT_EQ(r.ReadHelpLine(), "two");
  EXPECT_FALSE(r.LineEndsTopic());
  EXPECT_EQ(r.ReadHelpLine(), "");
  EXPECT_EQ(r.ReadHelpLine(), "last|") << "the end of the file ends the last line";
  EXPECT_TRUE(r.LineEndsTopic());
  EXPECT_TRUE(r.AtEnd());
}

TEST(HelpReader, LongLineIsCutButItsBarStillCounts) {
  // The bar is byte 301, well past the cut. If it were missed, the scan would take the next
  // topic's lines as part of this one. The rest of the long line must be consumed too, or the next
  // read would return more x's instead of "next".
  HelpReader r = ReaderOn(std::string(300, 'x') + "|\r\nnext\r\n");
  const std::string line = r.ReadHelpLine();
  EXPECT_EQ(line, std::string(kMaxHelpLine, 'x'));
  EXPECT_TRUE(r.LineEndsTopic());
  EXPECT_EQ(r.ReadHelpLine(), "next");
}

TEST(HelpReader, NumberSkipsToItsFirstDigitAndEatsTheByteAfterIt) {
  struct Case {
    std::string bytes;
    uint16_t number;
    uint8_t next;  // the byte read after the number
  };
  // The byte that ends a number is consumed with it, so after "7\xAF" the next read gives the D of
  // the language tag. The search for the first digit runs on over line ends, as in "ab\r\n^12;Q".
  // Too large a number stops at 65535 and does not wrap: 70000 would otherwise become 4464 and
  // could pass for a real topic. The literal with "DK" is split because D is a hex digit and would
  // be read as part of the \xAF escape.
  const Case cases[] = {
      {"42xy", 42, 'y'},  // the 'x' ends the number and is consumed
      {"  7\xAF"
       "DK",
       7, 'D'},
      {"ab\r\n^12;Q", 12, 'Q'},
      {"65535 A", 65535, 'A'},
      {"70000 A", 65535, 'A'},  // beyond 16 bits: a topic no screen uses
      {"123456789012345678901234567890 A", 65535, 'A'},
      {"5", 5, 13},
      {"no digits", 0, 13},
  };
  for (const Case& c : cases) {
    HelpReader r = ReaderOn(c.bytes);
    EXPECT_EQ(r.ReadHelpNumber(), c.number) << c.bytes;
    EXPECT_EQ(r.ReadHelpByte(), c.next) << c.bytes;
  }
}

TEST(HelpReader, ReadsAcrossBlocksAndSeeksAfresh) {
  // The dots leave two bytes free in the first block: "ab" fills them and "cdef" starts the second
  // block, at offset kHelpBlockSize exactly.
  std::string bytes(kHelpBlockSize - 2, '.');
  bytes += "abcdef\r\n";
  HelpReader r = ReaderOn(bytes);
  for (size_t i = 0; i < kHelpBlockSize - 2; ++i) r.ReadHelpByte();
  EXPECT_EQ(r.ReadHelpLine(), "abcdef") << "a line over the block boundary";
  EXPECT_EQ(r.Position(), bytes.size());
  r.ReadHelpByte();
  EXPECT_TRUE(r.AtEnd());
  // The seek clears the end reached above. The later one to 1 goes back to the first block, whose
  // bytes must be found again.
  r.Seek(kHelpBlockSize);
  EXPECT_FALSE(r.AtEnd());
  EXPECT_EQ(r.ReadHelpLine(), "cdef");
  r.Seek(1);
  EXPECT_EQ(r.ReadHelpByte(), '.');
  EXPECT_EQ(r.Position(), 2u);
}

// ---- The index ----

struct Entry {
  int topic;
  std::string language;
  int lineCount;
  // gtest needs the comparison for whole vectors of entries, and the stream operator to print a
  // mismatch readably.
  friend bool operator==(const Entry&, const Entry&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Entry& e) {
    return os << "{" << e.topic << "," << e.language << "," << e.lineCount << "}";
  }
};

std::vector<Entry> IndexOf(const std::string& bytes) {
  HelpState help;
  // ScanHelpFile reads from the state's own reader, so it must be in place before the scan.
  help.file = ReaderOn(bytes);
  ScanHelpFile(help);
  std::vector<Entry> out;
  // Exactly two bytes of the tag are copied, a zero byte included, which the short tag case relies
  // on.
  for (const HelpTopic& t : help.index)
    out.push_back({t.topic, std::string(t.language.data(), 2), t.lineCount});
  return out;
}

std::string Lines(int count, std::string_view last = "end|") {
  std::string s;
  for (int i = 1; i < count; ++i) s += "line " + std::to_string(i) + "\r\n";
  return s + std::string(last) + "\r\n";
}

TEST(HelpIndex, ScansTopicsInFileOrder) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<Entry> index;
  };
  const std::string t1 = HelpTopicText(1, "DK", "Hovedmenu", {"a", "b", "c"});
  const std::string t1uk = HelpTopicText(1, "UK", "Main menu", {"a", "b"});
  // A topic enters the index only when its bar line is found, so a cut-off one leaves no entry and
  // does no harm to those before it. Values too large for their field stop at the limit: topic
  // 65541 becomes 65535, not 5, and 300 lines count as 255. A tag of one letter is filled up with
  // a zero byte.
  const Case cases[] = {
      {"two languages", t1 + t1uk, {{1, "DK", 3}, {1, "UK", 2}}},
      {"text before and between topics",
       "intro\r\n" + t1 + "between\r\n\r\n" + t1uk,
       {{1, "DK", 3}, {1, "UK", 2}}},
      {"blank before the number", HelpHeader(" 7", "DK") + "T\r\nx|\r\n", {{7, "DK", 1}}},
      {"bytes between number and marker", "^9 junk \xAFUK\r\nT\r\nx|\r\n", {{9, "UK", 1}}},
      {"only the tag's first two characters", HelpHeader("3", "UKxx") + "T\r\nx|\r\n", {{3, "UK", 1}}},
      {"one-line topic", HelpTopicText(4, "UK", "T", {"only"}), {{4, "UK", 1}}},
      {"duplicates are all indexed", t1 + t1, {{1, "DK", 3}, {1, "DK", 3}}},
      {"cut-off last topic", t1 + HelpHeader("2", "DK") + "T\r\nno bar\r\n", {{1, "DK", 3}}},
      {"cut off in its header", t1 + "^2", {{1, "DK", 3}}},
      {"cut off before the marker", t1 + "^2 DK\r\n", {{1, "DK", 3}}},
      {"no bar anywhere", HelpHeader("1", "DK") + "T\r\n" + Lines(5, "x"), {}},
      {"last line at the very end without CR LF", HelpHeader("5", "DK") + "T\r\nx\r\ny|", {{5, "DK", 2}}},
      {"empty file", "", {}},
      {"number over 16 bits", HelpHeader("65541", "UK") + "T\r\nx|\r\n", {{65535, "UK", 1}}},
      {"more lines than a byte holds", HelpHeader("6", "UK") + "T\r\n" + Lines(300), {{6, "UK", 255}}},
      {"bar line over 255 bytes",
       HelpHeader("8", "UK") + "T\r\n" + std::string(400, 'z') + "|\r\n",
       {{8, "UK", 1}}},
      {"short tag", HelpHeader("2", "D") + "T\r\nx|\r\n", {{2, std::string("D\0", 2), 1}}},
  };
  for (const Case& c : cases) EXPECT_EQ(IndexOf(c.bytes), c.index) << c.what;
}

TEST(HelpIndex, JunkNeverHangsOrCrashes) {
  // The fixed seed gives the same 200 files in each run, so a failure can be repeated.
  std::mt19937 random(865);
  for (int round = 0; round < 200; ++round) {
    std::string bytes(random() % 3000, '\0');
    for (char& b : bytes) {
      // Mostly the bytes that matter to the scanner.
      static constexpr char kBytes[] = {'^', '\xAF', '|', '\r', '\n', '7', 'D', 'K', 'U', ' '};
      // Two bytes in three come from the table, so that headers and bars turn up often. The table
      // is a list of single characters without a closing zero, so sizeof is the number of its
      // entries.
      b = random() % 3 ? kBytes[random() % sizeof kBytes] : static_cast<char>(random());
    }
    HelpState help;
    help.file = ReaderOn(bytes);
    ScanHelpFile(help);
    for (const HelpTopic& t : help.index) {
      // The bar line itself counts, so an indexed topic has at least one line.
      EXPECT_GE(t.lineCount, 1);
      EXPECT_LE(t.offset, bytes.size());
    }
    // Runs of the table's digit soon pass 16 bits, as 77777 does, and are then indexed as 65535.
    for (int topic : {1, 7, 65535}) {
      const FoundHelpTopic found = FindHelpTopic(help, topic, "DK");
      EXPECT_LE(found.title.size(), kMaxHelpLine);
      for (int i = 0; i < found.lineCount; ++i) EXPECT_LE(help.file.ReadHelpLine().size(), kMaxHelpLine);
    }
  }
}

// ---- Finding a topic ----

TEST(FindHelpTopic, ReadsTheTitleAndStandsAtTheFirstLine) {
  HelpFixtureFolder folder;
  const std::string filler(kHelpBlockSize + 100, '.');  // the topics lie past the first block
  // The filler has no line end, so the first header starts in the middle of a line and must be
  // found there too.
  const std::string path =
      folder.Write(filler + HelpTopicText(5, "DK", "Andengradsligning", {"Løser", "x|y"}) +
                   HelpTopicText(5, "UK", "Quadratic equation", {"Solves", "more"}) +
                   HelpTopicText(5, "UK", "Second copy", {"ignored"}));
  HelpState help;
  BuildHelpIndex(help, path);
  ASSERT_EQ(help.index.size(), 3u);

  FoundHelpTopic uk = FindHelpTopic(help, 5, "UK");
  EXPECT_EQ(uk.title, "Quadratic equation") << "the first entry of a duplicate wins";
  EXPECT_EQ(uk.lineCount, 2);
  // The title has already been read by the look-up; the next line is the first of the text.
  EXPECT_EQ(help.file.ReadHelpLine(), "Solves");
  EXPECT_EQ(help.file.ReadHelpLine(), "more|");

  // The file stays open: another look-up later in the run reads afresh.
  FoundHelpTopic dk = FindHelpTopic(help, 5, "DK");
  // The Danish topic lies before the English one just read, so this look-up has to go back in the
  // file.
  EXPECT_EQ(dk.title, "Andengradsligning");
  EXPECT_EQ(help.file.ReadHelpLine(), Utf8ToCp865("Løser"));
}

TEST(FindHelpTopic, MissingTopicLanguageOrFileGivesZeroLines) {
  HelpFixtureFolder folder;
  HelpState help;
  BuildHelpIndex(help, folder.Write(HelpTopicText(1, "UK", "Main menu", {"text"})));
  EXPECT_EQ(FindHelpTopic(help, 1, "UK").lineCount, 1);
  EXPECT_EQ(FindHelpTopic(help, 1, "DK").lineCount, 0) << "only UK tags: nothing for Danish";
  EXPECT_EQ(FindHelpTopic(help, 2, "UK").lineCount, 0);
  EXPECT_EQ(FindHelpTopic(help, 2, "UK").title, "");

  HelpState none;
  BuildHelpIndex(none, (folder.path() / "absent.hlp").string());
  EXPECT_FALSE(none.file.IsOpen());
  EXPECT_TRUE(none.index.empty());
  EXPECT_EQ(FindHelpTopic(none, 1, "UK").lineCount, 0);

  // A failed read has to count as the end of the file, so that the scan stops with an empty index.
  HelpState directory;  // opens on Linux but cannot be read
  BuildHelpIndex(directory, folder.path().string());
  EXPECT_TRUE(directory.index.empty());
  EXPECT_EQ(FindHelpTopic(directory, 1, "UK").lineCount, 0);
}

// ---- Where the file is ----

TEST(FindHelpFile, CurrentFolderThenBesideTheProgramThenShare) {
  HelpFixtureFolder folder;
  const auto cwd = folder.path() / "cwd";
  const auto bin = folder.path() / "prefix" / "bin";
  std::filesystem::create_directories(cwd);
  std::filesystem::create_directories(bin);
  // With no file in any of the places the result is an empty path. From here on files are added
  // from the last place searched to the first, so each new one must win over those already there.
  EXPECT_EQ(FindHelpFile(cwd, bin), std::filesystem::path());

  const auto share = folder.Write("s", "prefix/share/zyrak/ZYRAK.HLP");
  // Paths compare part by part, so the ".." must be there as written; the next check shows that it
  // leads to the same file on disk.
  EXPECT_EQ(FindHelpFile(cwd, bin), bin / ".." / "share" / "zyrak" / "ZYRAK.HLP");
  EXPECT_TRUE(std::filesystem::equivalent(FindHelpFile(cwd, bin), share));

  folder.Write("b", "prefix/bin/ZYRAK.HLP");
  EXPECT_EQ(FindHelpFile(cwd, bin), bin / "ZYRAK.HLP");

  std::filesystem::create_directories(cwd / "ZYRAK.HLP");  // a folder of that name does not count
  EXPECT_EQ(FindHelpFile(cwd, bin), bin / "ZYRAK.HLP");
  // The folder must go before a file of the same name can be written below.
  std::filesystem::remove(cwd / "ZYRAK.HLP");

  folder.Write("c", "cwd/ZYRAK.HLP");
  EXPECT_EQ(FindHelpFile(cwd, bin), cwd / "ZYRAK.HLP");
  // An empty program folder is allowed and does not stop the search in the current one.
  EXPECT_EQ(FindHelpFile(cwd, {}), cwd / "ZYRAK.HLP");
}

}  // namespace
}  // namespace zyrak
