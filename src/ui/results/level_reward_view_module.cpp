#include "ui/results/level_reward_view_module.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/local_message_type.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/view_module_manager.h"
#include "engine/scene/game_object.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_template.h"
#include "net/resources_manager.h"
#include "save/records/prop_util.h"

namespace {

using Phase = ClimbingTowerDataModule::EPhase;

ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

// The prop ids the tower's rows pay in.
constexpr int kShieldProp = 3;
constexpr int kHeartProp = 5;
constexpr int kFullHealth = 5;
constexpr int kOkTextId = 111;

}  // namespace

void LevelRewardViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_OPEN_LEVEL_REWARD_VIEW, this);
}

void LevelRewardViewModule::HandleEvent(const EventObject& eventObject) {
  if (!eventObject.Is(LocalMessageType::CC_OPEN_LEVEL_REWARD_VIEW)) return;
  if (const auto* message = eventObject.PayloadAs<OpenLevelRewardMessage>()) {
    mOpenType = message->type;
    mFloor = message->floor;
  }
}

std::vector<ClimbingTowerDataModule::Reward> LevelRewardViewModule::DueRows(Phase phase,
                                                                             const std::vector<ClimbingTowerDataModule::Reward>& rows) {
  std::vector<ClimbingTowerDataModule::Reward> due;
  const bool half = phase == Phase::Reward_50 || phase == Phase::Reward_Double;
  const bool finish = phase == Phase::Reward_100 || phase == Phase::Reward_Double;
  if (half && !rows.empty()) due.push_back(rows.front());
  if (finish && rows.size() >= 2) due.push_back(rows[1]);
  return due;
}

void LevelRewardViewModule::Grant(const ClimbingTowerDataModule::Reward& reward) {
  if (reward.roleFrag) PropUtil::Role_Fragment(PropUtil::Role_Fragment() + reward.roleFrag);
  if (reward.levelFrag) PropUtil::Level_Fragment(PropUtil::Level_Fragment() + reward.levelFrag);
  // Tower health counts out of five: a health reward fills it up to five.
  if (reward.health) PropUtil::health(std::min(PropUtil::health() + reward.health, kFullHealth));
  if (reward.shield) PropUtil::addProp(kShieldProp, reward.shield);
  if (reward.heart) PropUtil::addProp(kHeartProp, reward.heart);
}

engine::GameObject* LevelRewardViewModule::OnCreate() {
  auto tmpl = ResourcesManager::Load<engine::TemplateAsset>(kTemplate);
  if (!tmpl) {
    Debuger::LogErrorFormat("LRVM: ERROR: no template for the gift box at {0}", kTemplate);
    return nullptr;
  }
  engine::RegisterUIComponents();
  engine::GameObject* root = engine::Instantiate(*tmpl);
  if (!root) return nullptr;
  m_w.Bind(root);
  m_w.OnClick("btn_ok", [this] { Views().CloseView(GetName()); });
  return root;
}

void LevelRewardViewModule::OnOpen() {
  mGranted.clear();
  if (mOpenType != EOpenType::ClimbTower) return;
  auto* tower = Singleton<DataModuleManager>::GetSingleton().GetDataModule<ClimbingTowerDataModule>(DataNames::ClimbingTowerDataModule);
  if (!tower) return;
  mGranted = DueRows(tower->CurrentPhase(), tower->Rewards());
  ClimbingTowerDataModule::Reward total;
  for (const auto& row : mGranted) {
    Grant(row);
    total.roleFrag += row.roleFrag;
    total.levelFrag += row.levelFrag;
    total.health += row.health;
    total.shield += row.shield;
    total.heart += row.heart;
  }
  // One item per kind paid, each with its count.
  for (const auto& [name, count] : {std::pair{"item_role_frag", total.roleFrag}, std::pair{"item_level_frag", total.levelFrag},
                                    std::pair{"item_health", total.health}, std::pair{"item_shield", total.shield},
                                    std::pair{"item_heart", total.heart}}) {
    m_w.Show(name, count > 0);
    m_w.SetText(std::string(name) + "_num", fmt::format("+{0}", count));
  }
  m_w.SetText("label_floor", fmt::format("{0}/6", mFloor));
  m_w.SetTextId("OkLabel", kOkTextId);
  const int colour = std::clamp((mFloor - 1) / 2, 0, 2);
  static constexpr const char* kOpenBoxes[] = {"Icon/green_box_open", "Icon/blue_box_open", "Icon/red_box_open"};
  m_w.SetSprite("sprite_box", kOpenBoxes[colour]);
}

void LevelRewardViewModule::OnClose() {
  if (engine::GameObject* root = m_w.Root()) engine::Object::Destroy(root);
  m_w.Bind(nullptr);
  ResourcesManager::Unload({kTemplate});
  mOpenType = EOpenType::Normal;
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_CLOSE_LEVEL_REWARD_VIEW);
}
