// The downloaded world textures (VxrPathData, VxrManager) and what the world look shows with them: the world
// cards' pictures (ImageTools) and a world's texture by material in downloaded-content mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <stb/stb_image_write.h>

#include "engine/device/device.h"
#include "engine/render/render_events.h"
#include "engine/scene/game_object.h"
#include "net/vxr_manager.h"
#include "render/look/image_tools.h"
#include "render/look/native_texture_plugin.h"
#include "render/look_fixture.h"
#include "support/log_capture.h"
#include "track/level_designer.h"
#include "render/look/look_game.h"
#include "support/process_reset.h"

namespace {

// Each row pairs an entry text with the path and size that parsing must leave. The two halves are
// judged apart: one bad number zeroes both sizes but keeps the path, so "World/Back1.png|4097|32"
// gives the path with 0 x 0, while a path that leaves the content folder is emptied and keeps its
// 4 x 4.
TEST(VxrPathDataTest, ReadsAnEntryAndRefusesWhatItCannotUse) {
  struct Case {
    const char* text;
    const char* path;
    int width, height;
  };
  // A fourth field is ignored, but trailing letters in a number spoil it ("32px"). The last row
  // shows that a name merely starting with two dots is accepted; only ".." as a whole folder step
  // is refused.
  const Case cases[] = {
      {"World/Back1.png|64|32", "World/Back1.png", 64, 32},
      {"", "", 0, 0},
      {"World/Back1.png", "World/Back1.png", 0, 0},
      {"World/Back1.png|64", "World/Back1.png", 0, 0},
      {"World/Back1.png|sixty|32", "World/Back1.png", 0, 0},
      {"World/Back1.png|64|32px", "World/Back1.png", 0, 0},
      {"World/Back1.png|64|32|extra", "World/Back1.png", 64, 32},
      {"World/Back1.png|0|32", "World/Back1.png", 0, 0},
      {"World/Back1.png|-4|32", "World/Back1.png", 0, 0},
      {"World/Back1.png|4097|32", "World/Back1.png", 0, 0},
      {"World/Back1.png|99999999999|32", "World/Back1.png", 0, 0},
      {"../Back1.png|4|4", "", 4, 4},
      {"World/../../Back1.png|4|4", "", 4, 4},
      {"/etc/Back1.png|4|4", "", 4, 4},
      {"C:\\Back1.png|4|4", "", 4, 4},
      {"World/..hidden.png|4|4", "World/..hidden.png", 4, 4},
  };
  // The capture has to exist before the first entry is parsed, because the messages checked after
  // the loop are logged while the entries are built.
  testing_support::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const VxrPathData data(c.text);
    EXPECT_EQ(data.m_savePath, c.path);
    EXPECT_EQ(data.m_width, c.width);
    EXPECT_EQ(data.m_height, c.height);
  }
  EXPECT_TRUE(log.Contains("MTMN: the texture file \"../Back1.png\" lies outside the downloaded content; it is not read"));
  EXPECT_TRUE(log.Contains("MTMN: the texture entry \"World/Back1.png|4097|32\" needs a width and a height of 1 to 4096 pixels"));
}

// A package with a picture per world card and the default picture, a downloaded-content folder for the
// downloaded files, and the look's door to them.
class WorldPicturesTest : public look_test::LookTest {
 protected:
  // The old folder, device facts and texture door are each remembered before they are replaced, so
  // that TearDown can put them back. The resource root and the device facts are pointed at the
  // same temporary folder; changing only one would leave the two disagreeing about where downloads
  // lie.
  void SetUp() override {
    LookTest::SetUp();
    m_previousData = engine::Resources::Instance().Folder(engine::ResourceRoot::PersistentData);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::PersistentData, m_data.Path());
    m_previousFacts = engine::Device::Facts();
    engine::DeviceFacts facts = m_previousFacts;
    facts.persistentDataFolder = m_data.Path().string();
    engine::Device::Set(facts);
    for (const char* picture : {"Cards/Show1", "Cards/Show36", "Cards/Thumb1", "Cards/Thumb36", "Cards/Fallback",
                                ImageTools::kDefaultWorldPicture}) {
      // The file gets ".png" while the tests ask for the bare name, such as "Cards/Show1". Package
      // pictures have red 10, a value that no downloaded card picture is checked for.
      WritePng(m_package.Path() / (std::string(picture) + ".png"), 2, 10);
    }
    UsePackage();
    // Forgetting the manager drops textures cached by an earlier test; the cache goes by save
    // path, and the tests reuse the same paths with other colours.
    ProcessReset::Forget<VxrManager>();
    m_previousDoor = &DownloadedTextures::Current();
    DownloadedTextures::Install(&VxrManager::LookDoor());
    NativeTexturePlugin::TexClear();
    engine::RenderEvents::Clear();
  }
  // LookGame is reset first, so the answer installed by Present is no longer consulted. The two
  // path lists are static and outlive the fixture, so they are emptied by hand, and the base class
  // is torn down last because it was set up first.
  void TearDown() override {
    LookGame::Reset();
    DownloadedTextures::Install(m_previousDoor);
    ProcessReset::Forget<VxrManager>();
    NativeTexturePlugin::TexClear();
    engine::RenderEvents::Clear();
    MaterialManager::m_worldShowVxrPaths.clear();
    MaterialManager::m_worldThumbnailVxrPaths.clear();
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::PersistentData, m_previousData);
    engine::Device::Set(m_previousFacts);
    LookTest::TearDown();
  }
  // A square picture whose red byte tells it apart.
  static void WritePng(const std::filesystem::path& file, int size, int red) {
    // The vector starts zeroed, so green and blue stay 0 and only red and alpha need writing. A
    // size of 2 gives 2 * 2 * 4 = 16 bytes.
    std::vector<uint8_t> rgba(static_cast<size_t>(size * size * 4));
    for (size_t i = 0; i < rgba.size(); i += 4) {
      rgba[i] = static_cast<uint8_t>(red);
      rgba[i + 3] = 255;
    }
    // The PNG writer does not create folders, so a path such as "Cards/Show1.png" needs its parent
    // made first.
    std::filesystem::create_directories(file.parent_path());
    stbi_write_png(file.string().c_str(), size, size, 4, rgba.data(), size * 4);
  }
  // Stands in for a finished download by writing the file straight into the persistent folder; no
  // request is made.
  void Download(const std::string& savePath, int red, int size = 4) { WritePng(m_data.Path() / savePath, size, red); }
  // Builds the text only, for example "Cards/Show1.png|4|4", and creates no file. The default size
  // equals Download's, so the declared and the real size agree unless a test passes its own.
  static std::string Entry(const std::string& savePath, int size = 4) { return fmt::format("{0}|{1}|{1}", savePath, size); }

  // The live manager: built-in pictures for worlds 1 and 36, or (downloaded) file entries for them.
  MaterialManager* Manager(bool downloaded) {
    auto* object = engine::GameObject::Create("MaterialManager");
    // The object stays inactive until its lists are filled, so that activating it at the end finds
    // the complete set-up.
    object->SetActive(false);
    auto* manager = object->AddComponent<MaterialManager>();
    // The lists are indexed by world number minus one, so world 36 sits at index 35 of the 53
    // entries; the others stay blank. With downloaded set, the built-in lists stay wholly blank,
    // so a picture that appears can't have come from them.
    manager->WorldShowTextures.assign(53, "");
    manager->WorldThumbnailTextures.assign(53, "");
    if (downloaded) {
      manager->strWorldShowTextures.assign(53, "");
      manager->strWorldThumbnailTextures.assign(53, "");
      for (int world : {1, 36}) {
        manager->strWorldShowTextures[static_cast<size_t>(world - 1)] = Entry(fmt::format("Cards/Show{0}.png", world));
        manager->strWorldThumbnailTextures[static_cast<size_t>(world - 1)] = Entry(fmt::format("Cards/Thumb{0}.png", world));
      }
    } else {
      for (int world : {1, 36}) {
        manager->WorldShowTextures[static_cast<size_t>(world - 1)] = fmt::format("Cards/Show{0}", world);
        manager->WorldThumbnailTextures[static_cast<size_t>(world - 1)] = fmt::format("Cards/Thumb{0}", world);
      }
    }
    object->SetActive(true);
    return manager;
  }
  // The red byte of a downloaded texture once the decoder has run; -1 for none.
  static int Red(const std::shared_ptr<engine::Texture>& texture) {
    // -1 lies outside the byte range, so a missing texture fails a colour check with a clear
    // number instead of crashing.
    if (!texture) return -1;
    // Decoding waits for a render event, so reading the pixel before this call would not yet give
    // the file's colour.
    engine::RenderEvents::RunPending();
    // The pixel is a float from 0 to 1; adding 0.5 before the cut rounds to the nearest byte, so
    // 40 / 255 comes back as 40 and not 39.
    return static_cast<int>(texture->GetPixel(0, 0).r * 255.0f + 0.5f);
  }
  // The home screens' answer that every level's content is on the device, or that none is.
  struct EveryLevel final : LookGame {
    bool present = false;
    bool IsLevelContentPresent(int) const override { return present; }
  };
  static void Present(bool present) {
    // Static because LookGame keeps the pointer after this function returns. Later calls change
    // the same object.
    static EveryLevel answer;
    answer.present = present;
    LookGame::Install(&answer);
  }

  testing_support::TempFolder m_data{"tr-downloaded"};
  std::filesystem::path m_previousData;
  engine::DeviceFacts m_previousFacts;
  // Borrowed, not owned: it is only held to be installed again.
  const DownloadedTextures* m_previousDoor = nullptr;
};

TEST_F(WorldPicturesTest, TheManagerDecodesAFileOnceAndKeepsItUntilUnloaded) {
  Download("Cards/Show1.png", 40);
  const VxrPathData entry(Entry("Cards/Show1.png"));
  EXPECT_FALSE(VxrManager::Exists(VxrPathData("")));
  EXPECT_FALSE(VxrManager::Exists(VxrPathData(Entry("Cards/Show2.png"))));
  EXPECT_TRUE(VxrManager::Exists(entry));

  // The texture is handed out before its pixels are decoded; its width is already known from the
  // entry.
  auto texture = VxrManager::Load(entry);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 4);
  EXPECT_EQ(Red(texture), 40) << "decoded from the file at the next render event";
  EXPECT_EQ(VxrManager::Load(entry), texture) << "cached by its save path";

  // Unload takes the bare save path, without the sizes, since that is the cache key.
  VxrManager::Unload({"Cards/Show1.png"});
  EXPECT_FALSE(VxrManager::IsCached("Cards/Show1.png"));
  // The test still holds the old texture, so its address can't be reused and a different pointer
  // proves that a new one was made.
  EXPECT_NE(VxrManager::Load(entry), texture);

  EXPECT_EQ(VxrManager::Load(VxrPathData("Cards/Show2.png|0|4")), nullptr) << "no size to make a texture of";
  EXPECT_EQ(VxrManager::Load(VxrPathData("../Cards/Show1.png|4|4")), nullptr);
  EXPECT_FALSE(VxrManager::Exists(VxrPathData("../tr-downloaded/Cards/Show1.png|4|4")));
}

// Present content selects the show picture and absent content the thumbnail. Levels 0 and -3 both
// land on world 36, and level 54, one more than the 53 entries, ends at the caller's picture.
TEST_F(WorldPicturesTest, BuiltInCardsShowTheWorldsPictureOnceItsContentIsPresent) {
  Manager(false);
  struct Case {
    int level;
    bool present;
    const char* shown;
  };
  const Case cases[] = {
      {1, true, "Cards/Show1"},     {1, false, "Cards/Thumb1"},    {0, true, "Cards/Show36"},
      {-3, false, "Cards/Thumb36"}, {54, true, "Cards/Fallback"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("level {0}, present {1}", c.level, c.present));
    Present(c.present);
    auto texture = ImageTools::GetWorldNodeTexture(c.level, "Cards/Fallback");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Name(), c.shown);
  }
}

// World 36 has both files and world 1 only a thumbnail, so each step of the fallback can be
// reached in turn. The distinct red values 36, 136 and 101 tell which file was used.
TEST_F(WorldPicturesTest, DownloadedCardsFallBackToTheThumbnailAndThenToADefault) {
  ASSERT_TRUE(Manager(true)->IsReadVxr());
  Download("Cards/Show36.png", 36);
  Download("Cards/Thumb36.png", 136);
  Download("Cards/Thumb1.png", 101);

  Present(true);
  EXPECT_EQ(Red(ImageTools::GetWorldNodeTexture(0, "Cards/Fallback")), 36) << "level 0 is world 36";
  EXPECT_EQ(Red(ImageTools::GetWorldNodeTexture(1, "Cards/Fallback")), 101) << "no show picture: the thumbnail";
  std::filesystem::remove(m_data.Path() / "Cards/Thumb1.png");
  // Deleting the file is not enough: the thumbnail was loaded just above and would still be served
  // from the cache.
  ProcessReset::Forget<VxrManager>();
  auto fallback = ImageTools::GetWorldNodeTexture(1, "Cards/Fallback");
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->Name(), "Cards/Fallback") << "neither: the caller's picture";

  Present(false);
  EXPECT_EQ(Red(ImageTools::GetWorldNodeTexture(36, "Cards/Fallback")), 136) << "absent content: the thumbnail";
  auto absent = ImageTools::GetWorldNodeTexture(1, "Cards/Fallback");
  ASSERT_NE(absent, nullptr);
  EXPECT_EQ(absent->Name(), ImageTools::kDefaultWorldPicture) << "the caller's picture is not used";
}

TEST_F(WorldPicturesTest, UnloadingACardForgetsOnlyItsDownloadedPictures) {
  Manager(true);
  // The colour does not matter here, as only the cache is examined.
  for (const char* file : {"Cards/Show1.png", "Cards/Thumb1.png", "Cards/Show36.png"}) Download(file, 9);
  for (const char* file : {"Cards/Show1.png", "Cards/Thumb1.png", "Cards/Show36.png"}) {
    ASSERT_NE(VxrManager::Load(VxrPathData(Entry(file))), nullptr);
  }
  // Level 0 is drawn as world 36, yet unloading it leaves that world's picture cached too, as the
  // last check confirms.
  ImageTools::UnLoadWorldTexture(0);
  EXPECT_TRUE(VxrManager::IsCached("Cards/Show1.png")) << "level 0 unloads nothing downloaded";
  ImageTools::UnLoadWorldTexture(1);
  EXPECT_FALSE(VxrManager::IsCached("Cards/Show1.png"));
  EXPECT_FALSE(VxrManager::IsCached("Cards/Thumb1.png"));
  EXPECT_TRUE(VxrManager::IsCached("Cards/Show36.png"));
}

TEST_F(WorldPicturesTest, InDownloadedModeAWorldsTextureComesFromItsKindsFiles) {
  MaterialManager* manager = Manager(true);
  // Reconfigured by hand after set-up: one file entry per theme for the backdrop and the enemies.
  const int themes = 75;
  auto& backgrounds = manager->worldTextureFiles[static_cast<size_t>(MaterialManager::TextureIdx::Background)];
  auto& enemies = manager->worldTextureFiles[static_cast<size_t>(MaterialManager::TextureIdx::Enemy)];
  backgrounds.clear();
  enemies.clear();
  for (int theme = 0; theme < themes; ++theme) {
    backgrounds.push_back(Entry(fmt::format("World/Back{0}.png", theme)));
    // Backdrops use red 0 to 74 and enemies 100 to 174, so the ranges never meet and the byte
    // reveals both kind and theme.
    enemies.push_back(Entry(fmt::format("World/Enemy{0}.png", theme)));
    Download(fmt::format("World/Back{0}.png", theme), theme);
    Download(fmt::format("World/Enemy{0}.png", theme), 100 + theme);
  }
  // The starting theme number counts from 1 and the file lists from 0.
  const int theme = LevelDesigner::GetStartingThemeNumberFor(3) - 1;
  EXPECT_EQ(Red(MaterialManager::GetTextureByLevelNumber(3, MaterialName::Background)), theme);
  EXPECT_EQ(Red(MaterialManager::GetTextureByLevelNumber(3, MaterialName::Pickup)), 100 + theme)
      << "pickups show the enemies' file in this mode";
  EXPECT_EQ(MaterialManager::GetTextureByLevelNumber(3, MaterialName::Ball), nullptr) << "no file list of its own";
  EXPECT_EQ(MaterialManager::GetTextureByLevelNumber(3, MaterialName::General), nullptr) << "an empty list";
}

}  // namespace
