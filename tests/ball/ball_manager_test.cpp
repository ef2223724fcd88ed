// Which ball skins the inventory says the player owns, on the shipped prop table.

#include "ball/ball_manager.h"

#include <gtest/gtest.h>

#include "app/core/singleton.h"
#include "data/local_model_manager.h"
#include "engine/prefs/pref_store.h"
#include "engine/resources/resources.h"
#include "save/records/prop_util.h"
#include "support/process_reset.h"

namespace {

class BallManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_previousPrefs = engine::SetPrefs(engine::MakeMemoryPrefStore());
    m_previousPackage = engine::Resources::Instance().Folder(engine::ResourceRoot::Package);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    ProcessReset::Forget<LocalModelManager>();
    PropUtil::SimulateRestart();
  }
  void TearDown() override {
    PropUtil::SimulateRestart();
    ProcessReset::Forget<LocalModelManager>();
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_previousPackage);
    engine::SetPrefs(std::move(m_previousPrefs));
  }
  std::unique_ptr<engine::PrefStore> m_previousPrefs;
  std::filesystem::path m_previousPackage;
};

TEST_F(BallManagerTest, OwnedSkinsAreTheMarkedPropsOtherThanTheDefaultBall) {
  using T = BallManager::BallType;
  EXPECT_EQ(BallManager::PropIdOf(T::DefaultBall), 100);
  EXPECT_EQ(BallManager::PropIdOf(T::NanguaBall), 112);
  // A new player owns only the default ball, which the walk leaves out.
  EXPECT_TRUE(PropUtil::HasBall(100));
  EXPECT_TRUE(BallManager::OwnedBallTypes().empty());

  ASSERT_TRUE(PropUtil::AddBall(BallManager::PropIdOf(T::SnowBall)));
  ASSERT_TRUE(PropUtil::AddBall(BallManager::PropIdOf(T::ShieldBall)));
  ASSERT_TRUE(PropUtil::AddBall(BallManager::PropIdOf(T::NanguaBall)));
  EXPECT_EQ(BallManager::OwnedBallTypes(), (std::vector<T>{T::ShieldBall, T::SnowBall, T::NanguaBall}));
  // The answer comes from the store: a new launch over it sees the same skins.
  PropUtil::SimulateRestart();
  EXPECT_EQ(BallManager::OwnedBallTypes().size(), 3u);
}

}  // namespace
