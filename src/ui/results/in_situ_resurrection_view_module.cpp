/*
 * Runs the offer to revive where the ball died. RefreshUI shows either the free privilege panel or
 * the super-heart panel, and each revive handler gives the ball back, updates the run's class-wide
 * count and ends in Revive. The paid path waits for a fly-out label first, so m_chosen and
 * DisableAnyClick keep a second choice out until the screen closes. Declining leads to the tower's
 * dialog, the checkpoint offer or the normal result, in that order of tests.
 */
#include "ui/results/in_situ_resurrection_view_module.h"

#include <fmt/format.h>

#include <string_view>

#include "app/core/debuger.h"
#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/screen_access.h"
#include "app/framework/text_format.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "ball/archiving_controller.h"
#include "ball/finish_manager.h"
#include "bridges/cloud_utils.h"
#include "bridges/resources_manager.h"
#include "data/language_manager.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_template.h"
#include "run/end_game_tools.h"
#include "run/game_manager.h"
#include "run/game_manager_services.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"
#include "save/records/prop_util.h"
#include "ui/home/climbing_tower.h"
#include "ui/results/archive_point_resurrection_data_module.h"
#include "ui/results/in_situ_resurrection_data_module.h"
#include "ui/results/result_data_module.h"
#include "util/math/parse_utils.h"

namespace {

using Rules = InSituResurrectionDataModule;

// May be null; OnClickUse then just skips the early-use flag.
ResultDataModule* Results() {
  return Singleton<DataModuleManager>::GetSingleton().GetDataModule<ResultDataModule>(DataNames::ResultDataModule);
}

// The checkpoint revive may still be offered after this decline: the run holds a checkpoint, its revives
// are not used up (or the limit is lifted), and the checkpoint revive's own test passes.
bool CheckpointReviveOffered() {
  const int limit = EndGameTools::ParseMaxRevives(
      CloudUtils::GameCloudValue(CloudUtils::KEY_ARCHIVING_COUNT, std::to_string(EndGameTools::DefaultMaxRevives)));
  const ArchivingController* archiving = GameManager::m_archivingController;
  // With a limit of 3, a run that has used 2 checkpoint revives passes and one that has used 3
  // does not, unless Not_Archiving is set. The null tests come first because a run may have no
  // checkpoint yet.
  return archiving && archiving->m_currentArchivingData &&
         (GameManager::m_Archiving_Time < limit || GameManager::Not_Archiving) &&
         ArchivePointResurrectionDataModule::CanShow();
}

}  // namespace

std::string InSituResurrectionViewModule::GetName() const { return ViewsName::InSituResurrectionViewModule; }

void InSituResurrectionViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_TIME, this);
  eventSystem.SubscribeEvent(LocalMessageType::CC_CHANGE_TIME_FORWARD, this);
}

void InSituResurrectionViewModule::HandleEvent(const EventObject& eventObject) {
  if (!eventObject.Is(LocalMessageType::CC_REFRESH_TIME) && !eventObject.Is(LocalMessageType::CC_CHANGE_TIME_FORWARD)) {
    return;
  }
  // A closed screen needs no redraw, since OnOpen draws from the current counts anyway.
  if (Views().IsOpened(GetName())) RefreshUI();
}

engine::GameObject* InSituResurrectionViewModule::OnCreate() {
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplate, "RSLT: ERROR: no template for the in-place revive at {0}");
  if (!root) return nullptr;
  mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<InSituResurrectionDataModule>(
      DataNames::InSituResurrectionDataModule);
  m_w.Bind(root);
  return root;
}

void InSituResurrectionViewModule::OnOpen() {
  // The flag is class-wide and m_chosen belongs to the module, not to the tree, so both still hold
  // the last revive's values here. Without the reset the next offer would ignore its buttons.
  Rules::canPhysicisReturn = true;
  m_chosen = false;
  // Must come before RefreshUI, which prints the cost on the button.
  mConsumeHeart = Rules::CalculateRequiredNum();
  RefreshUI();
  m_w.SetText("progress", FormatText(Text(kTextProgress), {std::to_string(FinishManager::ProgressPercentage)}));
  // Opening an open screen runs this again: the handlers are set, not added.
  for (const char* name : {"close", "btn", "btn_privilege"}) {
    m_w.ClearClicks(name);
    // DisableAnyClick may have switched these off on a tree that is still in use.
    if (auto* button = m_w.Component<engine::UIButton>(name)) button->SetIsEnabled(true);
  }
  m_w.SetCollider("close", true);
  m_w.OnClick("close", [this] { OnClickClose(); });
  m_w.OnClick("btn", [this] { OnClickUse(); });
  m_w.OnClick("btn_privilege", [this] { OnClickPrivilege(); });
  m_w.Show("label_sub", false);
}

void InSituResurrectionViewModule::OnClose() {
  // Destroyed before the unbinding, which drops the only pointer to the tree held here. RefreshUI
  // does nothing from then on.
  if (engine::GameObject* root = m_w.Root()) engine::Object::Destroy(root);
  m_w.Bind(nullptr);
  ResourcesManager::Unload({kTemplate});
  ResourcesManager::UnloadUnusedAssets();
}

void InSituResurrectionViewModule::RefreshUI() {
  if (!m_w.Root()) return;
  // The two panels exclude each other, and a privilege left wins even when the player holds super
  // hearts. With 1 privilege left the free panel shows; with 0, and one paid revive made before
  // this opening, the button's cost reads "(-2)".
  const bool privilege = Rules::CanUsePrivilege();
  m_w.Show("privalege", privilege);
  m_w.Show("none_privilege", !privilege);
  if (privilege) {
    m_w.SetText("explain_privilege", FormatText(Text(kTextPrivilegesLeft), {std::to_string(Rules::privilegeNum)}));
    m_w.SetTextId("btn_privilege_label", kTextRevive);
  } else {
    m_w.SetText("super_heart_num", std::to_string(PropUtil::Super_Heart()));
    m_w.SetText("btn_label", fmt::format("{0}(-{1})", Text(kTextRevive), mConsumeHeart));
    m_w.SetTextId("explain_1", kTextSuperHeartExplain);
    m_w.SetTextId("explain_2", kTextSuperHeartWhere);
  }
}

// Both callers set m_chosen before this, so an opening gives back at most one ball or tower
// health.
void InSituResurrectionViewModule::GiveBackTheBall() {
  if (RunLevelServices::Current().IsClimbing()) {
    PropUtil::health(PropUtil::health() + 1);
  } else {
    PropUtil::addProp(PropUtil::ID_BALL, 1);
  }
}

void InSituResurrectionViewModule::OnClickUse() {
  const PlayerPrefences::Batch together;  // the hearts spent and the ball given back
  // The fly-out leaves time for another tap, which would pay twice.
  if (m_chosen) return;
  // The hearts are spent before anything is given: a spend the inventory refuses (too few hearts, or the
  // store failing) grants nothing, and the screen stays as it is.
  const int held = PropUtil::Super_Heart();
  // The setter takes the new total, not the change: 5 held at a cost of 4 asks for 1, while 1 held
  // would ask for -3. Its result must be tested, since everything below assumes the hearts are
  // gone.
  if (!PropUtil::Super_Heart(held - mConsumeHeart)) {
    Debuger::LogWarningFormat("RSLT: the in-place revive's {0} super hearts could not be spent from {1}; no revive",
                              mConsumeHeart, held);
    return;
  }
  // Set only once the spend has succeeded, so a refused tap leaves the buttons usable.
  m_chosen = true;
  GiveBackTheBall();
  const ResultDataModule* results = Results();
  // The flag is written once: after it reads 1, later revives skip the write. Past
  // kEarlyResultOpenings results it is no longer set at all.
  if (results && results->mOpenTimes <= kEarlyResultOpenings &&
      ParseUtils::ParseWholeInt(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_SHOWED_USE_SUPER_HEART, "0")) != 1) {
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOWED_USE_SUPER_HEART, "1");
  }
  DisableAnyClick();
  // The counter shows what is left while the price flies off it.
  m_w.SetText("super_heart_num", std::to_string(PropUtil::Super_Heart()));
  m_w.SetText("label_sub", fmt::format("-{0}", mConsumeHeart));
  PlaySubAni();
  // Raises the cost of the next opening, not of this one, which keeps mConsumeHeart. The count
  // goes from 2 to 3 and then stays at 3.
  Rules::reviveNum = std::min(Rules::reviveNum + 1, Rules::kMaxPaidRevives);
}

void InSituResurrectionViewModule::OnClickPrivilege() {
  // The privilege is tested again at the tap, so the count cannot fall below 0.
  if (m_chosen || !Rules::CanUsePrivilege()) return;
  m_chosen = true;
  GiveBackTheBall();
  --Rules::privilegeNum;
  // There is no price to show, so the screen closes in the same call and the buttons need no
  // switching off.
  Revive();
}

void InSituResurrectionViewModule::OnClickClose() {
  // Declining during the fly-out would leave the run after the hearts were already spent.
  if (m_chosen) return;
  if (RunLevelServices::Current().IsClimbing()) {
    // The offer is left open and m_chosen stays false, so the player can still revive after the
    // dialog.
    Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_OPEN_RETAIN_VIEW, kRetainFromClimbTower);
    return;
  }
  if (CheckpointReviveOffered()) {
    Views().CloseView(GetName());
    Views().OpenView(ViewsName::ArchivePointResurrectionViewModule);
    return;
  }
  Views().OpenView(ViewsName::ResultNormalViewModule);
  Views().CloseView(GetName());
}

void InSituResurrectionViewModule::DisableAnyClick() {
  m_w.SetCollider("close", false);
  for (const char* name : {"btn", "btn_privilege"}) {
    if (auto* button = m_w.Component<engine::UIButton>(name)) button->SetIsEnabled(false);
  }
  // The back key reads this through InSituBackAllowed, so switching off the buttons alone would
  // not stop it.
  Rules::canPhysicisReturn = false;
}

void InSituResurrectionViewModule::PlaySubAni() {
  auto* position = m_w.Tween<engine::TweenPosition>("label_sub");
  auto* alpha = m_w.Tween<engine::TweenAlpha>("label_sub");
  if (!alpha) {
    // A template without the fly-out still revives.
    Revive();
    return;
  }
  // OnOpen hid the label, so it has to be shown before its tweens restart.
  m_w.Show("label_sub", true);
  if (position) ScreenWidgets::Restart(position);
  // Emptied first, so that a handler left from an earlier play cannot call Revive a second time.
  alpha->OnFinishedList().Clear();
  alpha->OnFinishedList().Add([this] { Revive(); }, true);
  ScreenWidgets::Restart(alpha);
}

// Closing destroys the tree, so no widget may be used afterwards. The type InSitu is set before
// the restart call and sets this revive apart from the checkpoint one, which makes the same call.
void InSituResurrectionViewModule::Revive() {
  Views().CloseView(GetName());
  GameManager::Record().archivingType = EArchivingType::InSitu;
  GameManager::ArchivingEndGame(true);
}
