/*
 * Runs the trial pop-up from the static state its opener sets: OnOpen turns it into button places,
 * a message and, where a video is on offer, a watching routine. The video road leads from
 * OnClickTry over mRewardPending to Ads_Call_Success, which restarts the level; the diamond road
 * leads from OnClickUnlock through the purchase to PaySuccessLevels or PayUnlockFailed. The level
 * is not stored: steps that need it ask GameManager::WorldNum() again, so they rely on the world
 * staying the same while the pop-up is open.
 */
#include "ui/home/tickets_use_up_view_module.h"

#include <fmt/format.h>

#include "app/core/coroutine_manager.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/text_format.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "bridges/resources_manager.h"
#include "data/text_ids.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_template.h"
#include "run/game_manager.h"
#include "save/records/diamond_manager.h"
#include "ui/home/level_information_data_module.h"
#include "ui/home/unlock_data_module.h"
#include "ui/home/unlock_screens.h"

namespace {

using namespace unlock_screens;
using Trials = LevelInformationDataModule;
constexpr auto kAdSlot = CoroutineManagerType::WAIT_FOR_REFRESH_AD_IN_TICKETS_UI;
constexpr int kVideoScene = static_cast<int>(ADUtils::AD_SENCE::SCENE_TICKET_USE_UP);

bool VideoReady() { return ADUtils::adCanShow(ADUtils::AD_SENCE::SCENE_TICKET_USE_UP, ADUtils::AD_TYPE::TYPE_AD_VIDEO); }

// The per cent of a fraction, as the message shows it ("{0}" of text 360): six significant digits, so that a
// target of 0.3 reads 30 and not the float's 30.000002.
std::string Percent(float fraction) { return fmt::format("{0:g}", static_cast<double>(fraction) * 100.0); }

}  // namespace

std::string TicketsUseUpViewModule::GetName() const { return ViewsName::TicketsUseUpViewModule; }

int TicketsUseUpViewModule::GoodsOfLevel(int level) {
  switch (level) {
    case 46: return 15;
    case 47: return 2001;
    case 48: return 2002;
    default: return 2003;
  }
}

engine::GameObject* TicketsUseUpViewModule::OnCreate() {
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplate, "TKUP: ERROR: no template for the tickets screen at {0}");
  if (!root) return nullptr;
  m_w.Bind(root);
  return root;
}

void TicketsUseUpViewModule::OnOpen() {
  // The countdown and the pending flag are members that outlive a closing, so each opening resets
  // them.
  mTime = kStandByCycle;
  mRewardPending = false;
  // Old handlers are removed before new ones are set. btn_try gets none here: its action,
  // OnClickTry, is handed to the video watcher started below.
  for (const char* name : {"close", "btn_unlock", "btn_try"}) m_w.ClearClicks(name);
  m_w.OnClick("close", [this] { OnClickClose(); });
  m_w.OnClick("btn_unlock", [this] { OnClickUnlock(); });
  m_w.SetTextId("label_unlock_text", 105);
  m_w.SetText("label_diamond_level_num", fmt::format("x{0}", kDiamondPrice));
  m_w.SetTextId("label_try_text", 354);
  const auto place = [this](const char* name, float x) {
    if (engine::GameObject* widget = m_w.Get(name)) widget->GetTransform()->SetLocalPosition({x, -86.0f, 0.0f});
  };
  const int level = GameManager::WorldNum();
  const Trials::LevelExperienceData* trial = Trials::Find(level);
  switch (state) {
    case EOpenState::USEUP:
    case EOpenState::USEUPANDPASS:
      m_w.Show("btn_try", true);
      place("btn_try", -137.0f);
      place("btn_unlock", 137.0f);
      // Started only in the two states that offer a video; PASS hides the button and needs no
      // watcher.
      CoroutineManager::CreateCoroutine(kAdSlot, WaitForRefreshAd(this));
      if (state == EOpenState::USEUP) {
        m_w.SetTextId("label_content", 358);
      } else {
        // A level without trial data counts as a target of 0, so the message reads 0 and no null
        // pointer is followed.
        m_w.SetText("label_content", FormatText(Text(TextId::TrialTarget), {Percent(trial ? trial->experienceProgress : 0.0f)}));
      }
      break;
    case EOpenState::PASS: {
      m_w.Show("btn_try", false);
      place("btn_unlock", 0.0f);
      // The trial table has precedence, then the free-experience table, and a level in neither
      // shows 0. A trial target of 0.3 is shown as 30.
      float target = 0.0f;
      if (trial) {
        target = trial->experienceProgress;
      } else if (const auto free = UnlockDataModule::freeExperienceLevel.find(level);
                 free != UnlockDataModule::freeExperienceLevel.end()) {
        target = free->second;
      }
      m_w.SetText("label_content", FormatText(Text(TextId::TrialTarget), {Percent(target)}));
      break;
    }
  }
}

void TicketsUseUpViewModule::OnClose() {
  if (engine::GameObject* root = m_w.Root()) engine::Object::Destroy(root);
  // Unbinds the widgets from the destroyed tree, so Widgets() no longer refers to it.
  m_w.Bind(nullptr);
  ResourcesManager::Unload({kTemplate});
  // The watcher holds a plain pointer to this view and its widgets, so it must not outlive the
  // closing.
  CoroutineManager::DestroyCoroutine(kAdSlot);
}

engine::Routine TicketsUseUpViewModule::WaitForRefreshAd(TicketsUseUpViewModule* view) {
  return WatchForVideo(view->m_w, view->mTime, kStandByCycle, ADUtils::AD_SENCE::SCENE_TICKET_USE_UP, kAdSlot,
                       [view] { view->OnClickTry(); });
}

void TicketsUseUpViewModule::OnClickTry() {
  // Connection and video are checked again at the tap, since either may have changed after the
  // button was last refreshed.
  if (!ADUtils::HasInternet() || !VideoReady()) return;
  // Set before the ad is requested, so that a report arriving during the call already finds it.
  mRewardPending = true;
  ADUtils::showAd(ADUtils::AD_SENCE::SCENE_TICKET_USE_UP, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
}

void TicketsUseUpViewModule::Ads_Call_Success(int scene) {
  // One grant per video asked for: a second report of the same video restarts nothing.
  if (scene != kVideoScene || !mRewardPending) return;
  // Cleared before the screens close and the level restarts, so a further report during those
  // steps is turned away by the test above.
  mRewardPending = false;
  Views().CloseView(GetName());
  Views().CloseView(ViewsName::ResultNormalViewModule);
  // The tickets are set, not added, and this happens before the level is entered so that the new
  // run starts with them.
  Trials::ticketsNum = Trials::kVideoTickets;
  EnterSpecialLevel(GameManager::WorldNum());
}

void TicketsUseUpViewModule::EnterSpecialLevel(int level) { GameTools::EnterLevelInGame(level); }
void TicketsUseUpViewModule::EnterLevel(int level) { GameTools::EnterLevelInGameImmediately(level); }
void TicketsUseUpViewModule::GotoSelectView(int level) { GameTools::JumptoSelectViewInGame(level); }

void TicketsUseUpViewModule::OnClickUnlock() {
  Singleton<DiamondManager>::GetSingleton().BuyGoodsWithDiamond(
      GoodsOfLevel(GameManager::WorldNum()), kDiamondPrice, [this](int goods) { PaySuccessLevels(goods); },
      [this](int goods) { PayUnlockFailed(goods); });
}

void TicketsUseUpViewModule::PaySuccessLevels(int goods) {
  const int level = GameManager::WorldNum();
  // These goods belong to the trial levels 46 to 48. The current level is tested again before
  // unlocking, so another world is not unlocked by them; the pop-up closes and the trial is
  // switched off either way.
  if (goods == 15 || goods == 2001 || goods == 2002) {
    if (level == 46 || level == 47 || level == 48) UnlockDataModule::SetLockState(level, UnlockDataModule::eLockState::UNLOCK);
    Views().CloseView(GetName());
    // Goods 2003 unlock whichever level is current and leave this flag alone.
    Trials::open = false;
  } else if (goods == 2003) {
    Views().CloseView(GetName());
    UnlockDataModule::SetLockState(level, UnlockDataModule::eLockState::UNLOCK);
  }
}

void TicketsUseUpViewModule::PayUnlockFailed(int) { Views().OpenView(ViewsName::BuyDiamondViewModule); }

void TicketsUseUpViewModule::OnClickClose() {
  // After PASS only the pop-up goes away and the result below stays; in the two states without
  // tickets, closing sends the game's escape event instead.
  if (state == EOpenState::PASS) {
    Views().CloseView(GetName());
    return;
  }
  Bus().DispatchEvent(LocalMessageType::CC_GAME_ESC);
}
