/*
 * Keeps a daily allowance of shield videos in the preferences, and fills and closes the page shown
 * after a diamond purchase. The allowance is reseeded from a cloud value at the first query of a
 * new date. The page works with a one-shot callback held by BuyDiamondDataModule: confirming runs
 * it, closing discards it.
 */
#include "ui/store/store_modules.h"

#include <fmt/format.h>

#include <charconv>

#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/text_format.h"
#include "app/framework/view_module_manager.h"
#include "data/language_manager.h"
#include "engine/prefs/pref_store.h"
#include "net/cloud_utils.h"
#include "save/records/prop_util.h"
#include "ui/store/shopping_view_module.h"

bool ShoppingViewModule::getCanShowShieldAd() {
  engine::PrefStore& store = engine::Prefs();
  const std::string today = DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), "yyyy-MM-dd");
  // The stored date is the reset marker; the same date leaves the remaining count alone.
  if (store.GetString("key_show_shield_ad", "") != today) {
    const std::string text =
        CloudUtils::GameCloudValue(CloudUtils::KEY_RESULT_SHIELD_AD_TIME, std::to_string(kDefaultShieldVideos));
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The end check refuses partly numeric text: "5x" parses as 5 but stops before the x, so the
    // default is used.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
      Debuger::LogWarning(fmt::format("SHOP: the shield video count \"{0}\" is no number, {1} a day instead", text,
                                      kDefaultShieldVideos));
      count = kDefaultShieldVideos;
    }
    store.SetInt("key_show_shield_ad_count", count);
    store.SetString("key_show_shield_ad", today);
    return true;
  }
  return store.GetInt("key_show_shield_ad_count", 0) > 0;
}

void BuyDiamondSuccessViewModule::OnOpen() {
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_CHANGE_LEVEL_BUYOFF);
  auto& texts = Singleton<LanguageManager>::GetSingleton();
  const int diamonds = PropUtil::Get_Diamond();
  m_title = texts.GetInfoByID(421);
  // 999 is shown as it is, 1000 already as "999+".
  m_balance = FormatText(texts.GetInfoByID(422), {diamonds >= 1000 ? std::string("999+") : std::to_string(diamonds)});
  m_caption = texts.GetInfoByID(149);
}

void BuyDiamondSuccessViewModule::OnClickConfirm() {
  auto* data = Singleton<DataModuleManager>::GetSingleton().GetDataModule<BuyDiamondDataModule>(DataNames::BuyDiamondDataModule);
  if (data && data->PlayNowCall) {
    // Taken out and cleared before it runs, so a callback that comes back to this page cannot
    // start itself again.
    auto call = std::move(data->PlayNowCall);
    data->PlayNowCall = nullptr;
    call();
  }
  Singleton<ViewModuleManager>::GetSingleton().CloseView(GetName());
}

void BuyDiamondSuccessViewModule::OnClose() {
  auto* data = Singleton<DataModuleManager>::GetSingleton().GetDataModule<BuyDiamondDataModule>(DataNames::BuyDiamondDataModule);
  // A page closed without confirming must not leave its callback for a later opening.
  if (data) data->PlayNowCall = nullptr;
}
