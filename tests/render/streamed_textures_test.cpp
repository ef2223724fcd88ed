// Streamed world textures: two slots of empty textures filled from image files by the texture decoder,
// shown and decoded ahead as the themes change.
#include <cmath>
#include <filesystem>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include "engine/render/render_events.h"
#include "engine/render/texture.h"
#include "look_fixture.h"
#include "render/look/native_texture_plugin.h"
#include "support/log_capture.h"
#include "track/level_designer.h"
#include "render/look/look_game.h"

namespace {

using K = MaterialManager::TextureIdx;
constexpr int kThemes = 47;  // entry 45 serves the logo card
// Kept small because SetUp writes 8 * 47 = 376 pictures for each test. The same number goes into
// the file entries as the size a slot expects.
constexpr int kSize = 4;

class StreamedTexturesTest : public look_test::LookTest {
 protected:
  // The MaterialManager fields, the decoder queue and the render events are shared by the whole
  // process, so each test resets them instead of relying on what an earlier one left. The
  // persistent folder is pointed at the temporary one, and the old path is kept for TearDown.
  void SetUp() override {
    LookTest::SetUp();
    m_previousData = engine::Resources::Instance().Folder(engine::ResourceRoot::PersistentData);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::PersistentData, m_data.Path());
    for (int kind = 0; kind < 8; ++kind) {
      for (int theme = 0; theme < kThemes; ++theme) WriteFile(kind, theme, kSize);
    }
    MaterialManager::bWorkInSpecTexture = false;
    MaterialManager::curText = -1;
    MaterialManager::texSwitch = 1;
    MaterialManager::bIgnoreApplyTexture = false;
    NativeTexturePlugin::TexClear();
    engine::RenderEvents::Clear();
  }
  void TearDown() override {
    MaterialManager::bWorkInSpecTexture = false;
    LookGame::Reset();
    NativeTexturePlugin::TexClear();
    engine::RenderEvents::Clear();
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::PersistentData, m_previousData);
    LookTest::TearDown();
  }
  static std::string Name(int kind, int theme) { return fmt::format("World/{0}_{1}.png", kind, theme); }
  // A picture whose red byte is its theme and green byte its kind.
  void WriteFile(int kind, int theme, int size) {
    std::vector<uint8_t> rgba(static_cast<size_t>(size * size * 4));
    for (size_t i = 0; i < rgba.size(); i += 4) {
      rgba[i] = static_cast<uint8_t>(theme);
      // The largest kind gives 7 * 20 = 140, so the product fits in a byte. PNG is lossless, so
      // both marks can be read back exactly after decoding.
      rgba[i + 1] = static_cast<uint8_t>(kind * 20);
      rgba[i + 2] = 0;
      rgba[i + 3] = 255;
    }
    const auto file = m_data.Path() / Name(kind, theme);
    std::filesystem::create_directories(file.parent_path());
    stbi_write_png(file.string().c_str(), size, size, 4, rgba.data(), size * 4);
  }
  // The component is added while its object is inactive, so the lists can be filled before
  // activation puts them to use. Entries look like "World/0_12.png|4|4", the name followed by
  // width and height. The packaged texture names are left empty for every theme, which leaves the
  // files as the source.
  MaterialManager* SetUpStreamed() {
    auto* object = engine::GameObject::Create("MaterialManager");
    object->SetActive(false);
    auto* manager = object->AddComponent<MaterialManager>();
    for (int kind = 0; kind < 8; ++kind) {
      manager->worldTextures[static_cast<size_t>(kind)].assign(kThemes, "");
      auto& files = manager->worldTextureFiles[static_cast<size_t>(kind)];
      files.clear();
      for (int theme = 0; theme < kThemes; ++theme) files.push_back(fmt::format("{0}|{1}|{1}", Name(kind, theme), kSize));
    }
    object->SetActive(true);
    return manager;
  }
  static std::shared_ptr<engine::Texture> Shown(MaterialName name) {
    return MaterialManager::Materials.Item(name)->MainTexture();
  }
  // The theme whose file a texture holds (its red byte).
  static int ThemeIn(const engine::Texture& texture) { return static_cast<int>(std::lround(texture.GetPixel(0, 0).r * 255)); }

  testing_support::TempFolder m_data{"tr-look-data"};

 private:
  std::filesystem::path m_previousData;
};

TEST_F(StreamedTexturesTest, TwoSlotsServeEveryThemeAndNothingShowsBeforeALoad) {
  SetUpStreamed();
  ASSERT_TRUE(MaterialManager::bWorkInSpecTexture);
  ASSERT_EQ(MaterialManager::WorldTextures.size(), static_cast<size_t>(kThemes));
  const auto& sets = MaterialManager::WorldTextures;
  EXPECT_NE(sets[0][MaterialName::General], sets[1][MaterialName::General]);
  // Theme 0 has one slot to itself in the table and all the other entries point at the second, so
  // 47 entries need just two textures of each kind.
  for (size_t i = 2; i < sets.size(); ++i) EXPECT_EQ(sets[i][MaterialName::General], sets[1][MaterialName::General]);
  EXPECT_EQ(sets[1][MaterialName::General]->Width(), kSize);
  EXPECT_EQ(sets[0][MaterialName::Laser], sets[0][MaterialName::Enemy]) << "one decode serves a kind";

  MaterialManager::currentBallIndex = 3;
  // Nothing has been loaded yet, so the request for theme 9 must neither move the ball index from
  // 3 nor queue a decode.
  MaterialManager::ApplyTexture(9);
  EXPECT_EQ(MaterialManager::currentBallIndex, 3);
  EXPECT_EQ(NativeTexturePlugin::PendingCount(), 0);
}

TEST_F(StreamedTexturesTest, ARunStartShowsSlotOneAndEachThemeChangeSwapsSlotsAndDecodesAhead) {
  SetUpStreamed();
  // Asked for before the run starts, this is the theme that slot 0 must hold once the decodes have
  // run.
  const int next = LevelDesigner::NextWorldThemeIndex();
  // The argument counts from 1, so 8 means index 7, which is decoded into the slot shown first,
  // slot 1.
  MaterialManager::Initialize(8);  // theme index 7
  engine::RenderEvents::RunPending();
  const auto& sets = MaterialManager::WorldTextures;
  EXPECT_EQ(Shown(MaterialName::General), sets[1][MaterialName::General]);
  EXPECT_EQ(ThemeIn(*sets[1][MaterialName::General]), 7);
  EXPECT_EQ(ThemeIn(*sets[0][MaterialName::General]), next);
  EXPECT_EQ(MaterialManager::texSwitch, 1);
  EXPECT_EQ(MaterialManager::curText, 7);

  // The first theme change shows slot 0 and decodes the theme after it into slot 1 over later events.
  MaterialManager::StartRecolorTo(next);
  MaterialManager::EndRecolor(false);
  EXPECT_EQ(Shown(MaterialName::Enemy), sets[0][MaterialName::Enemy]);
  EXPECT_EQ(MaterialManager::texSwitch, 0);
  EXPECT_GT(NativeTexturePlugin::PendingCount(), 0);
  // The decode into slot 1 is queued but not done, so the slot still holds theme 7. It changes
  // only as the loop below fires the decode-ahead event until the queue is empty.
  EXPECT_EQ(ThemeIn(*sets[1][MaterialName::General]), 7) << "nothing decoded before the render events";
  while (NativeTexturePlugin::PendingCount() > 0) NativeTexturePlugin::GetRenderEventFunc()(NativeTexturePlugin::kAheadEvent);
  EXPECT_EQ(ThemeIn(*sets[1][MaterialName::General]), MaterialManager::curText);
}

TEST_F(StreamedTexturesTest, TheLogoCardShowsItsBackdropEntryInBothSlots) {
  SetUpStreamed();
  struct OnTheLogoCard final : LookGame {
    bool IsMenuShown() const override { return true; }
  };
  // Only the pointer is installed and TearDown resets it after the test body has ended, so the
  // object is static to outlive the body.
  static const OnTheLogoCard logoCard;
  LookGame::Install(&logoCard);
  // Themes 3 and 9 are passed, yet both slots must end up with the logo card's backdrop, because
  // the menu counts as shown.
  MaterialManager::StartSmartLerping(3, 9, false);
  engine::RenderEvents::RunPending();
  const auto& sets = MaterialManager::WorldTextures;
  EXPECT_EQ(ThemeIn(*sets[0][MaterialName::Background]), MaterialManager::kLogoCardBackground);
  EXPECT_EQ(ThemeIn(*sets[1][MaterialName::Background]), MaterialManager::kLogoCardBackground);
  EXPECT_EQ(MaterialManager::Materials.Item(MaterialName::Background)->GetTexture("_AltTex"), sets[1][MaterialName::Background]);
  // The background-only load decodes the scenery's and the backdrop's files, nothing else.
  EXPECT_EQ(ThemeIn(*sets[0][MaterialName::General]), 0);
  EXPECT_EQ(sets[0][MaterialName::General]->GetPixel(0, 0).g, 0.0f);
}

TEST_F(StreamedTexturesTest, AMissingFileFallsBackToThemeZeroOnceAndAFileOfAnotherSizeIsRefused) {
  SetUpStreamed();
  std::filesystem::remove(m_data.Path() / Name(static_cast<int>(K::General), 12));
  // Only the General file of theme 12 is missing, but the whole slot falls back: Enemy reads 0
  // too, although its own file for theme 12 exists. A slot therefore does not mix two themes here.
  MaterialManager::LoadAndApplyTexture(12, 1, false);
  engine::RenderEvents::RunPending();
  const auto& sets = MaterialManager::WorldTextures;
  EXPECT_EQ(ThemeIn(*sets[1][MaterialName::General]), 0);
  EXPECT_EQ(ThemeIn(*sets[1][MaterialName::Enemy]), 0);

  // Now the fallback file is gone as well, with theme 12's still missing. The load must give up
  // after one try, and the empty queue shows that it does not keep asking.
  std::filesystem::remove(m_data.Path() / Name(static_cast<int>(K::General), 0));
  testing_support::LogCapture log;
  MaterialManager::LoadAndApplyTexture(12, 0, false);
  engine::RenderEvents::RunPending();
  EXPECT_TRUE(log.Contains("slot 0 keeps its textures"));
  EXPECT_EQ(NativeTexturePlugin::PendingCount(), 0);

  // The 8x8 picture replaces a 4x4 one. Unlike a missing file, a wrong size costs that one texture
  // only: Background keeps theme 0 from the first load while Midground moves on to 20.
  WriteFile(static_cast<int>(K::Background), 20, kSize * 2);
  log.Clear();
  MaterialManager::LoadAndApplyTexture(20, 1, true);
  engine::RenderEvents::RunPending();
  EXPECT_TRUE(log.Contains("is 8x8, its slot 4x4; it is not loaded"));
  EXPECT_EQ(ThemeIn(*sets[1][MaterialName::Background]), 0);
  EXPECT_EQ(ThemeIn(*sets[1][MaterialName::Midground]), 20) << "the scenery's file of the right size loads";
}

}  // namespace
