// The start-up check of the hot-update road and the level check on a temporary data folder: first start,
// another generation, intact and damaged shipped files, half-finished downloads, staged replacements, an
// archive entry leaving its folder, low storage and a missing or damaged archive (loading goes on after
// each), and the post-checks that delete bad downloads.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/archive/zip_archive.h"
#include "hot_update_fixture.h"

namespace hot_update_test {
namespace {

using StartCheckTest = HotUpdateTest;

// Whether the start-up check re-installs the packaged repository, by what the data folder holds.
TEST_F(StartCheckTest, ReinstallsWhenTheLocalRepositoryCannotBeTrusted) {
  // Each row puts the data folder into one state and tells whether the start-up check must install
  // the package over it. The package holds version 1.80.0 in each row, so the manifest version
  // read afterwards shows which repository won.
  const struct {
    const char* name;
    std::function<void(StartCheckTest&)> prepare;
    bool reinstalls;
  } cases[] = {
      {"first start: no manifest", [](StartCheckTest&) {}, true},
      {"an unreadable manifest", [](StartCheckTest& t) { t.Installed(FourLevels("1.80.0")); FileManager::WriteAllText(t.LocalManifest().string(), "garbage"); }, true},
      {"another generation although intact", [](StartCheckTest& t) { t.Installed(FourLevels("1.79.3")); }, true},
      {"a newer modify part, intact", [](StartCheckTest& t) { t.Installed(FourLevels("1.80.7")); }, false},
      {"a damaged shipped file",
       [](StartCheckTest& t) {
         // Version 1.80.7 is kept when its files are intact, as the row above shows, so here only
         // the damaged picture can cause the re-install.
         t.Installed(FourLevels("1.80.7"));
         FileManager::WriteAllText(t.Local("Repositorys/ANDROID/Theme/World1.png").string(), "damaged");
       },
       true},
      {"a damaged shipped bundle",
       [](StartCheckTest& t) {
         // Music2 belongs to shipped level 2. A bundle of level 5 or 7 would not do, because those
         // levels are not in the package.
         t.Installed(FourLevels("1.80.7"));
         FileManager::WriteAllText(t.LocalBundle("Pack/Music/Music2").string(), "damaged");
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one data folder, so what the row before installed has to go first.
    fs::remove_all(Data().Path() / "Repositorys");
    c.prepare(*this);
    // This must come after prepare, because Installed writes its own repository into the same
    // Repositorys.mz. The " packaged" flavour makes World1.png read "world 1 packaged", which
    // tells a packaged file from a local one.
    PackageArchive(FourLevels("1.80.0", " packaged"));
    testing_support::LogCapture log;
    // A fresh controller drops what the previous row loaded, so m_localData below can only come
    // from this check.
    Controller() = ReplaceController();
    EXPECT_TRUE(StartCheck());
    EXPECT_EQ(log.Contains("Decompression Success"), c.reinstalls);
    EXPECT_EQ(LocalManifestVersion(), c.reinstalls ? "1.80.0" : "1.80.7");
    ASSERT_TRUE(Controller().m_localData.has_value()) << "read again at the end";
    EXPECT_FALSE(fs::exists(Local("Repositorys.mz"))) << "the archive copy is deleted";
    const std::string world1 = ReadFile(Local("Repositorys/ANDROID/Theme/World1.png"));
    EXPECT_EQ(world1, c.reinstalls ? "world 1 packaged" : "world 1");
  }
}

TEST_F(StartCheckTest, FirstStartLogsAndReportsAfterTheUnzip) {
  PackageArchive(FourLevels("1.80.0"));
  testing_support::LogCapture log;
  EXPECT_TRUE(StartCheck());
  EXPECT_TRUE(log.Contains("Start verification -> local database table does not exist "));
  EXPECT_TRUE(log.Contains("Verify the data downloaded to the local -> Start verification"));
  EXPECT_TRUE(fs::exists(LocalBundle("Pack/Music/Music2")));
  // Starts as false, so a callback that is not called fails the test too.
  bool level2 = false;
  Controller().CheckLevel(2, [&level2](bool ok) { level2 = ok; });
  EXPECT_TRUE(level2);
}

TEST_F(StartCheckTest, DeletesHalfFinishedDownloadsAtAnyDepthAndAppliesStagedReplacements) {
  Installed(FourLevels("1.80.0"));
  // Half-finished downloads end in ".download" after a number. They are planted in the live and in
  // the staging folder, while "notes.downloaded" shows that a name merely containing the word must
  // survive.
  const auto live = Data().Write("Repositorys/ANDROID/Theme/deep/x/World5.png.3.download", "half");
  const auto staged = Data().Write("CopyRepositorys/ANDROID/Theme/World9.png.12.download", "half");
  const auto keep = Data().Write("Repositorys/ANDROID/Theme/notes.downloaded", "keep");
  Data().Write("CopyRepositorys/ANDROID/Theme/World1.png", "world 1 replaced");
  Data().Write("CopyRepositorys/ANDROID/Resources/Pack/Music/New.ab", "new");
  // A staged file without write permission must still move into place, and must not keep the
  // staging folder from being emptied.
  fs::permissions(Data().Path() / "CopyRepositorys/ANDROID/Resources/Pack/Music/New.ab", fs::perms::owner_read);

  testing_support::LogCapture log;
  EXPECT_TRUE(StartCheck());
  EXPECT_FALSE(fs::exists(live));
  EXPECT_FALSE(fs::exists(staged));
  EXPECT_TRUE(fs::exists(keep));
  EXPECT_FALSE(fs::exists(Data().Path() / "CopyRepositorys")) << "the staging folder is emptied into place";
  // New.ab is in neither the manifest nor the package, so the re-install that World1 causes does
  // not touch it.
  EXPECT_EQ(ReadFile(LocalBundle("Pack/Music/New")), "new");
  EXPECT_TRUE(log.Contains("Copy the last downloaded file to the database ---->"));
  // The staged World1 made a shipped file differ from the manifest: the packaged one is installed again.
  EXPECT_EQ(ReadFile(Local("Repositorys/ANDROID/Theme/World1.png")), "world 1");
}

TEST_F(StartCheckTest, AnArchiveEntryLeavingItsFolderIsNotWritten) {
  testing_support::TempFolder build{"tr-pack"};
  ASSERT_TRUE(RepositoryBuilder::Build(FourLevels("1.80.0"), build.Path()));
  {
    // The archive is written entry by entry, because packing a folder could not give entries names
    // that climb out of it.
    engine::ZipWriter writer(m_package.Path() / "Repositorys.mz");
    const std::string manifest = ReadFile(build.Path() / "Repositorys/ANDROID/Repository.maggic");
    const auto bytes = [](const std::string& s) {
      return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    };
    const std::string evil = "escaped";
    ASSERT_TRUE(writer.AddBytes("Repositorys/ANDROID/Repository.maggic", bytes(manifest), {}));
    ASSERT_TRUE(writer.AddBytes("../escaped.txt", bytes(evil), {}));
    // The first ".." only cancels "Repositorys" and the second one leaves the data folder, so both
    // entries aim at its parent.
    ASSERT_TRUE(writer.AddBytes("Repositorys/../../escaped2.txt", bytes(evil), {}));
    ASSERT_TRUE(writer.Close());
  }
  EXPECT_TRUE(StartCheck());
  EXPECT_FALSE(fs::exists(Data().Path().parent_path() / "escaped.txt"));
  EXPECT_FALSE(fs::exists(Data().Path().parent_path() / "escaped2.txt"));
  EXPECT_TRUE(fs::exists(LocalManifest())) << "the rest is unpacked";
}

TEST_F(StartCheckTest, LowStorageShowsTheDialogAndItsButtonLetsLoadingGoOn) {
  PackageArchive(FourLevels("1.80.0"));
  // SetUp asks for 50 MB through m_needMem, so 49 MB free is one short, and that is the "1" in the
  // dialog text.
  m_freeBytes = 49 * kMegabyte;
  bool reported = false;
  testing_support::LogCapture log;
  // The StartCheck helper is not used here: its flag is a local that the callback refers to, and
  // this callback runs later, from the dialog's button.
  Controller().StartCheck([&reported](bool ok) { reported = ok; });
  EXPECT_FALSE(reported) << "loading waits behind the dialog";
  EXPECT_TRUE(log.Contains("Memory is Full"));
  EXPECT_EQ(ShownDialog(), FormatText(Text(ReplaceController::kStorageFullText), {"1"}));
  const int cancels = Controller().m_cancelCount;
  ConfirmDialog();
  EXPECT_TRUE(reported);
  EXPECT_EQ(Controller().m_cancelCount, cancels + 1) << "the button cancels the downloads";
  EXPECT_FALSE(fs::exists(LocalManifest())) << "nothing was unpacked";
}

TEST_F(StartCheckTest, AMissingOrDamagedArchiveIsLoggedAndLoadingGoesOn) {
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "missing");
    fs::remove(m_package.Path() / "Repositorys.mz");
    // The file begins with the signature of a zip entry, so looking at the first bytes alone would
    // not expose it.
    if (damaged) m_package.Write("Repositorys.mz", "PK\x03\x04 this is no archive");
    testing_support::LogCapture log;
    Controller() = ReplaceController();
    EXPECT_TRUE(StartCheck());
    EXPECT_TRUE(log.Contains("Decompression Faild"));
    EXPECT_FALSE(fs::exists(Local("Repositorys.mz"))) << "the archive copy is deleted";
    EXPECT_FALSE(Controller().m_localData.has_value());
    // Starts as true, so the callback has to run and report false.
    bool level = true;
    Controller().CheckLevel(1, [&level](bool ok) { level = ok; });
    EXPECT_FALSE(level) << "no manifest: no level is complete";
  }
}

TEST_F(StartCheckTest, PostChecksDeleteBadDownloadsSoTheLevelCheckFails) {
  PackageArchive(FourLevels("1.80.0"));
  Installed(FourLevels("1.80.0"));
  // Levels 5 and 7 were downloaded; level 5's world picture is damaged, level 7's thumbnail missing.
  for (const auto& file : {World(5), Thumb(5), World(7)}) Data().Write(file.path, file.bytes);
  Data().Write("Repositorys/ANDROID/Resources/Pack/Music/Music5.ab", "");
  // Music7 gets a well-formed bundle whose content is Music2's. Being readable is not enough; the
  // file has to match its own manifest entry.
  FileManager::CopyFile((Data().Path() / "Repositorys/ANDROID/Resources/Pack/Music/Music2.ab").string(),
                        LocalBundle("Pack/Music/Music7").string());
  // Overwrites the intact picture that the loop above wrote.
  Data().Write(World(5).path, "damaged");
  MarkDownloaded();

  testing_support::LogCapture log;
  EXPECT_TRUE(StartCheck());
  EXPECT_TRUE(log.Contains("Verify the data downloaded to the local -> the data is incorrect, delete the incorrect resources"));
  EXPECT_FALSE(fs::exists(Local(World(5).path)));
  EXPECT_FALSE(fs::exists(LocalBundle("Pack/Music/Music5"))) << "an empty file is not the manifest's";
  EXPECT_FALSE(fs::exists(LocalBundle("Pack/Music/Music7"))) << "another bundle's bytes";
  // Deletion goes file by file: level 7 loses its bundle but keeps its good picture, and level 5
  // keeps its thumbnail.
  EXPECT_TRUE(fs::exists(Local(World(7).path)));
  EXPECT_TRUE(fs::exists(Local(Thumb(5).path)));
  EXPECT_TRUE(m_login->GetIsPerfectForLevelNumber(5)) << "the downloaded flag stays";

  const struct {
    int level;
    bool complete;
  } levels[] = {{5, false}, {7, false}, {1, true}, {2, true}, {40, true}};
  for (const auto& c : levels) {
    SCOPED_TRACE(c.level);
    // Starts as the opposite of the expected answer, so a missing callback shows up in each row.
    bool complete = !c.complete;
    Controller().CheckLevel(c.level, [&complete](bool ok) { complete = ok; });
    EXPECT_EQ(complete, c.complete);
  }
}

TEST_F(StartCheckTest, LevelCheckRefusesAnotherGeneration) {
  // The build is 1.80.0. A different last part is accepted, as 1.80.7 was above, but here the
  // middle part differs.
  Installed(FourLevels("1.81.0"));
  // Loads the manifest without the start-up check, so the level check alone has to notice the
  // version.
  Controller().OnRefreshLocalData();
  testing_support::LogCapture log;
  bool complete = true;
  Controller().CheckLevel(1, [&complete](bool ok) { complete = ok; });
  EXPECT_FALSE(complete);
  EXPECT_TRUE(log.Contains("Check a level -> version comparison : TRANSFORMATION"));
  Controller().CheckLevel(1, nullptr);  // no callback: nothing to report to
}

TEST_F(StartCheckTest, FreeSpaceTests) {
  const struct {
    std::int64_t freeBytes;
    int mb;
    bool can;
    // The megabytes still missing, not the ones freed: with 49 MB free and 50 asked for it is 1.
    // Half a megabyte counts as none, so 3 are missing of 3, and a negative figure counts as none
    // too. Asking for 0 succeeds even with nothing free.
    std::int64_t freed;
  } cases[] = {{0, 0, true, 0}, {49 * kMegabyte, 50, false, 1}, {50 * kMegabyte, 50, true, 0},
               {kMegabyte / 2, 3, false, 3}, {-5, 2, false, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.freeBytes);
    m_freeBytes = c.freeBytes;
    std::int64_t freed = 0;
    EXPECT_EQ(Controller().IsCanMem(c.mb, freed), c.can);
    EXPECT_EQ(freed, c.freed);
  }
  m_freeBytes = kMegabyte;
  bool can = false;
  std::int64_t need = -1;
  // The sizes add up to 1572865 bytes, one byte more than 1.5 MB, which is taken as 2 MB.
  Controller().CheckMem({{"a", 1048576, ""}, {"b", 524289, ""}}, [&](bool ok, std::int64_t missing) {
    can = ok;
    need = missing;
  });
  EXPECT_FALSE(can);
  EXPECT_EQ(need, 1) << "2 MB asked for, 1 free";
  // An empty list still calls back. Both variables hold the previous failure, so the answer has to
  // overwrite them.
  Controller().CheckMem({}, [&](bool ok, std::int64_t missing) {
    can = ok;
    need = missing;
  });
  EXPECT_TRUE(can);
  EXPECT_EQ(need, 0);
}

}  // namespace
}  // namespace hot_update_test
