#pragma once
// The role screens on simulated time: the run screens' fixture (memory preferences, the package's tables
// and templates, scripted ads, a manual clock), with the role data module, the gallery, the fragment pop-up
// and the celebration registered once per program, and a recorder of the bus events the roles send.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/core/event_system.h"
#include "save/encode_config.h"
#include "support/fake_home_shell.h"
#include "ui/results/results_fixture.h"
#include "ui/shared/climbing_tower_data_module.h"
#include "ui/shared/role_frag_collect_data_module.h"

namespace role_test {

// Every payload of one event id, while it lives.
class EventRecorder : public EventObserver {
 public:
  explicit EventRecorder(LocalMessageType type) : m_type(type) { Bus().SubscribeEvent(type, this); }
  ~EventRecorder() override { Bus().UnSubscribeEvent(m_type, this); }
  void HandleEvent(const EventObject& e) override { events.push_back(e); }
  // The int payloads, in order.
  std::vector<int> Ints() const {
    std::vector<int> out;
    for (const auto& e : events) {
      if (const int* v = e.PayloadIf<int>()) out.push_back(*v);
    }
    return out;
  }
  std::vector<EventObject> events;

 private:
  static EventSystem& Bus() { return Singleton<EventSystem>::GetSingleton(); }
  LocalMessageType m_type;
};

class RoleTest : public results_test::ResultsTest {
 protected:
  using BallType = BallManager::BallType;
  using EOpenType = RoleFragCollectDataModule::EOpenType;
  using Key = EncodeConfig::Key;

  void SetUp() override {
    ResultsTest::SetUp();
    roles = results_test::Data<RoleFragCollectDataModule>(DataNames::RoleFragCollectDataModule);
    roles->mOpenType = EOpenType::None;
    roles->mCenterType = static_cast<BallType>(0);
    roles->mStartCenterType = static_cast<BallType>(0);
    roles->mBeforeOpenResultNum = 0;
    roles->mEnterLevelNum = 1;
    testing_support::FakeHomeShell::Restore();
    ClimbingTowerDataModule::IsClimbing = false;
  }
  void TearDown() override {
    testing_support::FakeHomeShell::Restore();
    ClimbingTowerDataModule::IsClimbing = false;
    ResultsTest::TearDown();
  }

  static std::string Saved(Key key, std::string_view fallback = "") { return EncodeConfig::GetConfigUnecode(key, fallback); }
  static std::string Saved(const std::string& key) { return EncodeConfig::GetConfigUnecode(key, "<none>"); }
  static std::string LevelStateKey(int level) { return EncodeConfig::KeyName(Key::KEY_LEVEL_FRAG_STATE, level); }
  static void Own(BallType type) { PropUtil::AddBall(static_cast<int>(type) + 99); }
  static void Equip(BallType type) {
    EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, std::to_string(static_cast<int>(type)));
  }

  RoleFragCollectDataModule* roles = nullptr;

 private:
};

}  // namespace role_test
