/*
 * Runs the Resources loader against real files in a temporary folder that stands in for two roots,
 * a package and a persistent data folder. A test writes files, asks for them by a path relative to
 * a root and checks the object, the cache state and the captured log lines. Loads come in two
 * forms: Load answers at once, while LoadAsync gives a request that moves forward with calls to
 * Update. Both end in the same cache, which is why many tests load a path twice or change the disk
 * between two loads. WriteFile, DeletePath and SetFolder change what the cache may keep, so their
 * tests look at IsCached afterwards.
 */
#include "engine/resources/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/log_faults.h"
#include "engine/templates/template.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using engine::AssetKind;
using engine::ResourceRoot;
using engine::Resources;

namespace {

// Both roots are subfolders of one temporary folder, so a path that climbs out of a root lands in
// a place the test can inspect. The data folder is made up front, while the package folder appears
// with the first file written to it; a root may therefore be set before its folder exists.
class ResourcesTest : public testing::Test {
 protected:
  ResourcesTest() {
    m_resources.SetFolder(ResourceRoot::Package, m_folder.Path() / "package");
    m_resources.SetFolder(ResourceRoot::PersistentData, m_folder.Path() / "data");
    fs::create_directories(m_folder.Path() / "data");
  }
  // Writing the same relative path again replaces the content, which the cache test relies on. The
  // full path is returned because the log lines about damaged files contain it. The default
  // content is for tests that care about a file being there and not about its bytes.
  fs::path Package(const std::string& relative, const std::string& bytes = "x") {
    return m_folder.Write("package/" + relative, bytes);
  }
  // Declared before m_resources, so it is built first and destroyed last, and the folder object
  // outlives the loader that points into it.
  testing_support::TempFolder m_folder{"resources-test"};
  Resources m_resources;
};

// The name becomes part of the test's name, so it must be unique in the table and hold just
// characters that GoogleTest accepts there, which rules out spaces and slashes.
struct PathCase {
  const char* name;
  std::vector<const char*> files;  // under the package
  const char* path;
  const char* expected;  // relative file, or null for none
};

// Each row runs with its own fixture and therefore starts with an empty cache and just the files
// it lists itself.
class ResourcePathTest : public ResourcesTest, public testing::WithParamInterface<PathCase> {};

TEST_P(ResourcePathTest, PathWithoutExtensionFindsItsFile) {
  const PathCase& c = GetParam();
  for (const char* f : c.files) Package(f);
  const auto file = m_resources.Resolve(c.path, ResourceRoot::Package);
  // The message is evaluated when the expectation fails, and that is when the optional holds a
  // path, so the dereference in it is valid. The return keeps the rows without an expected file
  // away from the comparison below.
  if (!c.expected) {
    EXPECT_FALSE(file.has_value()) << file->string();
    return;
  }
  ASSERT_TRUE(file.has_value());
  // Comparing the relative path in generic form gives forward slashes on any platform and leaves
  // out the temporary folder's own name.
  EXPECT_EQ(fs::relative(*file, m_folder.Path() / "package").generic_string(), c.expected);
}

// The rows fix the order of preference: the exact file name, then a file with that stem, then a
// match that ignores case. Among equal stems the first in byte order wins: for X/a the candidates
// sort as a.bytes, a.png, a.txt. One extension is removed, so X/a.b finds a.b.json and not a.json.
// ExactCaseWins needs a file system that tells case apart, since its two names would otherwise be
// one file. A/../A/b would lead to an existing file if it were normalised, so there the shape of
// the path decides and not a failed lookup.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResourcePathTest,
    testing::Values(
        PathCase{"StemMatch", {"BufferInfo/geoBuffer0.txt", "BufferInfo/geoBuffer1.txt"}, "BufferInfo/geoBuffer0",
                 "BufferInfo/geoBuffer0.txt"},
        PathCase{"ExactNameFirst", {"Lists/pool", "Lists/pool.txt"}, "Lists/pool", "Lists/pool"},
        PathCase{"WithExtension", {"Base/ExcelData/Level_info.bytes"}, "Base/ExcelData/Level_info.bytes",
                 "Base/ExcelData/Level_info.bytes"},
        PathCase{"FirstInByteOrderOfSameStem", {"X/a.txt", "X/a.bytes", "X/a.png"}, "X/a", "X/a.bytes"},
        PathCase{"OnlyTheLastExtensionGoes", {"X/a.b.json", "X/a.json"}, "X/a.b", "X/a.b.json"},
        PathCase{"FoldersIgnoreCaseWhenNoneMatchExactly", {"Base/popup/GDPRPopUp.json"}, "base/popup/GDPRPopUp",
                 "Base/popup/GDPRPopUp.json"},
        PathCase{"ExactCaseWins", {"Lang/Text.txt", "Lang/text.txt"}, "Lang/text", "Lang/text.txt"},
        PathCase{"NameIgnoresCaseLast", {"Lang/Text.txt"}, "Lang/TEXT", "Lang/Text.txt"},
        PathCase{"FolderIsNotAFile", {"Prefab/UI/Toast/inner.json"}, "Prefab/UI/Toast", nullptr},
        PathCase{"Missing", {"A/b.txt"}, "A/c", nullptr},
        PathCase{"ParentRefused", {"A/b.txt"}, "A/../A/b", nullptr},
        PathCase{"EscapeRefused", {"A/b.txt"}, "../package/A/b", nullptr},
        PathCase{"AbsoluteRefused", {"A/b.txt"}, "/A/b", nullptr},
        PathCase{"BackslashRefused", {"A/b.txt"}, "A\\b", nullptr},
        PathCase{"EmptyPartRefused", {"A/b.txt"}, "A//b", nullptr},
        PathCase{"DotRefused", {"A/b.txt"}, "./A/b", nullptr},
        PathCase{"EmptyRefused", {"A/b.txt"}, "", nullptr}),
    [](const testing::TestParamInfo<PathCase>& param) { return std::string(param.param.name); });

// These paths look plain as text, so the check on their parts lets them through. The refusal has
// to come from where the file really lies once links are followed, both for a linked file and for
// a linked folder in the middle of a path.
TEST_F(ResourcesTest, LinkLeadingOutsideTheRootIsRefused) {
  const fs::path outside = m_folder.Write("secret.txt", "hidden");
  // No call to Package has made the folder yet, and creating a link fails without its parent
  // folder.
  fs::create_directories(m_folder.Path() / "package" / "Base");
  fs::create_symlink(outside, m_folder.Path() / "package" / "Base" / "leak.txt");
  // The link leads to the folder above the package, so up/secret would match secret.txt by its
  // stem if links were followed freely.
  fs::create_directory_symlink(m_folder.Path(), m_folder.Path() / "package" / "up");
  EXPECT_FALSE(m_resources.Resolve("Base/leak", ResourceRoot::Package));
  EXPECT_FALSE(m_resources.Resolve("up/secret", ResourceRoot::Package));
  testing_support::LogCapture log;
  // Load is given no root here, and that means the package. It answers null for a refused path
  // just as it does for a missing one.
  EXPECT_EQ(m_resources.Load<engine::TextAsset>("Base/leak"), nullptr);
}

// KindOfFile works on the name alone, so no fixture and no files are needed. Case is ignored, as
// a.JSON shows, and a name without an extension counts as text. The last extension decides:
// a.png.txt is text although it also contains .png.
TEST(ResourceKinds, KindFollowsTheLastExtension) {
  const std::vector<std::pair<const char*, AssetKind>> table = {
      {"a.json", AssetKind::Template}, {"a.JSON", AssetKind::Template}, {"a.asset", AssetKind::Data},
      {"a.png", AssetKind::Texture},   {"a.jpg", AssetKind::Texture},   {"a.ogg", AssetKind::AudioClip},
      {"a.wav", AssetKind::AudioClip}, {"a.txt", AssetKind::Text},      {"a.bytes", AssetKind::Text},
      {"a.csv", AssetKind::Text},      {"a", AssetKind::Text},          {"a.png.txt", AssetKind::Text}};
  for (const auto& [file, kind] : table) EXPECT_EQ(Resources::KindOfFile(file), kind) << file;
}

// Callers name neither extension nor root; the extension of the file that is found picks the asset
// type. JSON files are the exception, since their content decides between a template and a data
// asset.
TEST_F(ResourcesTest, EachKindLoadsAsItsType) {
  Package("T/level.txt", "1,0,1");
  // The length is given because the first byte is zero; built from the bare literal, the string
  // would stop there and be empty. The same holds for the string_view it is compared with.
  Package("T/table.bytes", std::string("\x00\x01\xff", 3));
  // Four bytes are no complete image, and the load still succeeds and hands back the same bytes,
  // so loading a texture asset must not depend on decoding the picture.
  Package("T/pic.png", "\x89PNG");
  Package("T/music.ogg", "OggS");
  Package("T/layout.asset", R"({"rows": [1, 2]})");
  Package("T/toast.json", R"({"root": {"name": "Toast"}})");
  Package("T/settings.json", R"({"desKey": "k"})");

  auto text = m_resources.Load<engine::TextAsset>("T/level");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Text(), "1,0,1");
  auto table = m_resources.Load<engine::TextAsset>("T/table");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Bytes(), std::string_view("\x00\x01\xff", 3));
  auto pic = m_resources.Load<engine::TextureAsset>("T/pic");
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->Bytes(), "\x89PNG");
  EXPECT_TRUE(m_resources.Load<engine::AudioClipAsset>("T/music"));
  auto data = m_resources.Load<engine::DataAsset>("T/layout");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->Data()["rows"][1], 2);
  auto tmpl = m_resources.Load<engine::TemplateAsset>("T/toast");
  ASSERT_TRUE(tmpl);
  // at() throws on an empty list of roots, so a template that lost its root fails the test instead
  // of reading past the end.
  EXPECT_EQ(tmpl->GetTemplate()->Roots().at(0).name, "Toast");
  // A JSON document not shaped as a template is a data asset.
  auto settings = m_resources.Load<engine::DataAsset>("T/settings");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->Data()["desKey"], "k");
  testing_support::LogCapture log;
  // The document was cached as a data asset by the load above. Asking for another type does not
  // convert it: the answer is null and the log names both kinds.
  EXPECT_EQ(m_resources.Load<engine::TemplateAsset>("T/settings"), nullptr);
  EXPECT_TRUE(log.Contains("is of kind data asset, not template"));
}

// The cache holds one shared object per path. Release takes out the cache's reference and nothing
// more, so the next load reads the disk again while earlier holders keep what they had.
TEST_F(ResourcesTest, CacheHandsOutOneObjectUntilReleased) {
  Package("UI/Toast.txt", "first");
  auto a = m_resources.Load<engine::TextAsset>("UI/Toast");
  Package("UI/Toast.txt", "second");
  auto b = m_resources.Load<engine::TextAsset>("UI/Toast");
  EXPECT_EQ(a, b);  // loaded once: the change on disk is not seen while cached
  EXPECT_EQ(b->Text(), "first");
  // The result tells whether there was an entry to drop: true the first time, false the second.
  EXPECT_TRUE(m_resources.Release("UI/Toast"));
  EXPECT_FALSE(m_resources.Release("UI/Toast"));
  EXPECT_FALSE(m_resources.IsCached("UI/Toast"));
  auto c = m_resources.Load<engine::TextAsset>("UI/Toast");
  // Since a still owns the old object, its address cannot be used again, so the inequality really
  // proves that a second object was made.
  EXPECT_NE(c, a);
  EXPECT_EQ(c->Text(), "second");
  EXPECT_EQ(a->Text(), "first");  // a holder keeps its asset after release
}

// An asset counts as unused when the cache has the last reference to it. The return value is the
// number of entries dropped.
TEST_F(ResourcesTest, UnloadUnusedDropsOnlyAssetsNobodyHolds) {
  Package("A/held.txt");
  Package("A/free.txt");
  auto held = m_resources.Load<engine::TextAsset>("A/held");
  // The returned pointer is discarded and dies with this statement, which leaves the cache as the
  // sole owner.
  m_resources.Load<engine::TextAsset>("A/free");
  EXPECT_EQ(m_resources.CachedCount(), 2);
  EXPECT_EQ(m_resources.UnloadUnused(), 1);
  EXPECT_TRUE(m_resources.IsCached("A/held"));
  EXPECT_FALSE(m_resources.IsCached("A/free"));
  // Giving up the last outside reference does not empty the cache by itself; the entry stays until
  // UnloadUnused is called again.
  held.reset();
  EXPECT_EQ(m_resources.UnloadUnused(), 1);
  EXPECT_EQ(m_resources.CachedCount(), 0);
}

// The failures answer null without throwing, and the log line tells them apart: missing, wrong
// kind, unparsable content or a refused path.
TEST_F(ResourcesTest, MissingAndWrongKindAreLoggedAndAnswerNull) {
  testing_support::LogCapture log;
  EXPECT_EQ(m_resources.Load<engine::TextAsset>("Base/Music/Music7"), nullptr);
  EXPECT_TRUE(log.Contains("RSRC: no resource \"Base/Music/Music7\" in the package"));
  // Nothing is remembered for a missing path: once the file is there it loads.
  Package("Base/Music/Music7.ogg");
  // The lookup now succeeds and the file is read and cached as the audio clip it is; just the
  // requested type does not fit. The next load with the right type therefore gets the cached
  // object, and the count stays at one.
  EXPECT_EQ(m_resources.Load<engine::TextAsset>("Base/Music/Music7"), nullptr);
  EXPECT_TRUE(log.Contains("RSRC: the resource \"Base/Music/Music7\" is of kind audio clip, not text"));
  EXPECT_TRUE(m_resources.IsCached("Base/Music/Music7"));
  EXPECT_TRUE(m_resources.Load<engine::AudioClipAsset>("Base/Music/Music7"));
  EXPECT_EQ(m_resources.CachedCount(), 1);

  // The two broken documents are reported under different tags, RSRC for the data asset and TMPL
  // for the template, so a log search has to cover both.
  Package("Bad/data.asset", "{ not json");
  Package("Bad/tmpl.json", "[1, 2");
  EXPECT_EQ(m_resources.Load<engine::DataAsset>("Bad/data"), nullptr);
  EXPECT_TRUE(log.Contains("RSRC: ERROR: the data asset"));
  EXPECT_EQ(m_resources.Load<engine::TemplateAsset>("Bad/tmpl"), nullptr);
  EXPECT_TRUE(log.Contains("TMPL: ERROR: bad template"));
  EXPECT_EQ(m_resources.Load<engine::TextAsset>("../escape"), nullptr);
  EXPECT_TRUE(log.Contains("not a plain relative path"));
}

// A damaged or missing data asset that many objects ask for is logged once, and how often it came again is
// said once at the end (it once filled the log with 501 copies of one line).
TEST_F(ResourcesTest, ADamagedOrMissingAssetIsLoggedOnceWithItsRepeatsCountedAtTheEnd) {
  // The text ends after the colon, so parsing fails. The path is kept because the expected log
  // line contains it in full.
  const fs::path broken = Package("Settings/broken.asset", "{\"a\": ");
  testing_support::LogCapture log;
  // Of 501 failed loads the first writes the line and the other 500 are counted. Of the two
  // requests for the absent asset one is counted, which also checks the singular wording "1 more
  // time".
  for (int i = 0; i < 501; ++i) EXPECT_EQ(m_resources.Load<engine::DataAsset>("Settings/broken"), nullptr);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(m_resources.LoadAsset("Settings/absent"), nullptr);
  EXPECT_EQ(log.Count("RSRC: ERROR: the data asset " + broken.string() + " is not valid JSON"), 1u);
  EXPECT_EQ(log.Count("RSRC: no resource \"Settings/absent\" in the package"), 1u);
  EXPECT_EQ(log.Lines().size(), 2u);
  // Adds one closing line for each of the two repeated faults, so two lines become four. The
  // function takes no Resources object, so the counts are kept outside m_resources.
  engine::LogFileFaultRepeats();
  EXPECT_EQ(log.Lines().size(), 4u);
  EXPECT_TRUE(log.Contains(broken.string() + ": the same fault came 500 more times (logged once)"));
  EXPECT_TRUE(log.Contains("\"Settings/absent\" in the package: the same fault came 1 more time (logged once)"));
  // Said once: the next end has nothing new to count.
  engine::LogFileFaultRepeats();
  EXPECT_EQ(log.Lines().size(), 4u);
}

// The same path under two roots gives two separate cache entries. Release and IsCached need the
// root as well, and dropping the downloaded copy leaves the packaged one cached.
TEST_F(ResourcesTest, CallersChooseTheRoot) {
  Package("Pack/Music/Music5.txt", "packaged");
  m_folder.Write("data/Pack/Music/Music5.txt", "downloaded");
  auto fromPackage = m_resources.Load<engine::TextAsset>("Pack/Music/Music5", ResourceRoot::Package);
  auto fromData = m_resources.Load<engine::TextAsset>("Pack/Music/Music5", ResourceRoot::PersistentData);
  ASSERT_TRUE(fromPackage && fromData);
  EXPECT_EQ(fromPackage->Text(), "packaged");
  EXPECT_EQ(fromData->Text(), "downloaded");
  EXPECT_EQ(fromData->Root(), ResourceRoot::PersistentData);
  EXPECT_TRUE(m_resources.Release("Pack/Music/Music5", ResourceRoot::PersistentData));
  EXPECT_TRUE(m_resources.IsCached("Pack/Music/Music5", ResourceRoot::Package));
}

// The file is two slices and 1000 bytes long. Two updates read a full slice each and the third
// reads the remaining 1000 bytes, which makes three frames. After the first, progress is one slice
// out of a little more than two, hence above 0.3.
TEST_F(ResourcesTest, SpreadLoadReadsASliceEachFrameWithProgress) {
  const size_t size = Resources::kAsyncBytesPerFrame * 2 + 1000;
  Package("Big/blob.bytes", std::string(size, 'b'));
  auto request = m_resources.LoadAsync("Big/blob");
  // LoadAsync finds the file but reads none of its content yet; progress stays at zero until the
  // first Update.
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(request->Progress(), 0.0f);
  std::vector<float> progress;
  int frames = 0;
  // The limit of ten frames makes a load that never finishes fail the test instead of hanging it.
  while (!request->IsDone() && frames < 10) {
    m_resources.Update();
    progress.push_back(request->Progress());
    ++frames;
  }
  EXPECT_EQ(frames, 3);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_GT(progress.front(), 0.3f);
  EXPECT_EQ(progress.back(), 1.0f);
  auto asset = request->As<engine::TextAsset>();
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->Bytes().size(), size);
  // Cached now: a load at once answers the same object, and another spread load is done at once.
  EXPECT_EQ(m_resources.Load<engine::TextAsset>("Big/blob"), asset);
  // No Update is needed here, because a cached path gives a request that is finished from the
  // start.
  auto again = m_resources.LoadAsync("Big/blob");
  EXPECT_TRUE(again->IsDone());
  EXPECT_EQ(again->GetAsset(), asset);
  // As checks the type of the finished asset and answers null when it does not fit, so a null from
  // As does not by itself mean that the load failed.
  EXPECT_EQ(request->As<engine::TextureAsset>(), nullptr);
}

TEST_F(ResourcesTest, SpreadLoadsOfMissingOrTinyFilesAndFinishingAtOnce) {
  testing_support::LogCapture log;
  auto missing = m_resources.LoadAsync("No/such");
  // A missing file gives a finished request with a null asset and full progress. Code that waits
  // for IsDone therefore ends, but it must still check the asset, since done does not mean loaded.
  EXPECT_TRUE(missing->IsDone());
  EXPECT_EQ(missing->GetAsset(), nullptr);
  EXPECT_EQ(missing->Progress(), 1.0f);

  Package("Small/a.txt", "a");
  Package("Small/empty.txt", "");
  // The first two files need one byte between them, so a single Update can finish both. This one
  // needs three slices and must still be open afterwards.
  Package("Small/b.txt", std::string(Resources::kAsyncBytesPerFrame * 3, 'z'));
  auto a = m_resources.LoadAsync("Small/a");
  auto empty = m_resources.LoadAsync("Small/empty");
  auto b = m_resources.LoadAsync("Small/b");
  // The request for the missing file is not counted, as it was finished when it was handed out.
  EXPECT_EQ(m_resources.PendingCount(), 3);
  m_resources.Update();
  EXPECT_TRUE(a->IsDone());
  EXPECT_TRUE(empty->IsDone());
  // An empty file is a valid asset with empty text, unlike a missing file, which gives null.
  ASSERT_TRUE(empty->As<engine::TextAsset>());
  EXPECT_EQ(empty->As<engine::TextAsset>()->Text(), "");
  EXPECT_FALSE(b->IsDone());
  // A load at once meanwhile is the object the spread load ends with.
  auto direct = m_resources.Load<engine::TextAsset>("Small/b");
  // Runs the rest of the pending loads to their end without further frames. The request for b must
  // adopt the object that is already cached, or two copies of one asset would be in use.
  m_resources.FinishPending();
  EXPECT_TRUE(b->IsDone());
  EXPECT_EQ(b->GetAsset(), direct);
  EXPECT_EQ(m_resources.PendingCount(), 0);
}

// The pending loads share one slice per Update. The first file needs two slices, so it cannot be
// complete after one Update and there is still something to cancel.
TEST_F(ResourcesTest, ACancelledSpreadLoadReadsNoFurtherAndCachesNothing) {
  Package("Big/one.bytes", std::string(Resources::kAsyncBytesPerFrame * 2, '1'));
  Package("Big/two.bytes", std::string(Resources::kAsyncBytesPerFrame / 2, '2'));
  auto one = m_resources.LoadAsync("Big/one");
  auto two = m_resources.LoadAsync("Big/two");
  m_resources.Update();
  EXPECT_TRUE(m_resources.Cancel(*one));
  // The request is no longer pending, so a second cancel finds nothing and answers false; the same
  // goes for a load that has finished, as the last line checks.
  EXPECT_FALSE(m_resources.Cancel(*one));
  // Cancelling does not mark a request as done. A loop that waits on IsDone alone is not ended by
  // it and needs its own way out.
  EXPECT_FALSE(one->IsDone());
  // The whole slice now goes to the load that is left, and it ends.
  m_resources.Update();
  EXPECT_TRUE(two->IsDone());
  EXPECT_EQ(m_resources.PendingCount(), 0);
  EXPECT_FALSE(m_resources.IsCached("Big/one"));
  EXPECT_FALSE(m_resources.Cancel(*two));
}

// WriteFile takes the full name with its extension and creates missing folders, while the cache is
// keyed by the path used in Load, here without the extension. A write has to find and drop that
// entry, or the loader would go on answering v1.
TEST_F(ResourcesTest, WriteFileReplacesWholeFilesUnderTheDataFolderOnly) {
  ASSERT_TRUE(m_resources.WriteFile("Repositorys/ANDROID/manifest.txt", "v1"));
  auto cached = m_resources.Load<engine::TextAsset>("Repositorys/ANDROID/manifest", ResourceRoot::PersistentData);
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached->Text(), "v1");
  ASSERT_TRUE(m_resources.WriteFile("Repositorys/ANDROID/manifest.txt", "v2"));
  // The cached copy of the replaced file is forgotten.
  EXPECT_FALSE(m_resources.IsCached("Repositorys/ANDROID/manifest", ResourceRoot::PersistentData));
  EXPECT_EQ(m_resources.Load<engine::TextAsset>("Repositorys/ANDROID/manifest", ResourceRoot::PersistentData)->Text(),
            "v2");
  EXPECT_EQ(m_resources.ReadFile("Repositorys/ANDROID/manifest.txt", ResourceRoot::PersistentData), "v2");
  // Looks through the whole data folder for names with .tmp-, so that no helper file of a write
  // stays behind next to the real ones.
  for (const auto& entry : fs::recursive_directory_iterator(m_folder.Path() / "data")) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
  }

  testing_support::LogCapture log;
  // Five shapes of path that WriteFile must refuse: climbing out, absolute, climbing out halfway,
  // empty and with an empty part. Each adds one log line, and they are counted before the link
  // case below so that the sum is exactly five.
  for (const char* bad : {"../outside.txt", "/tmp/abs.txt", "a/../../x.txt", "", "a//b"}) {
    EXPECT_FALSE(m_resources.WriteFile(bad, "no")) << bad;
  }
  EXPECT_FALSE(fs::exists(m_folder.Path() / "outside.txt"));
  EXPECT_EQ(log.Count("RSRC: ERROR: refused to write"), 5u);
  // As text up/escaped.txt is a plain path, but the link would carry the write into the folder
  // above the data folder.
  fs::create_directory_symlink(m_folder.Path(), m_folder.Path() / "data" / "up");
  EXPECT_FALSE(m_resources.WriteFile("up/escaped.txt", "no"));
  EXPECT_FALSE(fs::exists(m_folder.Path() / "escaped.txt"));
  // A refused path and an absent file both give an empty result, so a caller cannot tell them
  // apart by the return value.
  EXPECT_FALSE(m_resources.ReadFile("../package/x", ResourceRoot::PersistentData));
  EXPECT_FALSE(m_resources.ReadFile("not-there.txt", ResourceRoot::PersistentData));
}

TEST_F(ResourcesTest, DownloadsArriveInTheDataFolderWhileRunning) {
  testing_support::LogCapture log;
  // Makes sure the folder exists before the first lookup. A folder listing remembered from that
  // failed lookup would lack the new file, so the load after WriteFile succeeds just when such
  // knowledge is renewed.
  m_folder.Write("data/Pack/World/Level23/other.txt", "x");
  EXPECT_EQ(m_resources.Load<engine::TextAsset>("Pack/World/Level23/piece", ResourceRoot::PersistentData), nullptr);
  ASSERT_TRUE(m_resources.WriteFile("Pack/World/Level23/piece.txt", "downloaded"));
  auto piece = m_resources.Load<engine::TextAsset>("Pack/World/Level23/piece", ResourceRoot::PersistentData);
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->Text(), "downloaded");
}

// ListFiles goes down into subfolders and gives file paths relative to the root, with their
// extensions and in a fixed order the test compares. For it an empty path means the root itself,
// although WriteFile refuses one.
TEST_F(ResourcesTest, ListingAndDeletingStayInsideTheDataFolder) {
  ASSERT_TRUE(m_resources.WriteFile("Repositorys/ANDROID/Resources/Pack/Music/Music5.ab", "a"));
  ASSERT_TRUE(m_resources.WriteFile("Repositorys/ANDROID/Resources/Pack/Music/Music6.ab", "b"));
  ASSERT_TRUE(m_resources.WriteFile("Repositorys/manifest.txt", "m"));
  EXPECT_EQ(m_resources.ListFiles("Repositorys/ANDROID", ResourceRoot::PersistentData),
            (std::vector<std::string>{"Repositorys/ANDROID/Resources/Pack/Music/Music5.ab",
                                      "Repositorys/ANDROID/Resources/Pack/Music/Music6.ab"}));
  EXPECT_EQ(m_resources.ListFiles("", ResourceRoot::PersistentData).size(), 3u);
  auto manifest = m_resources.Load<engine::TextAsset>("Repositorys/manifest", ResourceRoot::PersistentData);
  ASSERT_TRUE(manifest);

  EXPECT_TRUE(m_resources.DeletePath("Repositorys/ANDROID"));
  EXPECT_TRUE(m_resources.DeletePath("Repositorys/ANDROID"));  // nothing left: still true
  EXPECT_EQ(m_resources.ListFiles("", ResourceRoot::PersistentData), (std::vector<std::string>{"Repositorys/manifest.txt"}));
  EXPECT_TRUE(m_resources.DeletePath("Repositorys/manifest.txt"));
  // Deleting a file also drops its cache entry, so a later load cannot answer with a file that is
  // gone.
  EXPECT_FALSE(m_resources.IsCached("Repositorys/manifest", ResourceRoot::PersistentData));

  const fs::path keep = m_folder.Write("keep.txt", "outside");
  // Listing through this link would show files outside the root, and deleting through it would
  // remove them. DeletePath may still take away the link itself, as it lies inside the data
  // folder.
  fs::create_directory_symlink(m_folder.Path(), m_folder.Path() / "data" / "up");
  testing_support::LogCapture log;
  EXPECT_FALSE(m_resources.DeletePath("../keep.txt"));
  EXPECT_FALSE(m_resources.DeletePath("up/keep.txt"));
  EXPECT_TRUE(m_resources.ListFiles("../", ResourceRoot::PersistentData).empty());
  EXPECT_TRUE(m_resources.ListFiles("up", ResourceRoot::PersistentData).empty());
  EXPECT_TRUE(m_resources.DeletePath("up"));  // the link goes, not what it points at
  EXPECT_TRUE(fs::exists(keep));
  // Two refused deletions and two refused listings make four. Removing the link was allowed and
  // adds no line.
  EXPECT_EQ(log.Count("RSRC: ERROR: refused to"), 4u);
}

// A cached asset belongs to the folder it was read from, so giving a root a new folder drops the
// entries of that root. Those of the other root stay.
TEST_F(ResourcesTest, ChangingARootForgetsWhatCameFromIt) {
  Package("A/x.txt", "one");
  m_folder.Write("data/A/x.txt", "two");
  m_resources.Load<engine::TextAsset>("A/x");
  m_resources.Load<engine::TextAsset>("A/x", ResourceRoot::PersistentData);
  m_resources.SetFolder(ResourceRoot::Package, m_folder.Path() / "other");
  EXPECT_FALSE(m_resources.IsCached("A/x"));
  EXPECT_TRUE(m_resources.IsCached("A/x", ResourceRoot::PersistentData));
}

}  // namespace
