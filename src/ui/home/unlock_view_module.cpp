/*
 * Runs the unlock panel: it offers the payment that fits the level's lock state, waits for a
 * rewarded video, and turns a payment, a watched video or a run-down clock into a level start. The
 * level number lives in UnlockDataModule and is read through Level() whenever it is needed. With
 * no video ready, OnOpen starts UpdatePrepare, which hands over to RefreshAds and, if the cloud
 * setting allows, to the clock, where refreshClock and UpdateLockTime take turns each second.
 * OnClose clears mIsOpen and stops these slots, but not the reward slot, whose routine closes the
 * view itself.
 */
#include "ui/home/unlock_view_module.h"

#include <fmt/format.h>

#include "app/core/coroutine_manager.h"
#include "app/core/debuger.h"
#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/text_format.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_pool.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "bridges/cloud_utils.h"
#include "data/text_ids.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_sprite.h"
#include "run/game_manager.h"
#include "save/encode_config.h"
#include "save/persistant_date_time.h"
#include "save/player_prefences.h"
#include "save/records/diamond_manager.h"
#include "save/records/prop_util.h"
#include "ui/home/unlock_data_module.h"
#include "ui/home/unlock_screens.h"
#include "ui/shared/buy_diamond_data_module.h"

namespace {

using namespace unlock_screens;
using State = UnlockDataModule::eLockState;
using Slot = CoroutineManagerType;

constexpr Slot kPrepareSlot = Slot::WAIT_FOR_UNLOCK;
constexpr Slot kClockSlot = Slot::WAIT_FOR_UNLOCK_120;
constexpr Slot kAdsSlot = Slot::WAIT_FOR_SHOPPING_ADS;
constexpr Slot kRewardSlot = Slot::WAIT_FOR_CLOSE_REWARDVIDEO;
// The dial's full scale in seconds. It matches the 120 that OnOpen starts the clock from; a
// different start needs a different scale, or the dial would not begin full.
constexpr float kClockFull = 120.0f;

// Only the exact text "0" turns the clock off; any other value, an empty one included, leaves it
// on.
bool ClockSettingOn() { return CloudUtils::Get_Cloud_Unlock_Clock_Show() != "0"; }

bool VideoReady() {
  return ADUtils::adCanShow(ADUtils::AD_SENCE::SENCE_UNLOCK, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
}

// The goods a level's token purchase buys, by level.
struct TokenGoodsRow {
  int level;
  int goods;
};
// Read as level, then goods: level 31 buys goods 3. A level that is missing here has no token
// purchase.
constexpr TokenGoodsRow kTokenGoods[] = {{53, 1}, {52, 2}, {31, 3}, {12, 4}, {11, 5}, {30, 6}};

}  // namespace

std::string UnlockViewModule::GetName() const { return ViewsName::UnlockViewModule; }

void UnlockViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void UnlockViewModule::HandleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::CC_REFRESH_LANGUAGE)) OnLanguageChange();
}

// Returns -1 for a level outside the table. The listed goods start at 1, so a negative result is
// enough for OnClickTokensBuy to stop.
int UnlockViewModule::TokenGoods(int level) {
  for (const TokenGoodsRow& row : kTokenGoods) {
    if (row.level == level) return row.goods;
  }
  return -1;
}

int UnlockViewModule::Level() const { return mData ? mData->CurrentLevelNumber() : 0; }

// Finds the panel in three steps: the one already bound, the pool's, or a new instance. The early
// return for a bound root is what keeps the click handlers below from being added a second time.
engine::GameObject* UnlockViewModule::PooledRoot() {
  if (engine::GameObject* root = m_w.Root()) return root;
  ViewPool* pool = Views().GetViewPool();
  engine::GameObject* root = pool ? pool->m_UnlockView.Get() : nullptr;
  if (!root) {
    // A scene without the pooled panel gets one, kept in the pool from then on.
    root = engine::InstantiatePath(kPanel);
    if (!root) {
      Debuger::LogErrorFormat("UNLK: ERROR: no unlock panel at {0}", kPanel);
      return nullptr;
    }
    // A new panel starts at the closed position, so it does not appear before the view is opened.
    root->GetTransform()->SetLocalPosition(Views().m_closePosition);
    if (pool) pool->m_UnlockView = root;
  }
  m_w.Bind(root);
  // The panel lives for the process: its buttons are bound once.
  m_w.OnClick("btn_video", [this] { OnClickVideo(); });
  m_w.OnClick("btn_unlock", [this] { OnClickUnlcok(); });
  m_w.OnClick("close", [this] { OnClickClose(); });
  m_w.OnClick("btn_buy", [this] { OnClickBuy(); });
  m_w.OnClick("btn_unlock_tokens", [this] { OnClickTokensBuy(); });
  return root;
}

engine::GameObject* UnlockViewModule::OnCreate() {
  mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<UnlockDataModule>(DataNames::UnlockDataModule);
  return PooledRoot();
}

void UnlockViewModule::OnOpen() {
  // OnCreate may have run while the module was not registered, so the lookup is tried again. If it
  // still fails, Level() is 0 and the countdowns use 10 and 120.
  if (!mData) mData = LockModule();
  const int level = Level();
  const auto place = [this](const char* name, float y) {
    if (engine::GameObject* widget = m_w.Get(name)) widget->GetTransform()->SetLocalPosition({0.0f, y, 0.0f});
  };
  // The panel is reused between levels, so each branch sets all three payment buttons and the
  // place of the video group. Leaving one out would let the previous level's layout show through.
  switch (LockState(level)) {
    case State::VIDEO_BUY:
      m_w.Show("btn_unlock_tokens", false);
      m_w.Show("btn_unlock", false);
      m_w.Show("btn_buy", true);
      place("btn_buy", -260.0f);
      place("video", -180.0f);
      m_w.SetTextId("label_price", 106);
      m_w.SetText("label_diamond_num", fmt::format("x{0}", kDiamondPrice));
      break;
    case State::VIDEO_TOKENS:
      m_w.Show("btn_buy", false);
      m_w.Show("btn_unlock", false);
      m_w.Show("btn_unlock_tokens", true);
      place("btn_unlock_tokens", -440.0f);
      place("video", 0.0f);
      break;
    default:
      m_w.Show("btn_unlock_tokens", false);
      m_w.Show("btn_buy", false);
      m_w.Show("btn_unlock", true);
      place("btn_unlock", -440.0f);
      place("video", 0.0f);
      break;
  }
  // Set before any routine starts, since each one ends as soon as it wakes and finds the view
  // closed.
  mIsOpen = true;
  // Both countdowns restart at every opening and must be set before OnLanguageChange, which writes
  // mCountDownTime into the prepare label.
  mCountDownTime = mData ? mData->CountDownTime() : 10;
  mCountDownTimeClock = mData ? mData->CountDownTimeClock() : 120;
  m_w.Show("unlock_clock", false);
  Debuger::LogFormat("unlock m_Current_Level = {0} m_Current_Level_Number = {1}",
                     mData ? mData->CurrentLevelIndex() : 0, level);
  OnLanguageChange();
  refreshAdsButton();
  // refreshAdsButton has just set this flag. With a video ready no countdown is needed, and no
  // routine is started.
  if (!mIsShowVideo) {
    if (ADUtils::HasInternet()) {
      CoroutineManager::CreateCoroutine(kPrepareSlot, UpdatePrepare(this));
    } else {
      // Offline there is no point in waiting for a video, so the clock, if switched on, starts at
      // once from the full 120. Text 90 then replaces the countdown that OnLanguageChange put into
      // the label.
      if (ClockSettingOn()) {
        ReportUnlock(level, 5);
        ShowClock();
      }
      m_w.SetTextId("Label_prepare", 90);
    }
  }
  ReportUnlock(level, 1);
}

void UnlockViewModule::OnClose() {
  mIsOpen = false;
  // kRewardSlot is left out on purpose: CompleteReward closes this view as its first step and
  // still has to wait and unlock the level afterwards.
  CoroutineManager::DestroyCoroutine({kAdsSlot, kPrepareSlot, kClockSlot});
  if (m_w.Get("btn_video") && mIsShowVideo) m_w.Show("unlock_clock", false);
}

void UnlockViewModule::OnLanguageChange() {
  // The language event can arrive before the panel exists; OnOpen calls this again, so nothing is
  // lost.
  if (!m_w.Root()) return;
  m_w.SetTextId("Label_Unlock", 105);
  m_w.SetTextId("Label_Forever", 106);
  m_w.SetTextId("label_tokens", 106);
  m_w.SetText("Label_prepare", FormatText(Text(TextId::VideoCountdown), {std::to_string(mCountDownTime)}));
  m_w.SetTextId("Label_unlock_content", 104);
  // The number shown is the key price that OnClickUnlcok charges, "X3" for a row with key 3 and
  // "X0" for a level without a row.
  const UnlockDataModule::UnlockRow* row = UnlockDataModule::GetPropItem(Level());
  m_w.SetText("Label_x3", fmt::format("X{0}", row ? row->key : 0));
}

// Shows exactly one of the two video buttons and keeps the answer in mIsShowVideo, which OnOpen
// and OnClose consult.
void UnlockViewModule::refreshAdsButton() {
  mIsShowVideo = VideoReady();
  m_w.Show("btn_video", mIsShowVideo);
  m_w.Show("btn_video_prepare", !mIsShowVideo);
}

void UnlockViewModule::ShowClock() {
  m_w.Show("unlock_clock", true);
  refreshClock();
}

// Counts the wait for a video down, one step a second, then ends and leaves the work to
// RefreshAds. The view comes in as a pointer because the routine has no object of its own, and it
// must outlive the waits.
engine::Routine UnlockViewModule::UpdatePrepare(UnlockViewModule* view) {
  while (true) {
    co_await engine::WaitForSeconds(1.0f);
    if (!view->mIsOpen) {
      CoroutineManager::DestroyCoroutine(kPrepareSlot);
      co_return;
    }
    --view->mCountDownTime;
    // The hidden clock runs along with the wait. Starting from 10 and 120, it stands at 110 when
    // the wait is over and the dial first appears.
    --view->mCountDownTimeClock;
    if (view->mCountDownTime <= 0) {
      view->m_w.SetTextId("Label_prepare", 90);
      if (ClockSettingOn()) {
        view->ShowClock();
      } else {
        view->m_w.Show("unlock_clock", false);
      }
      CoroutineManager::CreateCoroutine(kAdsSlot, RefreshAds(view));
      co_return;
    }
    view->m_w.SetText("Label_prepare", FormatText(Text(TextId::VideoCountdown), {std::to_string(view->mCountDownTime)}));
  }
}

// Draws one state of the clock and books the next second, or unlocks the level once the time is
// used up. UpdateLockTime calls back here after its second, so the two form a chain that lasts
// until zero or until the view closes.
void UnlockViewModule::refreshClock() {
  Debuger::LogFormat("m_Count_Down_Time_Clock = {0}", mCountDownTimeClock);
  if (mCountDownTimeClock < 1) {
    // Waiting out the clock counts like a video click; without the flag UnlockLevel would return
    // at its first line.
    mIsClickVideo = true;
    UnlockLevel();
  } else {
    const float left = static_cast<float>(mCountDownTimeClock) / kClockFull;
    if (auto* dial = m_w.Component<engine::UIBasicSprite>("charging")) dial->SetFillAmount(left);
    if (engine::GameObject* needle = m_w.Get("needle")) {
      // The needle starts at 90 degrees and makes one full turn over 120 s: 110 s left gives 120
      // degrees, 90 s left gives 180.
      needle->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f + (1.0f - left) * 360.0f});
    }
    CoroutineManager::CreateCoroutine(kClockSlot, UpdateLockTime(this));
  }
  if (m_w.Get("label_counting_b")) {
    m_w.SetText("label_counting_b", Text(TextId::Unlock) + " : " + std::to_string(mCountDownTimeClock) + Text(TextId::SecondsUnit));
  }
}

// Lasts a single second. If the view was closed meanwhile it returns without calling refreshClock,
// which ends the chain and prevents a level start from a closed screen.
engine::Routine UnlockViewModule::UpdateLockTime(UnlockViewModule* view) {
  co_await engine::WaitForSeconds(1.0f);
  if (!view->mIsOpen) co_return;
  --view->mCountDownTimeClock;
  view->refreshClock();
}

// Goes on after a video has turned up, so the button can also change back to the prepare state
// when the video is no longer available.
engine::Routine UnlockViewModule::RefreshAds(UnlockViewModule* view) {
  while (true) {
    co_await engine::WaitForSeconds(kAdsRecheckSeconds);
    if (!view->mIsOpen) {
      CoroutineManager::DestroyCoroutine(kAdsSlot);
      co_return;
    }
    view->refreshAdsButton();
  }
}

void UnlockViewModule::OnClickVideo() {
  const DateTime now = DateTimeTool::NowTime();
  // Only an accepted click moves mClickDataTime, so repeated taps inside the guard time are
  // dropped without prolonging it. The first click has no earlier time to compare with.
  if (mClickDataTime && DateTimeTool::TimeSpanForDateTime(*mClickDataTime, now).TotalSeconds() < kVideoClickGuardSeconds) {
    return;
  }
  mClickDataTime = now;
  // Both flags are set before showAd, so a reward reported during that call already finds them.
  mIsClickVideo = true;
  mRewardPending = true;
  ADUtils::showAd(ADUtils::AD_SENCE::SENCE_UNLOCK, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
  ReportAds("scenes=11&action=4&source=0");
}

void UnlockViewModule::Ads_Call_Success(int) {
  CoroutineManager::CreateCoroutine(kRewardSlot, CompleteReward(this));
}

// Closing first stops the clock's slot, so the clock cannot run out and start the level as well
// during the delay. The unlocking itself follows after the wait, with the view already closed.
engine::Routine UnlockViewModule::CompleteReward(UnlockViewModule* view) {
  Views().CloseView(ViewsName::UnlockViewModule);
  co_await engine::WaitForSeconds(kRewardDelaySeconds);
  view->UnlockLevelReward();
}

// The end of the clock's path, called from refreshClock. Unlike UnlockLevelReward it does not look
// at mRewardPending, since no video was watched.
void UnlockViewModule::UnlockLevel() {
  if (!mIsClickVideo) return;
  Views().CloseView(GetName());
  const int level = Level();
  // The window is stored before the level starts, so that whatever the start asks of the level sees it open.
  {
    const PlayerPrefences::Batch together;  // the window's start and the state it opens
    EncodeConfig::SetConfigUnecode(EncodeConfig::KeyName(EncodeConfig::Key::KEY_UNLOCK_TIME_Level_, level),
                                   std::to_string(Persistant::DateTime::TicksOf(DateTimeTool::NowGreenTime())));
    UnlockDataModule::SetLockState(level, State::VIDEO_TEMPORARY_UNLOCK);
  }
  GameTools::EnterLevelInMenuImmediately(level);
  if (!ClockSettingOn()) mIsClickVideo = false;
}

void UnlockViewModule::UnlockLevelReward() {
  // Needs a click that still awaits its reward. Clearing mRewardPending right after means a second
  // success report for the same video does nothing, even while mIsClickVideo stays set.
  if (!mIsClickVideo || !mRewardPending) return;
  mRewardPending = false;
  const int level = Level();
  {
    const PlayerPrefences::Batch together;  // the window's start and the state it opens
    EncodeConfig::SetConfigUnecode(EncodeConfig::KeyName(EncodeConfig::Key::KEY_UNLOCK_TIME_Level_, level),
                                   std::to_string(Persistant::DateTime::TicksOf(DateTimeTool::NowGreenTime())));
    UnlockDataModule::SetLockState(level, State::VIDEO_TEMPORARY_UNLOCK);
  }
  GameTools::EnterLevelInMenuImmediately(level);
  if (!ClockSettingOn()) {
    mIsClickVideo = false;
    CoroutineManager::DestroyCoroutine(kRewardSlot);
  }
}

// Pays with keys: at a price of 3, a player with 5 keeps 2, and one with exactly 3 keeps none.
// With 2, nothing is spent and a dialog offers the shop. A level without a row costs 0 and always
// passes.
void UnlockViewModule::OnClickUnlcok() {
  const PlayerPrefences::Batch together;  // the keys spent and the level unlocked
  const int level = Level();
  const UnlockDataModule::UnlockRow* row = UnlockDataModule::GetPropItem(level);
  const int needed = row ? row->key : 0;
  const int keys = PropUtil::Get_YaoShi();
  if (keys >= needed) {
    UnlockDataModule::SetLockState(level, State::UNLOCK);
    PropUtil::Set_YaoShi(keys - needed);
    Views().CloseView(GetName());
    // This entry goes by the level's state, so UNLOCK has to be stored before the call.
    GameTools::EnterLevelInMenuByState(level);
    ReportUnlock(level, 3);
    return;
  }
  ViewTools::ShowYesOrNoDialog(
      Text(TextId::NotEnoughKeys), Text(TextId::ShopButton), Text(TextId::DialogOk), [] { Views().OpenView(ViewsName::ShoppingViewModule); }, nullptr, false, false);
}

void UnlockViewModule::OnClickClose() { Views().CloseView(GetName()); }

// Buys at the fixed price the panel shows for VIDEO_BUY. Success unlocks and starts the level;
// failure opens the diamond shop and leaves the lock state as it was.
void UnlockViewModule::OnClickBuy() {
  Singleton<DiamondManager>::GetSingleton().BuyGoodsWithDiamond(
      kDiamondGoods, kDiamondPrice, [this](int goods) { PaySuccess(goods); },
      [this](int goods) { PayLevelFailed(goods); });
}

void UnlockViewModule::PaySuccess(int) {
  // The purchase unlocks the level it paid for, the one shown.
  const int level = Level();
  UnlockDataModule::SetLockState(level, State::UNLOCK);
  Views().CloseView(GetName());
  GameTools::EnterLevelInMenuImmediately(level);
}

void UnlockViewModule::PayLevelFailed(int) { Views().OpenView(ViewsName::BuyDiamondViewModule); }

void UnlockViewModule::OnClickTokensBuy() {
  const int goods = TokenGoods(Level());
  if (goods < 0) return;
  Singleton<DiamondManager>::GetSingleton().BuyGoodsWithDiamond(
      goods, [this](int id) { PaySuccessTokens(id); }, [this](int id) { PayFailedTokens(id); });
}

// The level does not start here. The play-now callback is handed over before the success screen
// opens, so that it is in place when that screen is used.
void UnlockViewModule::PaySuccessTokens(int) {
  Views().CloseView(GetName());
  if (auto* buy = Singleton<DataModuleManager>::GetSingleton().GetDataModule<BuyDiamondDataModule>(
          DataNames::BuyDiamondDataModule)) {
    buy->PlayNowCall = [this] { OnPlayNowCall(); };
  }
  Views().OpenView(ViewsName::BuyDiamondSuccessViewModule);
}

void UnlockViewModule::PayFailedTokens(int) { Views().OpenView(ViewsName::BuyDiamondViewModule); }

// Level() is read when the player chooses to play, not at the time of purchase, so it gives the
// number the module holds at that moment.
void UnlockViewModule::OnPlayNowCall() { GameTools::EnterLevelInMenuImmediately(Level()); }
