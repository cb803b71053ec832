// The store bound to a file: read at the start, written after every change
// and not before, and a failed write said on the screen in both languages.
#include "linalg/store_file.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <utility>

#include "linalg_screens.h"

namespace zyrak {
namespace {

using test::MenuItem;
using test::ScreenTest;
using test::StoreOf;

// A file that keeps what is written to it, after the failures queued.
struct FakeFile : KeptFile {
  // Shared by the test and the file it hands to the program: the program owns the FakeFile, while
  // the test keeps the log to queue failures and read what was written.
  struct Log {
    std::mutex lock;
    std::vector<std::string> written;
    std::deque<WriteFailure> failures;
    std::string movedTo;       // what each write says
    bool outOfMemory = false;  // the next write runs out of memory
    std::vector<std::string> all() {
      std::lock_guard hold(lock);
      return written;
    }
  };
  explicit FakeFile(std::shared_ptr<Log> log) : log_(std::move(log)) {}
  std::variant<Written, WriteFailure> Replace(std::string_view contents) override {
    std::lock_guard hold(log_->lock);
    // The flag is cleared before the throw, so one write runs out of memory and the next goes
    // through. The exception leaves Replace in place of a WriteFailure, and nothing is logged.
    if (std::exchange(log_->outOfMemory, false)) throw std::bad_alloc();
    // Each failure is used up by one write, oldest first, and the contents of that write are not
    // logged: `written` holds the successful writes alone.
    if (!log_->failures.empty()) {
      const WriteFailure failure = log_->failures.front();
      log_->failures.pop_front();
      return failure;
    }
    log_->written.emplace_back(contents);
    return Written{.movedTo = log_->movedTo};
  }
  std::shared_ptr<Log> log_;
};

// The linear-algebra menu over the store read from `text`.
std::function<void(Program&)> MenuOnFile(std::string text, std::shared_ptr<FakeFile::Log> log) {
  return [text = std::move(text), log](Program& p) {
    // The file and the document are in place before ConnectStoreFile ties them to the store.
    // std::get throws if the text was refused, so a test must pass text that parses; empty text
    // does.
    StoreFile& link = p.State<StoreFile>();
    link.file = std::make_unique<FakeFile>(log);
    link.document = std::get<MatrixDocument>(ReadMatrixFile(text));
    ConnectStoreFile(p);
    RunLinearAlgebraMenu(p);
  };
}

TEST(StoreFile, StartsWithTheFileAndWritesEachChangeOnceComplete) {
  auto log = std::make_shared<FakeFile::Log>();
  ScreenTest t(MenuOnFile("# mine\nA 1 2\n1 2\n", log));
  t.keys(MenuItem(2));  // "See matrixes"
  EXPECT_EQ(t.text(36, 1, 8), "Matrix A");
  EXPECT_EQ(t.text(1, 2, 18), "    1.00     2.00 ");

  t.keys("<esc>");
  t.keys(MenuItem(1) + "b1<enter>2<enter>5<enter>");
  EXPECT_TRUE(log->all().empty()) << "nothing before the matrix is complete";
  t.keys("-0,5<enter>");
  // Each write is the whole file: the comment and A stay as read, B follows after a blank line,
  // and the typed -0,5 is written with a point.
  EXPECT_EQ(log->all(), std::vector<std::string>{"# mine\nA 1 2\n1 2\n\nB 1 2\n5 -0.5\n"});

  // A + A saved over B: the file has the new B in its place.
  t.keys("s");
  t.keys(MenuItem(3) + MenuItem(1) + "aaxybo");
  ASSERT_EQ(log->all().size(), 2u);
  // A holds 1 2, so the sum is 2 4. It replaces B's 5 -0.5 instead of being added after it.
  EXPECT_EQ(log->all()[1], "# mine\nA 1 2\n1 2\n\nB 1 2\n2 4\n");
  // No answer to the save question writes nothing.
  t.keys("haaxn");
  EXPECT_EQ(log->all().size(), 2u);
}

TEST(StoreFile, AFailedWriteSaysWhyAndTheNextChangeTriesAgain) {
  struct Case {
    Language language;
    WriteFailure::Kind kind;
    std::string_view message;
    // The key typed after a matrix to go on to another one; it differs by language, h in English
    // and b in Danish.
    std::string stay;
  };
  const Case cases[] = {
      {Language::English, WriteFailure::Kind::DiskFull,
       "The matrix file could not be written: the disk is full.", "h"},
      {Language::English, WriteFailure::Kind::ReadOnly,
       "The matrix file could not be written: its folder is read-only.", "h"},
      {Language::Danish, WriteFailure::Kind::DiskFull, "Matrixfilen kunne ikke skrives: disken er fuld.",
       "b"},
      {Language::Danish, WriteFailure::Kind::ReadOnly,
       "Matrixfilen kunne ikke skrives: mappen er skrivebeskyttet.", "b"},
      {Language::Danish, WriteFailure::Kind::Other, "Matrixfilen kunne ikke skrives.", "b"},
      {Language::English, WriteFailure::Kind::ReadOnlyFile,
       "The matrix file could not be written: the file is read-only.", "h"},
      {Language::Danish, WriteFailure::Kind::ReadOnlyFile,
       "Matrixfilen kunne ikke skrives: filen er skrivebeskyttet.", "b"},
      {Language::English, WriteFailure::Kind::NoMemory,
       "The matrix file could not be written: not enough memory.", "h"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    auto log = std::make_shared<FakeFile::Log>();
    // One failure is queued, so the write of C fails and the later one, after D, succeeds.
    log->failures.push_back({c.kind, 28});
    ScreenTest t(MenuOnFile("", log), c.language);
    t.keys(MenuItem(1) + "c1<enter>1<enter>3<enter>");
    ASSERT_EQ(t.delays().size(), 1u);
    EXPECT_EQ(t.delays()[0].milliseconds, 2000);
    const TextScreen shown = t.screenDuringDelay(0);
    const int cells = test::Cells(c.message);
    // Centres the message on the 80-column row. The English disk-full one takes 55 cells: 40 - 55
    // / 2 = 13, so it fills columns 13 to 67. Columns count from 1 and string positions from 0,
    // hence column - 1 below.
    const int column = 40 - cells / 2;
    EXPECT_EQ(test::RowOf(shown, 20).substr(column - 1, c.message.size()), c.message);
    // The attribute's low four bits are the text colour and bits 4 to 6 the background; bit 7 is
    // left out.
    EXPECT_EQ(shown.at(column, 20).attr & 0x0F, LightRed);
    EXPECT_EQ((shown.at(column, 20).attr >> 4) & 0x07, Blue);
    EXPECT_FALSE(shown.cursorVisible);
    EXPECT_EQ(t.row(20), std::string(80, ' '));
    EXPECT_TRUE(StoreOf(t).occupied(3)) << "kept in memory";
    EXPECT_TRUE(log->all().empty());

    t.keys(c.stay);
    t.keys("d1<enter>1<enter>4<enter>");
    EXPECT_EQ(t.delays().size(), 1u);
    ASSERT_EQ(log->all().size(), 1u);
    // C must be in this write too: its own write failed, and writing D alone would leave it out of
    // the file.
    EXPECT_NE(log->all()[0].find("\nC 1 1\n3\n\nD 1 1\n4\n"), std::string::npos) << log->all()[0];
  }
}

TEST(StoreFile, RunningOutOfMemoryInAWriteIsAMessage) {
  auto log = std::make_shared<FakeFile::Log>();
  log->outOfMemory = true;
  ScreenTest t(MenuOnFile("", log));
  t.keys(MenuItem(1) + "c1<enter>1<enter>3<enter>");
  ASSERT_EQ(t.delays().size(), 1u);
  EXPECT_NE(test::RowOf(t.screenDuringDelay(0), 20)
                .find("The matrix file could not be written: not enough memory."),
            std::string::npos);
  t.keys("hd1<enter>1<enter>4<enter>");
  ASSERT_EQ(log->all().size(), 1u) << "the next change writes everything";
  EXPECT_NE(log->all()[0].find("\nC 1 1\n3\n\nD 1 1\n4\n"), std::string::npos);
}

TEST(StoreFile, AWriteToANewFileBesideSaysWhere) {
  for (const Language language : {Language::English, Language::Danish}) {
    auto log = std::make_shared<FakeFile::Log>();
    // A full path here, but the message shows just its last part.
    log->movedTo = "/home/pupil/exercise.txt.1";
    ScreenTest t(MenuOnFile("", log), language);
    t.keys(MenuItem(1) + "c1<enter>1<enter>3<enter>");
    ASSERT_EQ(t.delays().size(), 1u);
    const std::string_view message =
        language == Language::English
            ? "Another program changed the matrix file: saved to exercise.txt.1 instead."
            : "Et andet program har ændret matrixfilen: gemt i exercise.txt.1 i stedet.";
    // Cells and bytes differ in the Danish message, where æ is two bytes in UTF-8: the centring
    // goes by cells, the comparison by size().
    const int column = 40 - test::Cells(message) / 2;
    EXPECT_EQ(test::RowOf(t.screenDuringDelay(0), 20).substr(column - 1, message.size()), message);
    ASSERT_EQ(log->all().size(), 1u);
  }
}

}  // namespace
}  // namespace zyrak
