// The kept file on a real folder: the lock against a second opener, whole
// replacements that carry the lock with them, and failures that leave the
// file as it was.
#include "platform/kept_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zyrak {
namespace {

namespace fs = std::filesystem;

// In bytes. A file of exactly this size opens; one byte more is TooLarge.
constexpr size_t kLimit = 1000;

class KeptFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name give tests running at the same time folders of their own.
    folder_ = fs::temp_directory_path() / ("zyrak-kept-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // A test may have taken write permission from the folder, and without it remove_all could not
    // delete what is inside.
    fs::permissions(folder_, fs::perms::owner_all);
    fs::remove_all(folder_);
  }

  std::string Path(const std::string& name = "m.txt") const { return (folder_ / name).string(); }
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static OpenedFile Open(const std::string& path) {
    auto opened = OpenKeptFile(path, kLimit);
    if (auto* failure = std::get_if<OpenFailure>(&opened)) {
      // ADD_FAILURE marks the test as failed but does not stop it, so the caller goes on with an
      // empty OpenedFile.
      ADD_FAILURE() << path << ": failure " << static_cast<int>(failure->kind) << ", "
                    << std::strerror(failure->error);
      return {};
    }
    return std::move(std::get<OpenedFile>(opened));
  }
  // Probes by opening the file. A probe that succeeds lets go again on return, so it leaves no
  // lock, but a missing file is made by it, as by other opens. Failures other than InUse count as
  // false.
  static bool InUse(const std::string& path) {
    auto opened = OpenKeptFile(path, kLimit);
    const auto* failure = std::get_if<OpenFailure>(&opened);
    return failure && failure->kind == OpenFailure::Kind::InUse;
  }

  // Written at the file's own name.
  static bool Wrote(const std::variant<Written, WriteFailure>& result) {
    const auto* written = std::get_if<Written>(&result);
    return written && written->movedTo.empty();
  }
  // Gives nullopt for a write that went through, so a comparison with a kind fails then too.
  static std::optional<WriteFailure::Kind> FailureKind(const std::variant<Written, WriteFailure>& result) {
    const auto* failure = std::get_if<WriteFailure>(&result);
    return failure ? std::optional(failure->kind) : std::nullopt;
  }

  fs::path folder_;
};

TEST_F(KeptFileTest, AMissingFileIsMadeEmptyAndLocked) {
  OpenedFile first = Open(Path());
  EXPECT_EQ(first.contents, "");
  EXPECT_TRUE(fs::exists(Path()));
  EXPECT_TRUE(InUse(Path()));
  first.file.reset();
  EXPECT_FALSE(InUse(Path()));
}

TEST_F(KeptFileTest, ReplaceWritesWholeAndTheLockGoesWithTheNewFile) {
  std::ofstream(Path()) << "old";
  ::chmod(Path().c_str(), 0640);
  OpenedFile kept = Open(Path());
  EXPECT_EQ(kept.contents, "old");
  // Longer than the old text, then empty, then longer again: neither a tail of earlier contents
  // nor a skipped empty write would pass. The lock is tried after each one, since a replacement
  // could lose it.
  for (const std::string_view text : {"first\n", "", "third, longer than the others\n"}) {
    EXPECT_TRUE(Wrote(kept.file->Replace(text)));
    EXPECT_EQ(Contents(Path()), text);
    EXPECT_TRUE(InUse(Path()));
  }
  EXPECT_FALSE(fs::exists(Path() + ".tmp"));
  // The mode 0640 set above must carry over to the replacement.
  EXPECT_EQ(fs::status(Path()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  kept.file.reset();
  EXPECT_EQ(Open(Path()).contents, "third, longer than the others\n");
}

TEST_F(KeptFileTest, AFailedWriteLeavesTheFileAsItWas) {
  std::ofstream(Path()) << "kept";
  OpenedFile kept = Open(Path());
  fs::create_directory(Path() + ".tmp");  // the file beside it cannot be made
  EXPECT_FALSE(Wrote(kept.file->Replace("lost")));
  EXPECT_EQ(Contents(Path()), "kept");
  fs::remove(Path() + ".tmp");
  EXPECT_TRUE(Wrote(kept.file->Replace("next")));  // the next one tries again
  EXPECT_EQ(Contents(Path()), "next");
}

TEST_F(KeptFileTest, AReadOnlyFolderRefusesWritesButNotTheStart) {
  std::ofstream(Path()) << "A 1 1\n1\n";
  // Read and search permission remain, so a file inside can still be opened, but none can be made
  // or renamed there.
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  if (::access(folder_.c_str(), W_OK) == 0) GTEST_SKIP() << "the folder stays writable for this user (root)";
  OpenedFile kept = Open(Path());
  EXPECT_EQ(kept.contents, "A 1 1\n1\n");
  EXPECT_EQ(FailureKind(kept.file->Replace("x")), WriteFailure::Kind::ReadOnly);
  EXPECT_EQ(Contents(Path()), "A 1 1\n1\n");
  // A file that is not there yet opens too, and every write fails the same way.
  OpenedFile missing = Open(Path("new.txt"));
  // The file cannot be made here, yet the open succeeds with empty contents; the failure comes
  // with the write.
  EXPECT_EQ(missing.contents, "");
  EXPECT_FALSE(Wrote(missing.file->Replace("x")));
}

TEST_F(KeptFileTest, ALinkStaysALinkToTheReplacedFile) {
  std::ofstream(Path("target.txt")) << "via the link";
  fs::create_symlink(Path("target.txt"), Path("link.txt"));
  OpenedFile kept = Open(Path("link.txt"));
  EXPECT_EQ(kept.contents, "via the link");
  // The lock covers the target, so a program that opens the target by its own name is kept out
  // too.
  EXPECT_TRUE(InUse(Path("target.txt")));
  EXPECT_TRUE(Wrote(kept.file->Replace("new")));
  // Renaming a new file onto the link's own name would have turned the link into a plain file.
  EXPECT_TRUE(fs::is_symlink(Path("link.txt")));
  EXPECT_EQ(Contents(Path("target.txt")), "new");
}

TEST_F(KeptFileTest, TheLockKeepsItsNameWhateverHappensToTheFile) {
  std::ofstream(Path()) << "teacher";
  OpenedFile kept = Open(Path());
  EXPECT_TRUE(fs::exists(LockName(Path())));
  // Deleted: no second program gets in, and the next write makes it anew.
  fs::remove(Path());
  // The lock does not hang on the file itself, so removing the file does not release it.
  EXPECT_TRUE(InUse(Path()));
  EXPECT_TRUE(Wrote(kept.file->Replace("mine 1")));
  EXPECT_EQ(Contents(Path()), "mine 1");

  // Replaced by an editor's rename: not written over; the contents go to a
  // new file beside it, which the next writes replace.
  std::ofstream(Path("edited")) << "the editor's";
  fs::rename(Path("edited"), Path());
  EXPECT_TRUE(InUse(Path()));
  auto result = kept.file->Replace("mine 2");
  ASSERT_TRUE(std::holds_alternative<Written>(result));
  // A number is added to the name, and the new file is locked as well.
  EXPECT_EQ(std::get<Written>(result).movedTo, Path("m.txt.1"));
  EXPECT_EQ(Contents(Path()), "the editor's");
  EXPECT_EQ(Contents(Path("m.txt.1")), "mine 2");
  EXPECT_TRUE(InUse(Path("m.txt.1")));
  // Wrote needs an empty movedTo: the move is told once, and m.txt.1 then counts as the file's own
  // name.
  EXPECT_TRUE(Wrote(kept.file->Replace("mine 3")));
  EXPECT_EQ(Contents(Path("m.txt.1")), "mine 3");

  // Changed in place (same file, new size and time), with m.txt.2 taken by
  // someone else: never written over either.
  std::ofstream(Path("m.txt.1"), std::ios::app) << " and more";
  std::ofstream(Path("m.txt.2")) << "someone's";
  result = kept.file->Replace("mine 4");
  ASSERT_TRUE(std::holds_alternative<Written>(result));
  // The number goes on the original name, not on m.txt.1: 1 is the changed file and 2 is taken, so
  // 3 is next.
  EXPECT_EQ(std::get<Written>(result).movedTo, Path("m.txt.3"));
  EXPECT_EQ(Contents(Path("m.txt.1")), "mine 3 and more");
  EXPECT_EQ(Contents(Path("m.txt.2")), "someone's");
  EXPECT_EQ(Contents(Path("m.txt.3")), "mine 4");

  kept.file.reset();
  for (const char* name : {"m.txt", "m.txt.1", "m.txt.3"}) {
    EXPECT_FALSE(fs::exists(LockName(Path(name)))) << name;
    EXPECT_FALSE(InUse(Path(name))) << name;
  }
}

TEST_F(KeptFileTest, ALockLeftByAKilledProgramIsTakenOver) {
  std::ofstream(Path()) << "A 1 1\n1\n";
  // A lock file that no program holds: its presence alone must not count as in use.
  std::ofstream(LockName(Path())) << "12345\n";
  OpenedFile kept = Open(Path());
  EXPECT_EQ(kept.contents, "A 1 1\n1\n");
  EXPECT_TRUE(InUse(Path()));
  EXPECT_EQ(Contents(LockName(Path())), std::to_string(::getpid()) + "\n");
  kept.file.reset();
  EXPECT_FALSE(fs::exists(LockName(Path())));
}

TEST_F(KeptFileTest, AFileOverTheLimitIsRefusedUnread) {
  std::ofstream(Path()) << std::string(kLimit, '#');
  // The OpenedFile is a temporary, gone at the end of this statement; were it still open, the next
  // open would fail with InUse instead of TooLarge.
  EXPECT_EQ(Open(Path()).contents.size(), kLimit);
  std::ofstream(Path(), std::ios::app) << "#";
  auto opened = OpenKeptFile(Path(), kLimit);
  ASSERT_TRUE(std::holds_alternative<OpenFailure>(opened));
  EXPECT_EQ(std::get<OpenFailure>(opened).kind, OpenFailure::Kind::TooLarge);
  // At 2^40 bytes the file could not reasonably be read into memory first, so the refusal has to
  // come from its size.
  fs::resize_file(Path(), uintmax_t{1} << 40);  // sparse: a terabyte of nothing
  opened = OpenKeptFile(Path(), kLimit);
  ASSERT_TRUE(std::holds_alternative<OpenFailure>(opened));
  EXPECT_EQ(std::get<OpenFailure>(opened).kind, OpenFailure::Kind::TooLarge);
  EXPECT_FALSE(fs::exists(LockName(Path())));
}

TEST_F(KeptFileTest, AReadOnlyFileStaysAsItIsAndTakesNoLock) {
  std::ofstream(Path()) << "A 1 1\n1\n";
  ::chmod(Path().c_str(), 0444);
  OpenedFile kept = Open(Path());
  EXPECT_EQ(kept.contents, "A 1 1\n1\n");
  // The folder is writable here, so replacing the file by a rename could succeed; the refusal has
  // to come from the file's own mode, and it has its own kind.
  EXPECT_EQ(FailureKind(kept.file->Replace("x")), WriteFailure::Kind::ReadOnlyFile);
  EXPECT_EQ(Contents(Path()), "A 1 1\n1\n");
  EXPECT_EQ(fs::status(Path()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(fs::exists(LockName(Path())));
  EXPECT_FALSE(InUse(Path())) << "many may read a file that nobody writes";
}

TEST_F(KeptFileTest, WhatIsNotAFileIsRefused) {
  auto opened = OpenKeptFile(folder_.string(), kLimit);
  ASSERT_TRUE(std::holds_alternative<OpenFailure>(opened));
  EXPECT_EQ(std::get<OpenFailure>(opened).kind, OpenFailure::Kind::NotAFile);
  // Unlike a new file in a read-only folder, a file whose parent folder is missing is refused at
  // the open.
  opened = OpenKeptFile(Path("no/such/folder.txt"), kLimit);
  ASSERT_TRUE(std::holds_alternative<OpenFailure>(opened));
  EXPECT_EQ(std::get<OpenFailure>(opened).kind, OpenFailure::Kind::CannotCreate);
  EXPECT_EQ(std::get<OpenFailure>(opened).error, ENOENT);
}

}  // namespace
}  // namespace zyrak
