// The kept file on a real folder: the lock against a second opener, whole
// replacements that carry the lock with them, and failures that leave the
// file as it was.
#include "platform/kept_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zyrak {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder, named after the process id and the test, so that parallel runs
// do not meet. The helpers open kept files in it and probe their locks.
class KeptFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("zyrak-kept-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // The read-only test takes write permission from the folder, and without it the entries inside
    // could not be deleted.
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
  // A refused open is recorded as a test failure with its reason, but does not end the test.
  static OpenedFile Open(const std::string& path) {
    auto opened = OpenKeptFile(path);
    if (auto* failure = std::get_if<OpenFailure>(&opened)) {
      ADD_FAILURE() << path << ": " << failure->reason;
      return {};
    }
    return std::move(std::get<OpenedFile>(opened));
  }
  // Probes the lock by opening the file a second time; a successful probe gives its own lock up on
  // return. Both openers are in one process, so the lock has to work there too. Any failure other
  // than InUse counts as not in use.
  static bool InUse(const std::string& path) {
    auto opened = OpenKeptFile(path);
    const auto* failure = std::get_if<OpenFailure>(&opened);
    return failure && failure->kind == OpenFailure::Kind::InUse;
  }

  fs::path folder_;
};

TEST_F(KeptFileTest, AMissingFileIsMadeEmptyAndLocked) {
  OpenedFile first = Open(Path());
  EXPECT_EQ(first.contents, "");
  EXPECT_TRUE(fs::exists(Path()));
  EXPECT_TRUE(InUse(Path()));
  // The lock lives as long as the file object, so destroying it frees the path for the next
  // opener.
  first.file.reset();
  EXPECT_FALSE(InUse(Path()));
}

TEST_F(KeptFileTest, ReplaceWritesWholeAndTheLockGoesWithTheNewFile) {
  std::ofstream(Path()) << "old";
  ::chmod(Path().c_str(), 0640);
  OpenedFile kept = Open(Path());
  EXPECT_EQ(kept.contents, "old");
  // The texts go from 6 bytes to none to a longer one, so a tail left over from earlier contents
  // would show. The lock is probed after each, since a lock left on the replaced file would no
  // longer guard the path.
  for (const std::string_view text : {"first\n", "", "third, longer than the others\n"}) {
    EXPECT_FALSE(kept.file->Replace(text).has_value());
    EXPECT_EQ(Contents(Path()), text);
    EXPECT_TRUE(InUse(Path()));
  }
  EXPECT_FALSE(fs::exists(Path() + ".tmp"));
  // The replacement takes over the old file's mode: 0640 is read and write for the owner and read
  // for the group.
  EXPECT_EQ(fs::status(Path()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  kept.file.reset();
  EXPECT_EQ(Open(Path()).contents, "third, longer than the others\n");
}

TEST_F(KeptFileTest, AFailedWriteLeavesTheFileAsItWas) {
  std::ofstream(Path()) << "kept";
  OpenedFile kept = Open(Path());
  fs::create_directory(Path() + ".tmp");  // the file beside it cannot be made
  const std::optional<WriteFailure> failure = kept.file->Replace("lost");
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(Contents(Path()), "kept");
  fs::remove(Path() + ".tmp");
  EXPECT_FALSE(kept.file->Replace("next").has_value());  // the next one tries again
  EXPECT_EQ(Contents(Path()), "next");
}

TEST_F(KeptFileTest, AReadOnlyFolderRefusesWritesButNotTheStart) {
  std::ofstream(Path()) << "A 1 1\n1\n";
  // Execute permission stays, because without it the files inside could not be reached even for
  // reading.
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  if (::access(folder_.c_str(), W_OK) == 0) GTEST_SKIP() << "the folder stays writable for this user (root)";
  OpenedFile kept = Open(Path());
  EXPECT_EQ(kept.contents, "A 1 1\n1\n");
  const std::optional<WriteFailure> failure = kept.file->Replace("x");
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->kind, WriteFailure::Kind::ReadOnly);
  EXPECT_EQ(Contents(Path()), "A 1 1\n1\n");
  // A file that is not there yet opens too, and every write fails the same way.
  OpenedFile missing = Open(Path("new.txt"));
  EXPECT_EQ(missing.contents, "");
  ASSERT_TRUE(missing.file->Replace("x").has_value());
}

TEST_F(KeptFileTest, ALinkStaysALinkToTheReplacedFile) {
  std::ofstream(Path("target.txt")) << "via the link";
  fs::create_symlink(Path("target.txt"), Path("link.txt"));
  OpenedFile kept = Open(Path("link.txt"));
  EXPECT_EQ(kept.contents, "via the link");
  // The lock is on the file the link leads to, so openers by either name exclude each other.
  EXPECT_TRUE(InUse(Path("target.txt")));
  EXPECT_FALSE(kept.file->Replace("new").has_value());
  // Renaming a new file onto the link's own path would put a regular file in its place and leave
  // the target with its old text.
  EXPECT_TRUE(fs::is_symlink(Path("link.txt")));
  EXPECT_EQ(Contents(Path("target.txt")), "new");
}

TEST_F(KeptFileTest, WhatIsNotAFileIsRefused) {
  auto opened = OpenKeptFile(folder_.string());
  ASSERT_TRUE(std::holds_alternative<OpenFailure>(opened));
  EXPECT_EQ(std::get<OpenFailure>(opened).reason, "not a regular file");
  // Only the file itself is made when missing; absent parent folders are not, so the open fails.
  opened = OpenKeptFile(Path("no/such/folder.txt"));
  ASSERT_TRUE(std::holds_alternative<OpenFailure>(opened));
  EXPECT_EQ(std::get<OpenFailure>(opened).reason, "cannot create: No such file or directory");
}

}  // namespace
}  // namespace zyrak
