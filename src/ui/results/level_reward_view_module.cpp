/*
 * Shows a gift box, grants its contents and plays the opening. An event stores the kind of gift
 * and the floor first; OnOpen then fills the widgets, grants the props and starts a routine that
 * shakes the box and swaps its picture. The claim button appears when a scale tween ends,
 * independently of that routine. OnClose stops the routine before it destroys the widget tree,
 * because the routine works on that tree through a plain pointer to the view.
 */
#include "ui/results/level_reward_view_module.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "app/core/coroutine_manager.h"
#include "app/core/debuger.h"
#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/local_message_type.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/screen_access.h"
#include "app/framework/text_format.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "bridges/resources_manager.h"
#include "data/language_manager.h"
#include "data/text_ids.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/time/time.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_template.h"
#include "save/player_prefences.h"
#include "save/records/prop_util.h"

namespace {

using Phase = ClimbingTowerDataModule::EPhase;

constexpr auto kShakeSlot = CoroutineManagerType::WAIT_FOR_RECOMMEND_LEVEL_REWARD_SHAKE;

}  // namespace

void LevelRewardViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_OPEN_LEVEL_REWARD_VIEW, this);
}

void LevelRewardViewModule::HandleEvent(const EventObject& eventObject) {
  if (!eventObject.Is(LocalMessageType::CC_OPEN_LEVEL_REWARD_VIEW)) return;
  // A payload of another type leaves the kind and floor from the previous message in place.
  if (const auto* message = eventObject.PayloadAs<OpenLevelRewardMessage>()) {
    mOpenType = message->mType;
    mlevelIndex = message->mLevelIndex;
  }
}

engine::GameObject* LevelRewardViewModule::OnCreate() {
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplate, "LRVM: ERROR: no template for the gift box at {0}");
  // Without a tree nothing is bound and the module pointers are not fetched.
  if (!root) return nullptr;
  auto& data = Singleton<DataModuleManager>::GetSingleton();
  mData = data.GetDataModule<LevelRewardDataModule>(DataNames::LevelRewardDataModule);
  mClimbTowerData = data.GetDataModule<ClimbingTowerDataModule>(DataNames::ClimbingTowerDataModule);
  m_w.Bind(root);
  m_w.OnClick("btn_go", [this] { OnClickClose(); });
  return root;
}

void LevelRewardViewModule::OnOpen() {
  // The list describes one opening, so the rows of the previous one go before SetReward adds new
  // ones.
  mGranted.clear();
  m_w.Show("texture_gift_box", true);
  if (mOpenType == EOpenType::ClimbTower) {
    OpenTowerGift();
  } else {
    OpenLevelGift();
  }
  // Started last, so the routine finds the closed picture already set and its delay counts from a
  // filled screen.
  CoroutineManager::CreateCoroutine(kShakeSlot, WaitForShake(this));
}

void LevelRewardViewModule::OpenLevelGift() {
  m_w.SetSprite("texture_gift_box", mData ? mData->redClosePath : "Icon/red_box_close");
  int count = 0;
  LevelRewardDataModule local;
  // This call grants the gift as well as naming it, so it must run once per opening. The local
  // module serves when none is registered: GetReward uses no members of the object, so the result
  // follows the same rules.
  const auto kind = (mData ? mData : &local)->GetReward(count);
  m_w.Show("label_num", true);
  m_w.SetText("label_num", fmt::format("x{0}", count));
  // All three pictures are hidden first, so the switch only has to show the one that fits. Balls,
  // shields and hearts share sprite_shop and differ by sprite name.
  for (const char* name : {"sprite_shop", "sprite_frag", "sprite_super_heart"}) m_w.Show(name, false);
  using Kind = LevelRewardDataModule::ERewardType;
  switch (kind) {
    case Kind::ball: m_w.Show("sprite_shop", true); m_w.SetSprite("sprite_shop", "ball_1"); break;
    case Kind::frag: m_w.Show("sprite_frag", true); break;
    case Kind::shield: m_w.Show("sprite_shop", true); m_w.SetSprite("sprite_shop", "shield_1"); break;
    case Kind::heart: m_w.Show("sprite_shop", true); m_w.SetSprite("sprite_shop", "fuhuo"); break;
    case Kind::superheart: m_w.Show("sprite_super_heart", true); break;
  }
  m_w.Show("climb_tower_reward", false);
  m_w.Show("light", true);
  m_w.Show("label_guidence", false);
  m_w.Show("btn_go", false);
  if (auto* light = m_w.Tween<engine::TweenScale>("light")) {
    // Handlers stay on the tween between plays, so the list is emptied before adding; otherwise a
    // replay could run an older handler too.
    light->OnFinishedList().Clear();
    light->OnFinishedList().Add([this] {
      m_w.SetText("label_guidence", Text(TextId::TapToOpen));
      m_w.Show("label_guidence", true);
      m_w.Show("btn_go", true);
      m_w.SetText("label_go", Text(TextId::Claim));
    }, true);
    ScreenWidgets::Restart(light);
  }
}

void LevelRewardViewModule::OpenTowerGift() {
  // The box follows mlevelIndex, while the rows granted below come from the tower module and its
  // current phase.
  SetGiftBox(true);
  m_w.Show("label_num", false);
  for (const char* name : {"sprite_shop", "sprite_frag", "sprite_super_heart", "label_guidence"}) m_w.Show(name, false);
  // Both panels start hidden and SetReward shows the ones it fills, so a phase without a due
  // reward leaves both out of sight.
  m_w.Show("percent50", false);
  m_w.Show("percent100", false);
  m_w.Show("climb_tower_reward", true);
  m_w.Show("light", false);
  m_w.Show("btn_go", false);
  if (mClimbTowerData) {
    const auto rows = mClimbTowerData->Rewards();
    switch (mClimbTowerData->CurrentPhase()) {
      case Phase::Reward_Double:
        // Row 0 is the half-way reward and row 1 the full one. Both are checked before either is
        // granted, so an incomplete table grants nothing in this phase.
        if (rows.size() >= 2) {
          SetReward(rows[0], true);
          SetReward(rows[1], false);
        }
        break;
      case Phase::Reward_100:
        if (rows.size() >= 2) {
          SetReward(rows[1], false);
          if (engine::GameObject* half = m_w.Get("percent50"); half && m_w.Get("percent100")) {
            // Only the full reward is due here, so its panel takes the place of the hidden
            // half-way panel.
            m_w.Get("percent100")->GetTransform()->SetLocalPosition(half->GetTransform()->LocalPosition());
          }
        }
        break;
      case Phase::Reward_50:
        if (!rows.empty()) SetReward(rows[0], true);
        break;
      default:
        break;
    }
    if (rows.size() < 2) Debuger::LogErrorFormat("LRVM: ERROR: the tower floor {0} has {1} reward rows, not 2", mlevelIndex, rows.size());
  }
  if (auto* block = m_w.Tween<engine::TweenScale>("climb_tower_reward")) {
    block->OnFinishedList().Clear();
    block->OnFinishedList().Add([this] {
      m_w.Show("btn_go", true);
      m_w.SetText("label_go", Text(TextId::Claim));
    }, true);
    ScreenWidgets::Restart(block);
  }
}

std::string LevelRewardViewModule::BoxPath(int floor, bool isClose) {
  static const char* kColours[] = {"green", "blue", "red"};
  if (floor < 1 || floor > 6) return {};
  // Integer division pairs the floors: floors 3 and 4 give (3 - 1) / 2 = 1 and (4 - 1) / 2 = 1,
  // both blue. The range check above keeps the index within 0 to 2.
  return fmt::format("Icon/{0}_box_{1}", kColours[(floor - 1) / 2], isClose ? "close" : "open");
}

void LevelRewardViewModule::SetGiftBox(bool isClose) {
  const std::string path = BoxPath(mlevelIndex, isClose);
  // A floor without a colour keeps the picture the widget already has, and neither stored path
  // changes.
  if (path.empty()) return;
  m_w.SetSprite("texture_gift_box", path);
  (isClose ? mClosePath : mOpenPath) = path;
}

void LevelRewardViewModule::SetReward(const ClimbingTowerDataModule::Reward& reward, bool isHalf) {
  // The object lives until the function returns, so every addProp call in the loop falls within
  // it.
  const PlayerPrefences::Batch together;  // every prop of the reward
  const std::string suffix = isHalf ? "_50" : "_100";
  m_w.Show(isHalf ? "percent50" : "percent100", true);
  m_w.SetText("label_explain" + suffix, FormatText(Text(TextId::WorldShareReached), {isHalf ? "50" : "100"}));
  struct Field {
    const char* icon;
    const char* label;
    int count;
    int prop;
  };
  const std::string heartIcon = isHalf ? "sprite_heart_50" : "sprite_heart_100 ";
  const std::vector<Field> fields = {
      {"sprite_health", "label_health_num", reward.health, PropUtil::ID_BALL},
      {nullptr, "label_heart_num", reward.heart, PropUtil::ID_FUHUO},
      {"sprite_level_frag", "label_level_frag_num", reward.levelFrag, PropUtil::ID_LEVEL_FRAG},
      {"sprite_role_frag", "label_role_frag_num", reward.roleFrag, PropUtil::ID_ROLE_FRAG},
      {"sprite_shield", "label_shield_num", reward.shield, PropUtil::ID_SHIELD},
      {"sprite_new_role", "label_new_role_num", !isHalf && reward.newRole ? 1 : 0, kNewRoleProp},
  };
  // Counts the items shown, not the fields visited, so a zero count leaves no gap. With health 5,
  // heart 0 and levelFrag 3, the two visible items get k = 0 and k = 1 and stand at x = -180 and x
  // = 0.
  int k = 0;
  for (const Field& field : fields) {
    const std::string icon = field.icon ? field.icon + suffix : heartIcon;
    if (field.count == 0) {
      m_w.Show(icon, false);
      continue;
    }
    m_w.Show(icon, true);
    m_w.SetText(field.label + suffix, fmt::format("x{0}", field.count));
    PropUtil::addProp(field.prop, field.count);
    if (engine::GameObject* object = m_w.Get(icon)) {
      object->GetTransform()->SetLocalPosition(engine::Vector3((k - 1) * intervalPos, 0, 0));
    }
    ++k;
  }
  mGranted.push_back(reward);
}

engine::Routine LevelRewardViewModule::WaitForShake(LevelRewardViewModule* view) {
  // The view is passed as a plain pointer, so the routine must not outlive the widget tree;
  // OnClose destroys it by its slot.
  co_await engine::WaitForSeconds(kShakeDelay);
  float t = 0.0f;
  while (t < 1.0f) {
    t += engine::Time::DeltaTime();
    if (engine::GameObject* box = view->m_w.Get("texture_gift_box")) {
      // Five full swings in the second that the loop lasts, up to 5 degrees each way: t = 0.05
      // gives sin(pi / 2) * 5 = 5 degrees.
      const float angle = std::sin(t * std::numbers::pi_v<float> * 10.0f) * 5.0f;
      box->GetTransform()->SetLocalEulerAngles(engine::Vector3(0, 0, angle));
    }
    // The wait is skipped once t reaches 1, so the open picture appears in the same frame as the
    // last swing.
    if (t < 1.0f) co_await engine::WaitForNextFrame();
  }
  if (view->mOpenType == EOpenType::ClimbTower) {
    view->SetGiftBox(false);
  } else {
    view->m_w.SetSprite("texture_gift_box", view->mData ? view->mData->redOpenPath : "Icon/red_box_open");
  }
  co_await engine::WaitForSeconds(kFrontDelay);
  view->m_w.Show("bg_front", true);
}

void LevelRewardViewModule::OnClickClose() { Views().CloseView(GetName()); }

void LevelRewardViewModule::OnClose() {
  // Sent first, while the widgets and mGranted are still there for listeners to read.
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_CLOSE_LEVEL_REWARD_VIEW);
  CoroutineManager::DestroyCoroutine(kShakeSlot);
  if (engine::GameObject* root = m_w.Root()) engine::Object::Destroy(root);
  // Drops the binding to the destroyed tree, so later widget calls do not reach it.
  m_w.Bind(nullptr);
  // The box pictures are sprites of the interface atlas, which stays loaded; only the template goes.
  ResourcesManager::Unload({kTemplate});
  ResourcesManager::UnloadUnusedAssets();
  mClosePath.clear();
  mOpenPath.clear();
}
