/*
 * Runs the diamond top-up and the purchase confirmation, two screens that share the pending
 * purchase held by BuyDiamondDataModule. Opening the top-up copies the pending price and asks
 * whether a video is ready; if none is, a one-second countdown runs and then hands over to a
 * slower re-check, both of them coroutines that watch mIsOpen. A finished video arrives through
 * Ads_Call_Success and is paid by RewardSuccess, which touches no widget. Both screens build their
 * widget tree in OnCreate and destroy it in OnClose, so code that can run while a screen is closed
 * must keep away from m_w.
 */
#include "ui/store/buy_diamond_view_module.h"

#include <fmt/format.h>

#include "app/core/coroutine_manager.h"
#include "app/core/event_system.h"
#include "app/core/local_message_type.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/screen_access.h"
#include "app/framework/text_format.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "data/language_manager.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"
#include "save/records/prop_util.h"
#include "ui/shared/buy_diamond_data_module.h"
#include "ui/store/store_screen_tree.h"
#include "util/math/parse_utils.h"

namespace {

using Slot = CoroutineManagerType;
constexpr Slot kPrepareSlot = Slot::WAIT_FOR_UNLOCK;
constexpr Slot kAdsSlot = Slot::WAIT_FOR_SHOPPING_ADS;
constexpr float kRecheckSeconds = 5.0f;

constexpr int kWithoutVideoText = 90;
constexpr int kPreparingText = 114;
constexpr int kTopUpTitleText = 423;
constexpr int kShortfallText = 424;
constexpr int kBalanceText = 422;
constexpr int kNoVideoText = 72;
constexpr int kNoVideoButtonText = 58;
constexpr int kSuccessTitleText = 421;
constexpr int kPlayNowText = 149;

BuyDiamondDataModule* PendingPurchase() {
  return Singleton<DataModuleManager>::GetSingleton().GetDataModule<BuyDiamondDataModule>(DataNames::BuyDiamondDataModule);
}

bool VideoReady() {
  return ADUtils::adCanShow(ADUtils::AD_SENCE::SCENE_ADD_DIAMOND, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
}

// A running total kept as decimal text; an unreadable total starts again from 0.
void AddToTotal(EncodeConfig::Key key, int amount) {
  const std::string text = EncodeConfig::GetConfigUnecode(key, "0");
  const int64_t total = ParseUtils::ParseWholeLong(text).value_or(0);
  // A stored "120" and an amount of 10 give "130"; an unreadable text gives "10".
  EncodeConfig::SetConfigUnecode(key, std::to_string(total + amount));
}

}  // namespace

std::string DiamondBalanceText(int diamonds) { return diamonds >= 1000 ? std::string("999+") : std::to_string(diamonds); }

// --- the top-up ---

engine::GameObject* BuyDiamondViewModule::OnCreate() {
  mData = PendingPurchase();
  return store_screens::CreateTree(kTemplate, "BDVM", m_w);
}

void BuyDiamondViewModule::OnOpen() {
  // A data module that was missing when the tree was made is looked up once more; if it is still
  // missing, the price counts as 0.
  if (!mData) mData = PendingPurchase();
  mCountDownTime = kPrepareSeconds;
  mIsOpen = true;
  CurrLevelNum = mData ? mData->m_CurrLevelNum : 0;
  // Old handlers go before new ones are set, so opening again on the same widgets leaves one
  // handler per button.
  m_w.ClearClicks("close");
  m_w.ClearClicks("btnbgVideo");
  m_w.OnClick("close", [this] { Views().CloseView(GetName()); });
  m_w.OnClick("btnbgVideo", [this] { OnClickBuyDiaVideo(); });
  // The player sees either the video button or the preparing sign, never both.
  refreshAdsButton();
  if (!mIsShowVideo) {
    // Only the online case starts a coroutine. Offline, the sign keeps its text and the video is
    // not asked for again until the next opening.
    if (ADUtils::HasInternet()) {
      m_w.SetText("PreparLbl", FormatText(Text(kPreparingText), {std::to_string(mCountDownTime)}));
      CoroutineManager::CreateCoroutine(kPrepareSlot, UpdatePrepare(this));
    } else {
      m_w.SetTextId("PreparLbl", kWithoutVideoText);
    }
  }
  RefreshUI();
}

void BuyDiamondViewModule::RefreshUI() {
  const int balance = PropUtil::Get_Diamond();
  m_w.SetText("dialabVideo", fmt::format("X{0}", kVideoDiamonds));
  m_w.SetTextId("progress", kTopUpTitleText);
  // A price of 50 with a balance of 35 shows 15. The difference uses the exact balance, while the
  // line below may show "999+".
  m_w.SetText("progress2", FormatText(Text(kShortfallText), {std::to_string(CurrLevelNum - balance)}));
  m_w.SetText("surplus", FormatText(Text(kBalanceText), {DiamondBalanceText(balance)}));
}

void BuyDiamondViewModule::OnClose() {
  // Nothing stops the coroutines here: they read this flag when they next wake and end before they
  // reach the destroyed widgets.
  mIsOpen = false;
  store_screens::DestroyTree(kTemplate, m_w);
}

void BuyDiamondViewModule::refreshAdsButton() {
  mIsShowVideo = VideoReady();
  m_w.Show("PreparBtn", !mIsShowVideo);
  m_w.Show("btnbgVideo", mIsShowVideo);
}

void BuyDiamondViewModule::OnClickBuyDiaVideo() {
  // Asked again at the tap, because mIsShowVideo dates from the last refresh and the video may
  // have gone since.
  if (VideoReady()) {
    ADUtils::showAd(ADUtils::AD_SENCE::SCENE_ADD_DIAMOND, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
  } else {
    ViewTools::ShowYesDialog(Text(kNoVideoText), Text(kNoVideoButtonText), nullptr, false);
  }
}

void BuyDiamondViewModule::Ads_Call_Success(int) { RewardSuccess(); }

void BuyDiamondViewModule::RewardSuccess() {
  const PlayerPrefences::Batch together;  // the totals and the balance
  AddToTotal(EncodeConfig::Key::KEY_DIAMOND_BUY, kVideoDiamonds);
  AddToTotal(EncodeConfig::Key::KEY_DIAMOND_CONSUME, kVideoDiamonds);
  Views().CloseView(GetName());
  // The balance is read now, not remembered from the opening, so a change made while the video ran
  // is kept: 35 becomes 45.
  PropUtil::Set_Diamond(PropUtil::Get_Diamond() + kVideoDiamonds);
}

// The view is used after each wait, so it must outlive the coroutine. OnOpen shows 10, the next
// nine ticks show 9 down to 1, and the tenth reaches 0, changes the text and starts RefreshAds,
// whose first check thus comes about 15 seconds after the opening.
engine::Routine BuyDiamondViewModule::UpdatePrepare(BuyDiamondViewModule* view) {
  while (true) {
    co_await engine::WaitForSeconds(1.0f);
    // The screen may have closed during the wait, so this check has to stand between the wait and
    // the first use of a widget.
    if (!view->mIsOpen) {
      CoroutineManager::DestroyCoroutine(kPrepareSlot);
      co_return;
    }
    --view->mCountDownTime;
    if (view->mCountDownTime > 0) {
      view->m_w.SetText("PreparLbl", FormatText(Text(kPreparingText), {std::to_string(view->mCountDownTime)}));
      continue;
    }
    view->m_w.SetTextId("PreparLbl", kWithoutVideoText);
    CoroutineManager::CreateCoroutine(kAdsSlot, RefreshAds(view));
    co_return;
  }
}

// Ends only when the screen closes. It goes on after a video has become ready, so the button gives
// way to the sign again if that video is no longer available.
engine::Routine BuyDiamondViewModule::RefreshAds(BuyDiamondViewModule* view) {
  while (true) {
    co_await engine::WaitForSeconds(kRecheckSeconds);
    if (!view->mIsOpen) {
      CoroutineManager::DestroyCoroutine(kAdsSlot);
      co_return;
    }
    view->refreshAdsButton();
  }
}

// --- the success pop-up ---

engine::GameObject* BuyDiamondSuccessViewModule::OnCreate() {
  mData = PendingPurchase();
  return store_screens::CreateTree(kTemplate, "BDSV", m_w);
}

void BuyDiamondSuccessViewModule::OnOpen() {
  if (!mData) mData = PendingPurchase();
  m_w.ClearClicks("btn_confirm");
  m_w.OnClick("btn_confirm", [this] { OnClickClose(); });
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_CHANGE_LEVEL_BUYOFF);
  RefreshUI();
}

void BuyDiamondSuccessViewModule::RefreshUI() {
  m_w.SetTextId("progress", kSuccessTitleText);
  m_w.SetText("surplus", FormatText(Text(kBalanceText), {DiamondBalanceText(PropUtil::Get_Diamond())}));
  m_w.SetTextId("dia1lab", kPlayNowText);
}

void BuyDiamondSuccessViewModule::OnClickClose() {
  if (mData && mData->PlayNowCall) {
    // Taken out first: the action may open this pop-up again with an action of its own.
    auto call = std::move(mData->PlayNowCall);
    // A move alone need not leave the source empty, so the stored action is cleared explicitly
    // before it runs.
    mData->PlayNowCall = nullptr;
    call();
  }
  Views().CloseView(GetName());
}

void BuyDiamondSuccessViewModule::OnClose() {
  if (mData) mData->PlayNowCall = nullptr;
  store_screens::DestroyTree(kTemplate, m_w);
}
