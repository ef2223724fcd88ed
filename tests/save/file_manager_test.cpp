/*
 * Runs FileManager's static calls on real files in a temporary folder and checks what ends up on
 * disk, what is logged and what is thrown. The fixture hooks into the shared fake storage, so a
 * failure that runs the storage check raises m_checks, and tests use that count to tell a
 * tolerated absence from a reported failure. Error texts are compared by their beginning, because
 * the tail comes from the system. Expected contents are mostly read back through TempFolder rather
 * than FileManager, so a fault in writing cannot be hidden by a matching one in reading.
 */
#include "save/file_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "save/exception_manager.h"
#include "save/file_error.h"
#include "support/log_capture.h"
#include "temp_folder.h"
#include "support/fake_storage.h"

namespace {

namespace fs = std::filesystem;
using save_test::TempFolder;

// Counts the storage checks that failures run.
class FileManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::FakeStorage& services = testing_support::FakeStorage::Get();
    // The hook captures this fixture, and FakeStorage is reached through a shared Get(), so it
    // must be gone before the fixture is destroyed; TearDown resets it for that reason.
    services.isYesDialogOpen = [this] {
      ++m_checks;
      return true;  // nothing further: only the count matters here
    };
    // A fixed amount of free space makes the disk-full message predictable: it turns up there as
    // "1024b".
    services.getPathMemory = [](const std::string&, const std::string&) { return std::int64_t{1024}; };
  }
  void TearDown() override { testing_support::FakeStorage::Reset(); }

  // GoogleTest builds a new fixture for each test, so the count starts at zero without a reset.
  int m_checks = 0;
  TempFolder m_dir;
};

TEST_F(FileManagerTest, MissingSourcesAreNotFailures) {
  EXPECT_EQ(FileManager::ReadAllText(m_dir / "missing.txt"), "");
  EXPECT_FALSE(FileManager::ReadAllBytes(m_dir / "missing.bin").has_value());
  FileManager::DeleteFile(m_dir / "missing.txt");
  // The missing source has to be noticed before the target's folder is made, otherwise "out" would
  // be left behind empty.
  FileManager::CopyFile(m_dir / "missing.txt", m_dir / "out/copy.txt");
  EXPECT_FALSE(fs::exists(m_dir / "out"));
  EXPECT_EQ(m_checks, 0);
  // GetLength has no neutral answer for a missing file, so it throws, yet it still leaves the
  // storage check alone.
  EXPECT_THROW(FileManager::GetLength(m_dir / "missing.txt"), FileError);
  EXPECT_EQ(m_checks, 0);
}

TEST_F(FileManagerTest, WriteIntoMissingFolderChecksStorageAndRaisesWithLabel) {
  // The message itself is under test, so the error is caught by hand instead of with EXPECT_THROW;
  // FAIL() ends the test if nothing is thrown.
  try {
    FileManager::WriteAllText(m_dir / "no/such/file.txt", "x");
    FAIL() << "no error raised";
  } catch (const FileError& e) {
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins with"
    // and anything else gives npos.
    EXPECT_EQ(std::string(e.what()).rfind("WriteAllText(string path, string info) ------>\n", 0), 0u) << e.what();
  }
  EXPECT_EQ(m_checks, 1);
}

TEST_F(FileManagerTest, DiskFullMessageCarriesFreeBytes) {
  try {
    // Fail is called directly with a made-up error, so no disk has to be filled to reach the
    // free-space branch.
    FileManager::Fail("WriteAllBytes(string path, byte[] bytes) ------>",
                      std::system_error(std::make_error_code(std::errc::no_space_on_device), "Disk full"), true);
  } catch (const FileError& e) {
    // The label is followed by the 1024 from SetUp's getPathMemory hook, then by the error's own
    // text on the next line. system_error may add the system's wording after "Disk full", so only
    // the prefix is compared.
    EXPECT_EQ(std::string(e.what()).rfind("WriteAllBytes(string path, byte[] bytes) ------>1024b    \nDisk full", 0),
              0u)
        << e.what();
  }
}

TEST_F(FileManagerTest, TextRoundTripsInEveryEncoding) {
  // The emoji lies beyond U+FFFF, so both UTF-16 encodings must split it into a surrogate pair and
  // join it again on reading.
  const std::string text = "Tile \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x8E\xB2";  // CJK and an emoji
  for (auto encoding : {FileManager::Encoding::Utf8, FileManager::Encoding::Utf8WithBom,
                        FileManager::Encoding::Utf16LittleEndian, FileManager::Encoding::Utf16BigEndian}) {
    FileManager::WriteAllText(m_dir / "t.txt", text, encoding);
    // ReadAllText is not told the encoding, so it has to recognise it from the file's bytes.
    EXPECT_EQ(FileManager::ReadAllText(m_dir / "t.txt"), text);
  }
  FileManager::WriteAllText(m_dir / "plain.txt", "abc");
  EXPECT_EQ(TempFolder::Read(m_dir / "plain.txt"), "abc");  // no byte-order mark
  // Three letters give three bytes, which also rules out a byte-order mark.
  EXPECT_EQ(FileManager::GetLength(m_dir / "plain.txt"), 3);
  EXPECT_EQ(FileManager::GetMD5String(FileManager::GetBytesByString("abc")), "900150983cd24fb0d6963f7d28e17f72");
}

// A replacement is written beside the file first; when that cannot be made the old file stays as it was. The
// file's name leaves no room for the temporary's longer one (a name limit that holds for every user, root too).
TEST_F(FileManagerTest, FailedReplaceLeavesTheOldFile) {
  // Common file systems allow 255 bytes in a name: 246 + 4 = 250 fits, while 271 does not, so the
  // old file can be created but its temporary cannot.
  const fs::path save = m_dir / (std::string(246, 's') + ".txt");  // 250 characters; its temporary is 271
  TempFolder::Write(save, "old");
  EXPECT_THROW(FileManager::WriteAllText(save.string(), "new"), FileError);
  // Copying a file onto itself also goes through a temporary, so it fails here before the only
  // copy is touched.
  EXPECT_THROW(FileManager::CopyFile(save.string(), save.string()), FileError);
  EXPECT_EQ(TempFolder::Read(save), "old");
  // One entry in the folder means that neither failed attempt left anything beside the old file.
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir.Path()), fs::directory_iterator{}), 1);
}

TEST_F(FileManagerTest, CopyFileCreatesFolderAndReplacesTarget) {
  TempFolder::Write(m_dir / "a.txt", "fresh");
  TempFolder::Write(m_dir / "deep/b.txt", "stale");
  FileManager::CopyFile(m_dir / "a.txt", m_dir / "new/dir/a.txt");
  FileManager::CopyFile(m_dir / "a.txt", m_dir / "deep/b.txt");
  EXPECT_EQ(TempFolder::Read(m_dir / "new/dir/a.txt"), "fresh");
  EXPECT_EQ(TempFolder::Read(m_dir / "deep/b.txt"), "fresh");
  for (const auto& entry : fs::recursive_directory_iterator(m_dir.Path())) {
    // Temporaries carry ".tmp-" in their names, so a match here would be one that was not renamed
    // or removed.
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
  }
}

TEST_F(FileManagerTest, CopyDirectoryCopiesTreeAndLogsEachFile) {
  // Unlike CopyFile, a missing source still creates the target folder, and nothing is thrown.
  FileManager::CopyDirectory(m_dir / "nothing", m_dir / "only-target");
  EXPECT_TRUE(fs::is_directory(m_dir / "only-target"));

  TempFolder::Write(m_dir / "src/x.txt", "x");
  TempFolder::Write(m_dir / "src/sub/y.txt", "y");
  // Capturing starts after the first call, so the count below belongs to the second copy alone:
  // x.txt and sub/y.txt give two lines.
  testing_support::LogCapture log;
  FileManager::CopyDirectory(m_dir / "src", m_dir / "dst");
  EXPECT_EQ(TempFolder::Read(m_dir / "dst/x.txt"), "x");
  EXPECT_EQ(TempFolder::Read(m_dir / "dst/sub/y.txt"), "y");
  EXPECT_EQ(log.Count("拷贝文件 --->"), 2u);
}

TEST_F(FileManagerTest, DeletesTreesWithReadOnlyFilesAndMatchedFiles) {
  TempFolder::Write(m_dir / "tree/a.txt", "a");
  TempFolder::Write(m_dir / "tree/sub/b.txt", "b");
  fs::permissions(m_dir / "tree/sub/b.txt", fs::perms::owner_read);
  // On POSIX systems removing an entry needs write permission on its folder, so the delete must
  // restore access to "sub" as well as to the file. The permissions are changed last, since b.txt
  // could not be written into a read-only folder.
  fs::permissions(m_dir / "tree/sub", fs::perms::owner_read | fs::perms::owner_exec);
  FileManager::DelectDirectory(m_dir / "tree");
  EXPECT_FALSE(fs::exists(m_dir / "tree"));

  TempFolder::Write(m_dir / "d/one.tmp", "1");
  TempFolder::Write(m_dir / "d/two.txt", "2");
  TempFolder::Write(m_dir / "d/s/three.tmp", "3");
  const auto files = FileManager::GetFiles(m_dir / "d", {"*.tmp", "*.*"});
  // GetFiles joins the matches of each pattern without removing duplicates, so DeleteFiles below
  // meets one.tmp a second time when it is already gone.
  EXPECT_EQ(std::count(files.begin(), files.end(), m_dir / "d/one.tmp"), 2);  // matched by both patterns
  FileManager::DeleteFiles(m_dir / "d", {"*.tmp", "*.*"});
  EXPECT_FALSE(fs::exists(m_dir / "d/one.tmp"));
  EXPECT_FALSE(fs::exists(m_dir / "d/two.txt"));
  EXPECT_FALSE(fs::exists(m_dir / "d/s/three.tmp"));
  // Deleting the duplicate and the read-only tree must not count as failures.
  EXPECT_EQ(m_checks, 0);
}

}  // namespace

namespace {

TEST_F(FileManagerTest, NestedFailuresAreReportedAndWrappedAtEachLevel) {
  TempFolder::Write(m_dir / "a.txt", "a");
  testing_support::LogCapture log;
  try {
    FileManager::CopyFile(m_dir / "a.txt", m_dir / "a.txt/inside/b.txt");  // a file stands where a folder must go
    FAIL() << "no error raised";
  } catch (const FileError& e) {
    // The outer label comes first and the inner one follows on the next line, so the message reads
    // from the caller down to the cause.
    EXPECT_EQ(std::string(e.what()).rfind(".CopyFile(string from, string to) ------>\nCreateDirectory ------>\n", 0), 0u)
        << e.what();
  }
  // One check comes from the failed CreateDirectory and one from CopyFile wrapping it; a failure
  // at a single level gives 1.
  EXPECT_EQ(m_checks, 2);
  EXPECT_TRUE(log.Contains("CreateDirectory is miss  "));
  EXPECT_EQ(TempFolder::Read(m_dir / "a.txt"), "a");
}

}  // namespace
