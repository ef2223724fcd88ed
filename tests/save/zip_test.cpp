/*
 * Tests packing and unpacking against real folders and judges the results by entry names and by
 * the files on disk. Archives come from Zip itself or, where odd or damaged ones are needed,
 * straight from libzip. Packing a missing source answers false, whereas unpacking throws for a
 * missing, unreadable or damaged archive. Entries that would land outside the target, or on the
 * target itself, are skipped with a log line while the rest are unpacked.
 */
#include "save/zip.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <set>

#include "save/file_error.h"
#include "support/log_capture.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using save_test::TempFolder;

std::vector<std::string> EntryNames(const std::string& archivePath) {
  std::vector<std::string> names;
  int error = 0;
  zip_t* archive = zip_open(archivePath.c_str(), ZIP_RDONLY, &error);
  // An archive that cannot be opened gives an empty list, which fails the comparisons made by the
  // callers.
  if (!archive) return names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) names.push_back(zip_get_name(archive, i, 0));
  // Closes without writing anything back. The names stay valid because they were copied into
  // strings.
  zip_discard(archive);
  return names;
}

// Builds an archive with the given entry names and contents, as a downloaded archive might hold them.
void MakeArchive(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  // A fatal assertion leaves only this helper, which must return void for it; the calling test
  // carries on.
  ASSERT_NE(archive, nullptr);
  for (const auto& [name, data] : entries) {
    if (!name.empty() && name.back() == '/') {
      zip_dir_add(archive, name.c_str(), 0);
      continue;
    }
    // The last argument of zip_source_buffer, 1, hands this block to libzip, which releases it
    // with free, so it must come from malloc. The extra byte avoids malloc(0), which may return
    // null for empty data.
    char* copy = static_cast<char*>(malloc(data.size() + 1));
    memcpy(copy, data.data(), data.size());
    zip_source_t* source = zip_source_buffer(archive, copy, data.size(), 1);
    ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE), 0) << name;
  }
  // libzip reads the sources and writes the file only here, so they must stay valid until this
  // call.
  ASSERT_EQ(zip_close(archive), 0);
}

class ZipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TempFolder::Write(m_dir / "a/x", "X");
    TempFolder::Write(m_dir / "a/y", "Y");
    TempFolder::Write(m_dir / "a/s/z", "Z");
  }
  TempFolder m_dir;
};

TEST_F(ZipTest, PacksFolderContentOrFolderWithItsName) {
  // An empty archive name puts the archive beside the folder and names it after it, here a.zip.
  // The folder's own name is left out of the entries.
  EXPECT_TRUE(Zip::ZipNo(m_dir / "a", ""));
  const auto noTop = EntryNames(m_dir / "a.zip");
  // Compared as sets, because the order in which a directory is listed is not fixed.
  EXPECT_EQ(std::set<std::string>(noTop.begin(), noTop.end()), (std::set<std::string>{"x", "y", "s/", "s/z"}));

  EXPECT_TRUE(Zip::CreatZip(m_dir / "a", m_dir / "top.zip"));
  const auto top = EntryNames(m_dir / "top.zip");
  EXPECT_EQ(std::set<std::string>(top.begin(), top.end()),
            (std::set<std::string>{"a/", "a/x", "a/y", "a/s/", "a/s/z"}));

  EXPECT_TRUE(Zip::CreatZip(m_dir / "a/x", m_dir / "one.zip"));
  EXPECT_EQ(EntryNames(m_dir / "one.zip"), std::vector<std::string>{"x"});
  EXPECT_FALSE(Zip::CreatZip(m_dir / "nothing", m_dir / "none.zip"));
  EXPECT_FALSE(Zip::ZipNo(m_dir / "nothing", m_dir / "none.zip"));
}

TEST_F(ZipTest, UnpacksIntoTargetOrBesideArchive) {
  // The archive gets a folder of its own, so unpacking beside it writes pack/a and not over the
  // source folder a.
  fs::create_directories(m_dir / "pack");
  ASSERT_TRUE(Zip::CreatZip(m_dir / "a", m_dir / "pack/top.zip"));
  EXPECT_TRUE(Zip::UnZip(m_dir / "pack/top.zip", m_dir / "out"));
  EXPECT_EQ(TempFolder::Read(m_dir / "out/a/s/z"), "Z");
  EXPECT_TRUE(fs::is_directory(m_dir / "out/a/s"));
  EXPECT_TRUE(Zip::UnZip(m_dir / "pack/top.zip", ""));
  EXPECT_EQ(TempFolder::Read(m_dir / "pack/a/x"), "X");
}

TEST_F(ZipTest, EntriesLeadingOutsideTheTargetAreSkipped) {
  // Backslashes count as separators, so "..\\y" is refused and "ok\\win.txt" lands in ok.
  // "ok/../../z" begins inside the target but resolves to one level above it.
  MakeArchive(m_dir / "evil.zip", {{"../x", "escaped"},
                                   {"..\\y", "escaped"},
                                   {"ok/../../z", "escaped"},
                                   {"/abs", "escaped"},
                                   {"ok/inside.txt", "kept"},
                                   {"ok\\win.txt", "kept"}});
  testing_support::LogCapture log;
  // Skipped entries do not make the call fail; they show up only in the log.
  EXPECT_TRUE(Zip::UnZip(m_dir / "evil.zip", m_dir / "target/"));
  EXPECT_EQ(TempFolder::Read(m_dir / "target/ok/inside.txt"), "kept");
  EXPECT_EQ(TempFolder::Read(m_dir / "target/ok/win.txt"), "kept");
  // The target's parent is the test folder, so an entry climbing one level would appear here.
  EXPECT_FALSE(fs::exists(m_dir / "x"));
  EXPECT_FALSE(fs::exists(m_dir / "y"));
  EXPECT_FALSE(fs::exists(m_dir / "z"));
  EXPECT_FALSE(fs::exists("/abs"));
  EXPECT_EQ(log.Count("UNZP: skipped the entry"), 4u);
  // Nothing but the two kept files landed anywhere in the test folder.
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(m_dir.Path())) {
    // Leaves out the archive and the fixture's own files under a/, which were there before
    // unpacking.
    if (entry.is_regular_file() && entry.path().extension() != ".zip" &&
        entry.path().string().find("/a/") == std::string::npos) {
      ++files;
    }
  }
  EXPECT_EQ(files, 2);
}

TEST_F(ZipTest, EntriesNamingTheTargetItselfAreSkippedAndTheRestUnpacked) {
  // The three middle names all resolve to the target folder, where no file can be written. The
  // entries around them show that skipping one does not end the loop.
  MakeArchive(m_dir / "dots.zip",
              {{"first.txt", "1"}, {".", "self"}, {"sub/..", "self"}, {"./", ""}, {"last.txt", "2"}});
  testing_support::LogCapture log;
  EXPECT_TRUE(Zip::UnZip(m_dir / "dots.zip", m_dir / "target"));
  EXPECT_EQ(TempFolder::Read(m_dir / "target/first.txt"), "1");
  EXPECT_EQ(TempFolder::Read(m_dir / "target/last.txt"), "2");
  EXPECT_TRUE(fs::is_directory(m_dir / "target"));
  EXPECT_EQ(log.Count("it names the target folder itself"), 3u) << testing::PrintToString(log.Texts());
}

TEST_F(ZipTest, MissingArchivesRaiseNotFound) {
  // Uses try and catch instead of EXPECT_THROW because the exact message is compared too; FAIL
  // covers the case where nothing is thrown.
  try {
    Zip::UnZip("", m_dir / "t/");
    FAIL();
  } catch (const FileNotFoundError& e) {
    EXPECT_STREQ(e.what(), "压缩文件不不能为空！");
  }
  try {
    Zip::UnZip(m_dir / "none.zip", m_dir / "t/");
    FAIL();
  } catch (const FileNotFoundError& e) {
    EXPECT_EQ(std::string(e.what()), "压缩文件: " + (m_dir / "none.zip") + " 不存在!");
  }
  TempFolder::Write(m_dir / "broken.zip", "not an archive");
  try {
    Zip::UnZip(m_dir / "broken.zip", m_dir / "t/");
    FAIL();
  } catch (const FileError& e) {
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(std::string(e.what()).rfind("Unzip ---->\n", 0), 0u);
  }
}

}  // namespace

namespace {

TEST_F(ZipTest, DamagedEntryLeavesTheFileItWouldReplace) {
  const std::string archivePath = m_dir / "damaged.zip";
  {
    int error = 0;
    zip_t* archive = zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    static const char kData[] = "NEWCONTENT-NEWCONTENT";
    // The size leaves out the closing zero byte. The final 0 keeps ownership here, which works
    // because the static array outlives zip_close.
    zip_source_t* source = zip_source_buffer(archive, kData, sizeof kData - 1, 0);
    const zip_int64_t index = zip_file_add(archive, "f.txt", source, 0);
    ASSERT_GE(index, 0);
    // Stored without compression, so the text can be found literally in the archive's bytes below.
    zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    ASSERT_EQ(zip_close(archive), 0);
  }
  // Flip the stored bytes so the entry's checksum no longer matches.
  std::string bytes = TempFolder::Read(archivePath);
  const auto at = bytes.find("NEWCONTENT-NEWCONTENT");
  ASSERT_NE(at, std::string::npos);
  // Three bytes replace three, so the offsets inside the archive still hold and only the checksum
  // is wrong.
  bytes.replace(at, 3, "BAD");
  TempFolder::Write(archivePath, bytes);

  TempFolder::Write(m_dir / "target/f.txt", "old");
  // The mismatch shows only after the whole entry has been read, so the old file must not be
  // touched before then.
  EXPECT_THROW(Zip::UnZip(archivePath, m_dir / "target/"), FileError);
  EXPECT_EQ(TempFolder::Read(m_dir / "target/f.txt"), "old");
  for (const auto& entry : fs::directory_iterator(m_dir.Path() / "target")) {
    EXPECT_EQ(entry.path().filename(), "f.txt");  // no temporary file left behind
  }
}

}  // namespace
