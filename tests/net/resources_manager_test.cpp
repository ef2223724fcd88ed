// The package gate: its cache by path (one load for many calls, a freed or missing asset looked up again,
// a wrong type answering null), loads spread over frames under a key and their stopping, and pictures
// decoded from raw bytes.
#include "bridges/resources_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/my_coroutine.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using engine::Resources;

struct Delivery {
  std::string path;
  std::shared_ptr<engine::Asset> obj;
};

class ResourcesManagerTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_old = Resources::Instance().Folder(engine::ResourceRoot::Package);
    Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_folder.Path());
    ResourcesManager::ClearCache();
  }
  void TearDown() override {
    MyCoroutine::CoroutineManager::DestroyAllCoroutine();
    ResourcesManager::ClearCache();
    Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_old);
    EngineTest::TearDown();
  }

  void Write(const std::string& relative, const std::string& bytes) { m_folder.Write(relative, bytes); }
  ResourcesFinished Collect() {
    return [this](const std::string& path, const std::shared_ptr<engine::Asset>& obj) {
      m_delivered.push_back({path, obj});
    };
  }

  testing_support::TempFolder m_folder{"resources-manager"};
  std::filesystem::path m_old;
  std::vector<Delivery> m_delivered;
};

TEST_F(ResourcesManagerTest, TwoLoadsOfAPathReadItOnce) {
  Write("Prefab/UI/ToastUI.txt", "first");
  auto first = ResourcesManager::Load<engine::TextAsset>("Prefab/UI/ToastUI");
  ASSERT_TRUE(first);
  // Changing the file under a cached path shows that the second load did not read it again.
  Write("Prefab/UI/ToastUI.txt", "second");
  auto second = ResourcesManager::Load<engine::TextAsset>("Prefab/UI/ToastUI");
  EXPECT_EQ(second, first);
  EXPECT_EQ(second->Text(), "first");
  EXPECT_EQ(ResourcesManager::Load<engine::Asset>("Prefab/UI/ToastUI"), first);
}

TEST_F(ResourcesManagerTest, AFreedAssetIsReadAgain) {
  Write("Base/Texture/default_world.txt", "old");
  std::weak_ptr<engine::TextAsset> was = ResourcesManager::Load<engine::TextAsset>("Base/Texture/default_world");
  ASSERT_FALSE(was.expired());
  // Nobody holds it: the engine's sweep frees it, which empties the entry but keeps it.
  ResourcesManager::UnloadUnusedAssets();
  EXPECT_TRUE(was.expired());
  EXPECT_TRUE(ResourcesManager::HasEntry("Base/Texture/default_world"));
  EXPECT_FALSE(ResourcesManager::IsLoaded("Base/Texture/default_world"));
  Write("Base/Texture/default_world.txt", "new");
  auto again = ResourcesManager::Load<engine::TextAsset>("Base/Texture/default_world");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Text(), "new");
}

TEST_F(ResourcesManagerTest, AHeldAssetOutlivesTheSweep) {
  Write("Base/Role/shengjiachong01.txt", "role");
  auto held = ResourcesManager::Load<engine::TextAsset>("Base/Role/shengjiachong01");
  ResourcesManager::UnloadUnusedAssets();
  EXPECT_EQ(ResourcesManager::Load<engine::TextAsset>("Base/Role/shengjiachong01"), held);
}

TEST_F(ResourcesManagerTest, AMissingPathIsTriedAgainLaterWithoutALog) {
  testing_support::LogCapture log;
  EXPECT_EQ(ResourcesManager::Load<engine::TextAsset>("Base/Music/Music7"), nullptr);
  EXPECT_TRUE(ResourcesManager::HasEntry("Base/Music/Music7"));
  EXPECT_TRUE(log.Lines().empty());
  // The content arrives later: the same path now loads.
  Write("Base/Music/Music7.txt", "tune");
  auto later = ResourcesManager::Load<engine::TextAsset>("Base/Music/Music7");
  ASSERT_TRUE(later);
  EXPECT_EQ(later->Text(), "tune");
}

TEST_F(ResourcesManagerTest, AWrongTypeAnswersNullAndLeavesTheCache) {
  Write("Base/ScriptableObject/CollectScriptable.txt", "rows");
  auto text = ResourcesManager::Load<engine::TextAsset>("Base/ScriptableObject/CollectScriptable");
  ASSERT_TRUE(text);
  EXPECT_EQ(ResourcesManager::Load<engine::TemplateAsset>("Base/ScriptableObject/CollectScriptable"), nullptr);
  EXPECT_EQ(ResourcesManager::Load<engine::TextureAsset>("Base/ScriptableObject/CollectScriptable"), nullptr);
  EXPECT_EQ(ResourcesManager::Load<engine::TextAsset>("Base/ScriptableObject/CollectScriptable"), text);
}

TEST_F(ResourcesManagerTest, UnloadForgetsPathsAndTheNextLoadIsFresh) {
  Write("Prefab/UI/SettingUI.txt", "v1");
  Write("Prefab/UI/Other.txt", "other");
  auto held = ResourcesManager::Load<engine::TextAsset>("Prefab/UI/SettingUI");
  // A path never loaded through the gate gets no entry; the engine forgets it, and its holder keeps it.
  auto direct = Resources::Instance().Load<engine::TextAsset>("Prefab/UI/Other");
  ResourcesManager::Unload({"Prefab/UI/Other", "Prefab/UI/Nothing"});
  EXPECT_FALSE(Resources::Instance().IsCached("Prefab/UI/Other"));
  EXPECT_EQ(direct->Text(), "other");
  EXPECT_FALSE(ResourcesManager::HasEntry("Prefab/UI/Nothing"));
  EXPECT_FALSE(ResourcesManager::HasEntry("Prefab/UI/Other"));

  ResourcesManager::Unload({"Prefab/UI/SettingUI"});
  EXPECT_FALSE(ResourcesManager::HasEntry("Prefab/UI/SettingUI"));
  // The holder keeps its object; the next load is a fresh one.
  EXPECT_EQ(held->Text(), "v1");
  Write("Prefab/UI/SettingUI.txt", "v2");
  auto fresh = ResourcesManager::Load<engine::TextAsset>("Prefab/UI/SettingUI");
  ASSERT_TRUE(fresh);
  EXPECT_NE(fresh, held);
  EXPECT_EQ(fresh->Text(), "v2");
}

TEST_F(ResourcesManagerTest, AsyncLoadOfACachedPathCallsBackBeforeReturning) {
  Write("Prefab/UI/ResultLevelUI.txt", "level");
  auto cached = ResourcesManager::Load<engine::TextAsset>("Prefab/UI/ResultLevelUI");
  ResourcesManager::LoadAsync<engine::TextAsset>("Prefab/UI/ResultLevelUI", Collect(), 5);
  ASSERT_EQ(m_delivered.size(), 1u);
  EXPECT_EQ(m_delivered[0].path, "Prefab/UI/ResultLevelUI");
  EXPECT_EQ(m_delivered[0].obj, cached);
  // Asked as another type, the cached object answers null and stays cached.
  ResourcesManager::LoadAsync<engine::TextureAsset>("Prefab/UI/ResultLevelUI", Collect(), 5);
  ASSERT_EQ(m_delivered.size(), 2u);
  EXPECT_EQ(m_delivered[1].obj, nullptr);
  EXPECT_EQ(ResourcesManager::Load<engine::TextAsset>("Prefab/UI/ResultLevelUI"), cached);
  // With no callback nothing is called, and no routine is left behind.
  ResourcesManager::LoadAsync<engine::TextAsset>("Prefab/UI/ResultLevelUI", nullptr, 5);
  EXPECT_EQ(m_delivered.size(), 2u);
  EXPECT_EQ(Resources::Instance().PendingCount(), 0);
}

TEST_F(ResourcesManagerTest, AsyncLoadOfAnUncachedPathIsSpreadOverFrames) {
  const std::string music(Resources::kAsyncBytesPerFrame * 2 + 100, 'm');
  Write("Pack/Music/Music3.bytes", music);
  ResourcesManager::LoadAsync<engine::TextAsset>("Pack/Music/Music3", Collect(), 7);
  EXPECT_TRUE(m_delivered.empty());
  EXPECT_TRUE(MyCoroutine::CoroutineManager::Parent());
  Frames(2);
  EXPECT_TRUE(m_delivered.empty());
  Frame();
  ASSERT_EQ(m_delivered.size(), 1u);
  EXPECT_EQ(m_delivered[0].path, "Pack/Music/Music3");
  ASSERT_TRUE(m_delivered[0].obj);
  EXPECT_EQ(m_delivered[0].obj->Bytes().size(), music.size());
  // Stored: the next load at once is that object.
  EXPECT_EQ(ResourcesManager::Load<engine::TextAsset>("Pack/Music/Music3"), m_delivered[0].obj);
  Frames(3);
  EXPECT_EQ(m_delivered.size(), 1u);
}

TEST_F(ResourcesManagerTest, AsyncLoadKeepsALiveObjectLoadedMeanwhile) {
  Write("Base/World/Explosions/PercentageWall.txt", std::string(Resources::kAsyncBytesPerFrame + 1, 'w'));
  ResourcesManager::LoadAsync<engine::TextAsset>("Base/World/Explosions/PercentageWall", Collect());
  auto direct = ResourcesManager::Load<engine::TextAsset>("Base/World/Explosions/PercentageWall");
  Frames(3);
  ASSERT_EQ(m_delivered.size(), 1u);
  EXPECT_EQ(ResourcesManager::Load<engine::TextAsset>("Base/World/Explosions/PercentageWall"), direct);
}

TEST_F(ResourcesManagerTest, AsyncLoadOfAMissingOrWrongPathDeliversNull) {
  testing_support::LogCapture log;
  ResourcesManager::LoadAsync<engine::TextAsset>("base/popup/GDPRPopUp", Collect());
  Frame();
  ASSERT_EQ(m_delivered.size(), 1u);
  EXPECT_EQ(m_delivered[0].obj, nullptr);
  EXPECT_TRUE(log.Lines().empty());

  Write("base/popup/PrivacyPopUp.txt", "text");
  ResourcesManager::LoadAsync<engine::TemplateAsset>("base/popup/PrivacyPopUp", Collect());
  Frames(2);
  ASSERT_EQ(m_delivered.size(), 2u);
  EXPECT_EQ(m_delivered[1].obj, nullptr);
  // Not a template: the entry stays empty, and a load of the right type reads it.
  EXPECT_FALSE(ResourcesManager::IsLoaded("base/popup/PrivacyPopUp"));
  EXPECT_TRUE(ResourcesManager::Load<engine::TextAsset>("base/popup/PrivacyPopUp"));
}

TEST_F(ResourcesManagerTest, UnLoadAsyncStopsTheKeysLoadsWithoutACallback) {
  const std::string big(Resources::kAsyncBytesPerFrame * 3, 'b');
  Write("Pack/Music/Music1.bytes", big);
  Write("Pack/Music/Music2.bytes", big);
  ResourcesManager::LoadAsync<engine::TextAsset>("Pack/Music/Music1", Collect(), 1);
  ResourcesManager::LoadAsync<engine::TextAsset>("Pack/Music/Music2", Collect(), 2);
  Frame();
  ResourcesManager::UnLoadAsync(1);
  // The stopped load reads no further; the other runs to its end.
  EXPECT_EQ(Resources::Instance().PendingCount(), 1);
  ResourcesManager::UnLoadAsync(9);
  Frames(6);
  ASSERT_EQ(m_delivered.size(), 1u);
  EXPECT_EQ(m_delivered[0].path, "Pack/Music/Music2");
  EXPECT_FALSE(ResourcesManager::IsLoaded("Pack/Music/Music1"));
  // The key can be used again.
  ResourcesManager::LoadAsync<engine::TextAsset>("Pack/Music/Music1", Collect(), 1);
  Frames(4);
  ASSERT_EQ(m_delivered.size(), 2u);
  EXPECT_EQ(m_delivered[1].path, "Pack/Music/Music1");
}

TEST_F(ResourcesManagerTest, PicturesDecodeFromRawBytes) {
  engine::Texture picture(3, 2);
  picture.SetPixel(2, 1, engine::Color(1, 0, 0, 1));
  Write("Pack/Texture/RewardLevelGuide/guide1.bytes", engine::ScreenCapture::EncodePng(picture));
  Write("Pack/Texture/RewardLevelGuide/broken.bytes", "no picture at all");

  auto texture = ResourcesManager::LoadTextureByBytes("Pack/Texture/RewardLevelGuide/guide1");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 3);
  EXPECT_EQ(texture->Height(), 2);
  EXPECT_EQ(texture->GetPixel(2, 1), engine::Color(1, 0, 0, 1));
  // Not cached: each call is a texture of its own.
  EXPECT_NE(ResourcesManager::LoadTextureByBytes("Pack/Texture/RewardLevelGuide/guide1"), texture);

  testing_support::LogCapture log;
  EXPECT_EQ(ResourcesManager::LoadTextureByBytes("Pack/Texture/RewardLevelGuide/broken"), nullptr);
  EXPECT_EQ(ResourcesManager::LoadTextureByBytes("Pack/Texture/RewardLevelGuide/none"), nullptr);
}

}  // namespace
