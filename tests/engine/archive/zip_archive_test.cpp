/*
 * Tests the zip writer and reader against each other and against paths that hold no archive.
 * Before each test the fixture writes one four-entry archive into its temporary folder, and the
 * reading tests open it with a reader of their own. Entries come back in the order they were
 * added, so the order in SetUp fixes the indexes the tests use.
 */
#include "engine/archive/zip_archive.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/temp_folder.h"

namespace {

using engine::ZipReader;
using engine::ZipWriter;

std::vector<std::uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

class ZipArchiveTest : public testing::Test {
 protected:
  // Writes a folder, an entry from bytes, an entry from a file and a password-protected entry.
  void SetUp() override {
    const auto file = m_folder.Write("source.txt", "from a file");
    ZipWriter writer(Archive());
    ASSERT_TRUE(writer.IsOpen()) << writer.Error();
    EXPECT_TRUE(writer.AddDirectory("d/"));
    EXPECT_TRUE(writer.AddBytes("d/a.txt", BytesOf(std::string(5000, 'a')), {}));
    EXPECT_TRUE(writer.AddFile("b.txt", file, {.compressionLevel = 9}));
    EXPECT_TRUE(writer.AddBytes("locked.txt", BytesOf("hidden"), {.password = "pw"}));
    // The archive must be closed before a reader can open it. A fatal failure here also keeps the
    // test body from running.
    ASSERT_TRUE(writer.Close()) << writer.Error();
  }
  std::filesystem::path Archive() const { return m_folder.Path() / "test.zip"; }

  testing_support::TempFolder m_folder{"zip-test"};
};

TEST_F(ZipArchiveTest, EntriesComeBackWithTheirNamesAndContent) {
  ZipReader reader(Archive());
  ASSERT_TRUE(reader.IsOpen()) << reader.Error();
  ASSERT_EQ(reader.EntryCount(), 4u);
  const std::vector<std::string> names = {"d/", "d/a.txt", "b.txt", "locked.txt"};
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(reader.EntryName(i), names[i]);
  // Four entries take indexes 0 to 3, so 4 is the first past the end: it gives no name, and below
  // no content.
  EXPECT_FALSE(reader.EntryName(4));
  EXPECT_EQ(reader.ReadEntry(0), BytesOf(""));
  EXPECT_EQ(reader.ReadEntry(1), BytesOf(std::string(5000, 'a')));
  EXPECT_EQ(reader.ReadEntry(2), BytesOf("from a file"));
  EXPECT_FALSE(reader.ReadEntry(4));
}

TEST_F(ZipArchiveTest, AProtectedEntryNeedsItsPassword) {
  ZipReader reader(Archive());
  EXPECT_FALSE(reader.ReadEntry(3));
  EXPECT_FALSE(reader.Error().empty());
  // The same reader carries on after each refused read, so a missing or wrong password must not
  // spoil a later read with the right one.
  reader.SetPassword("wrong");
  EXPECT_FALSE(reader.ReadEntry(3));
  reader.SetPassword("pw");
  EXPECT_EQ(reader.ReadEntry(3), BytesOf("hidden"));
}

TEST_F(ZipArchiveTest, WhatIsNotAnArchiveDoesNotOpen) {
  const auto junk = m_folder.Write("junk.zip", "not an archive");
  // The first path exists but holds other bytes, the second does not exist; both must fail alike.
  for (const auto& path : {junk, m_folder.Path() / "none.zip"}) {
    ZipReader reader(path);
    EXPECT_FALSE(reader.IsOpen()) << path;
    EXPECT_FALSE(reader.Error().empty());
    EXPECT_EQ(reader.EntryCount(), 0u);
    EXPECT_FALSE(reader.ReadEntry(0));
  }
  ZipWriter writer(m_folder.Path() / "no/such/folder/out.zip");
  EXPECT_TRUE(writer.IsOpen());  // the file is only made on closing
  EXPECT_TRUE(writer.AddBytes("x", BytesOf("x"), {}));
  EXPECT_FALSE(writer.Close());
  EXPECT_FALSE(writer.Error().empty());
}

TEST_F(ZipArchiveTest, AWriterDroppedWithoutClosingLeavesNoArchive) {
  {
    // The inner block destroys the writer before the check below looks for its file.
    ZipWriter writer(m_folder.Path() / "dropped.zip");
    EXPECT_TRUE(writer.AddBytes("x", BytesOf("x"), {}));
  }
  EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "dropped.zip"));
}

}  // namespace
