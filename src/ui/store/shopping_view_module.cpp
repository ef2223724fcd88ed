/*
 * Drives the store screen and works out what is left of three free allowances. On a prop refresh
 * ShopDataModule stamps the start of the unlimited revive in the save; ShoppingViewModule reads
 * that stamp at opening and on later events, and clears the prop once its window has passed.
 * OnCreate picks and binds the tree, OnOpen wires the buttons and fills the texts, and OnClose
 * destroys the tree, so m_isTabOpen has to be set before OnCreate. The allowance queries work on
 * saved keys and remote values without needing the tree, and each of them may write to the save
 * while it answers.
 */
#include "ui/store/shopping_view_module.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "app/core/coroutine_manager.h"
#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/local_message_type.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/screen_access.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/widgets/screen_fit_tool.h"
#include "bridges/cloud_utils.h"
#include "bridges/native_utils.h"
#include "bridges/resources_manager.h"
#include "data/language_manager.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_widget.h"
#include "save/encode_config.h"
#include "save/persistant_date_time.h"
#include "save/player_prefences.h"
#include "save/records/prop_util.h"
#include "save/records/props_shield.h"
#include "ui/store/store_modules.h"
#include "util/math/parse_utils.h"
#include "util/scene/time_manager.h"

namespace {

using Key = EncodeConfig::Key;

constexpr int kTitleText = 81;
constexpr int kRoleHeadingText = 287;
constexpr int kRoleButtonText = 275;
constexpr int kFaqText = 190;
constexpr int kFaqButtonText = 30;
// GetFreeBallCount returns this for a record with 0 ticks, so the 3 in its default text "0,3" is
// never read; the allowance is changed here.
constexpr int kFreeBallsDefault = 3;
// Serves twice in getCanShowFuHuoAd: as the default handed to the remote lookup and as the limit
// when the remote text is no number.
constexpr int kReviveVideosDefault = 2;
constexpr auto kReviveWindow = std::chrono::hours(2);

// "ticks,count" split at its first comma; a text without a comma is all ticks.
std::pair<std::string, std::string> SplitPair(const std::string& text) {
  // "120,3" gives "120" and "3". Without a comma the count is empty, and the callers use their own
  // fallback for a count that does not parse.
  const auto comma = text.find(',');
  if (comma == std::string::npos) return {text, ""};
  return {text.substr(0, comma), text.substr(comma + 1)};
}

std::string Counter(int count) { return fmt::format("X {0}", count); }

}  // namespace

// --- ShopDataModule ---

void ShopDataModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_PROP_REFRESH, this);
}

void ShopDataModule::HandleEvent(const EventObject& eventObject) {
  if (!eventObject.Is(LocalMessageType::CC_PROP_REFRESH)) return;
  const int* prop = eventObject.PayloadAs<int>();
  // A refresh without an int payload names no prop, so it leaves both stamps alone.
  if (!prop || *prop != PropUtil::ID_UNLIMITED_REVIVE_FOR_TWO_HOURS) return;
  // Every change restarts the window: a second grant counts from the new one.
  const std::string now = DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), DateTimeTool::DefaultPattern);
  // Both keys get the same text, so right after a grant the clock test in RefreshTimeLimitProduct
  // starts from the window's own start. The pattern must stay the one used there for reading: a
  // start time that does not parse clears the prop.
  EncodeConfig::SetConfigUnecode(Key::KEY_INFINITE_REVIVE_START_TIME, now);
  EncodeConfig::SetConfigUnecode(Key::KEY_LAST_RECORD_TIME, now);
}

// --- ShoppingViewModule ---

void ShoppingViewModule::SubscribeEvents(EventSystem& eventSystem) {
  for (LocalMessageType id : {LocalMessageType::CC_LIVE_PERRECHARGE, LocalMessageType::CC_REFRESH_LANGUAGE,
                              LocalMessageType::CC_LIVE_PURCHASE, LocalMessageType::CC_PROP_REFRESH,
                              LocalMessageType::CC_SHOP_LOCATE, LocalMessageType::CC_CHANGE_TIME_FORWARD,
                              LocalMessageType::CC_REFRESH_TIME}) {
    eventSystem.SubscribeEvent(id, this);
  }
}

void ShoppingViewModule::HandleEvent(const EventObject& eventObject) {
  // Events that arrive while the store is closed can be dropped, because OnOpen refreshes the
  // counters, the time window and the texts itself.
  if (!Views().IsOpened(GetName())) return;
  switch (eventObject.Type()) {
    case LocalMessageType::CC_REFRESH_LANGUAGE:
      OnLanguageChange();
      break;
    case LocalMessageType::CC_LIVE_PURCHASE:
      refreshMyProp();
      break;
    // The changed prop may be the timed one, so its window is tested here as well as the counters.
    case LocalMessageType::CC_PROP_REFRESH:
      refreshMyProp();
      RefreshTimeLimitProduct();
      break;
    case LocalMessageType::CC_SHOP_LOCATE:
      if (const int* y = eventObject.PayloadAs<int>()) {
        if (engine::GameObject* scroll = m_w.Get("product_scroll")) {
          // The panel moves by y and its clip offset by -y, so the visible area stays in place
          // while the content scrolls. For y = 400 the panel sits at 400 and clips at -400, which
          // cancel out.
          scroll->GetTransform()->SetLocalPosition({0.0f, static_cast<float>(*y), 0.0f});
          if (auto* panel = scroll->GetComponent<engine::UIPanel>()) panel->SetClipOffset({0.0f, -static_cast<float>(*y)});
        }
      }
      break;
    case LocalMessageType::CC_CHANGE_TIME_FORWARD:
    case LocalMessageType::CC_REFRESH_TIME:
      RefreshTimeLimitProduct();
      break;
    default:
      break;
  }
}

// Builds the tree and binds it to m_w. A null result means the template or its instance could not
// be had; m_w is then not bound here.
engine::GameObject* ShoppingViewModule::OnCreate() {
  m_IsTallScreen = NativeUtils::IsTallScreen();
  // The path is kept because OnClose must release the template that was really loaded, whatever
  // m_isTabOpen says by then.
  m_template = TemplatePath();
  auto tmpl = ResourcesManager::Load<engine::TemplateAsset>(m_template);
  if (!tmpl) {
    Debuger::LogErrorFormat("SHOP: ERROR: no template for the store at {0}", m_template);
    return nullptr;
  }
  engine::RegisterUIComponents();
  engine::GameObject* root = engine::Instantiate(*tmpl);
  if (!root) return nullptr;
  m_w.Bind(root);
  if (m_isTabOpen && m_IsTallScreen) {
    // A tall screen has room above the header: the strip grows and its content moves down with it.
    if (auto* bg = m_w.Component<engine::UIWidget>("title_bg")) bg->SetHeight(300);
    if (engine::GameObject* content = m_w.Get("title_content")) content->GetTransform()->SetLocalPosition({0.0f, -726.0f, 0.0f});
    if (engine::GameObject* bg1 = m_w.Get("title_bg_1")) bg1->GetTransform()->SetLocalPosition({0.0f, -306.0f, 0.0f});
  }
  return root;
}

// Wires the buttons and fills the fresh tree. Old handlers are cleared first so that a click runs
// one handler, and the close button is wired for the pop-up alone.
void ShoppingViewModule::OnOpen() {
  m_w.ClearClicks("Left");
  m_w.ClearClicks("right");
  m_w.ClearClicks("FAQ");
  m_w.ClearClicks("btn_role_frag");
  m_w.OnClick("Left", [this] { OnClickLeft(); });
  m_w.OnClick("right", [this] { OnClickRight(); });
  m_w.OnClick("FAQ", [this] { OnClickFAQ(); });
  m_w.OnClick("btn_role_frag", [this] { OnClickOpenRoleFragView(); });
  if (m_isTabOpen) {
    if (auto* scroll = m_w.Component<engine::UIScrollView>("product_scroll")) {
      // The tall value, 300, equals the height OnCreate gives the header strip on such a screen.
      ScreenFitTool::SetArrangement(scroll, 0, 0, m_IsTallScreen ? 300 : 200, 130);
    }
  } else {
    m_w.ClearClicks("close");
    m_w.OnClick("close", [this] { OnClickClose(); });
  }
  // The header starts on its first page, with the same arrows that OnClickLeft leaves.
  m_w.Show("Left", false);
  m_w.Show("right", true);
  refreshMyProp();
  RefreshTimeLimitProduct();
  OnLanguageChange();
  if (auto* scroll = m_w.Component<engine::UIScrollView>("product_scroll")) scroll->ResetPosition();
}

// Takes the screen down in order: waiting coroutines first, then the tree, then the template it
// came from.
void ShoppingViewModule::OnClose() {
  CoroutineManager::DestroyCoroutine({CoroutineManagerType::WAIT_FOR_A_SECOND, CoroutineManagerType::WAIT_FOR_SHOPPING_ADS});
  if (engine::GameObject* root = m_w.Root()) engine::Object::Destroy(root);
  // Once nothing is bound, a late OnLanguageChange or refreshMyProp finds no label and returns.
  m_w.Bind(nullptr);
  if (!m_template.empty()) ResourcesManager::Unload({m_template});
  // An empty path marks the template as released, so another close does not unload it again.
  m_template.clear();
  // Has to follow the steps above: until the tree and the template are let go, their assets still
  // count as used.
  ResourcesManager::UnloadUnusedAssets();
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_SHOP_UI_CLOSE);
  m_isTabOpen = false;
}

void ShoppingViewModule::OnLanguageChange() {
  // This label stands in for the whole tree: if it is missing, nothing is bound and there is
  // nothing to translate.
  if (!m_w.Label("Label_shopping_my")) return;
  m_w.SetTextId("Label_shopping_my", kTitleText);
  m_w.SetTextId("Label_role_frag", kRoleHeadingText);
  m_w.SetTextId("Label_role_frag_view", kRoleButtonText);
  auto* roles = Singleton<DataModuleManager>::GetSingleton().GetDataModule<RoleFragCollectDataModule>(
      DataNames::RoleFragCollectDataModule);
  if (!roles) return;
  const auto& messages = roles->Messages();
  const auto featured = messages.find(static_cast<BallManager::BallType>(kFeaturedRole));
  // Without an entry for the featured role, its text and icon stay as they were.
  if (featured == messages.end()) return;
  m_w.SetTextId("label_role_frag_explain", featured->second.mTitleID);
  m_w.SetSprite("role_frag_icon", featured->second.mAltasRoleName);
}

// Both header pages sit side by side under "move": x = 0 shows the first, x = -600 the second. The
// positions are absolute, so a repeated click changes nothing.
void ShoppingViewModule::OnClickLeft() {
  if (engine::GameObject* move = m_w.Get("move")) move->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  m_w.Show("Left", false);
  m_w.Show("right", true);
}

void ShoppingViewModule::OnClickRight() {
  if (engine::GameObject* move = m_w.Get("move")) move->GetTransform()->SetLocalPosition({-600.0f, 0.0f, 0.0f});
  m_w.Show("Left", true);
  m_w.Show("right", false);
}

void ShoppingViewModule::OnClickFAQ() { ViewTools::ShowYesDialog("\n\n" + Text(kFaqText), Text(kFaqButtonText), nullptr, false); }

void ShoppingViewModule::OnClickClose() { Views().CloseView(GetName()); }

void ShoppingViewModule::OnClickOpenRoleFragView() {
  // OpenView takes no more than the view's name, so the role to show and the place it was opened
  // from travel in this event.
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE,
                                                       RoleFragCollectDataModule::OpenRolePageData(
                                                           RoleFragCollectDataModule::EOpenType::ShoppingUI,
                                                           static_cast<BallManager::BallType>(kFeaturedRole)));
  Views().OpenView(ViewsName::RoleFragCollectViewModule);
}

void ShoppingViewModule::refreshMyProp() {
  if (!m_w.Label("my_ball_num")) return;
  const int diamonds = PropUtil::Get_Diamond();
  // Balls and "my_fuhuo_num" show a fixed infinity sign; no stock is read for them.
  m_w.SetText("my_ball_num", "X ∞");
  // The label is capped: 999 shows "X 999", while 1000 and more show "X 999+". The other counters
  // have no cap.
  m_w.SetText("my_tokens_num", diamonds >= 1000 ? std::string("X 999+") : Counter(diamonds));
  m_w.SetText("my_dun_num", Counter(PropsShield::ShieldLeft()));
  m_w.SetText("my_key_num", Counter(PropUtil::Get_YaoShi()));
  m_w.SetText("my_fuhuo_num", "X ∞");
  m_w.SetText("my_super_heart_num", Counter(PropUtil::Super_Heart()));
}

void ShoppingViewModule::RefreshTimeLimitProduct() {
  // Without the prop there is nothing to expire, and the stamps are not read.
  if (PropUtil::Unlimited_Revive() <= 0) return;
  const auto start = DateTimeTool::StringToDateTime(EncodeConfig::GetConfigUnecode(Key::KEY_INFINITE_REVIVE_START_TIME, ""),
                                                    DateTimeTool::DefaultPattern);
  const auto last = DateTimeTool::StringToDateTime(EncodeConfig::GetConfigUnecode(Key::KEY_LAST_RECORD_TIME, ""),
                                                   DateTimeTool::DefaultPattern);
  const DateTime now = DateTimeTool::NowTime();
  // The prop stays if now lies in the window and not before the last record. With both stamps at
  // 10:00, 11:30 keeps it, while 12:30 and 09:50 clear it. A missing last record does not count
  // against the player; a missing start does.
  if (start && DateTimeTool::IsInTimeInterval(now, *start, *start + kReviveWindow) && (!last || now >= *last)) return;
  if (!start) {
    // A stamp that does not read counts as an expired window.
    Debuger::Log("SHOP: the unlimited revive has no readable start time; it is cleared");
  }
  PropUtil::Unlimited_Revive(0);
}

// Asking can change the save: the first call of a day stores the new allowance. Later calls that
// day compare what is left with 0.
bool ShoppingViewModule::getCanShowShieldAd() {
  const std::string today = DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), "yyyy-MM-dd");
  // Dates are compared as text, so having nothing stored also counts as a new day.
  if (PlayerPrefences::GetString(EncodeConfig::KeyName(Key::key_show_shield_ad), "") != today) {
    // The remote lookup gets 5 as its default text; the same 5 is used again below if the text
    // that comes back is no whole number.
    const std::string text =
        CloudUtils::GameCloudValue(CloudUtils::KEY_RESULT_SHIELD_AD_TIME, std::to_string(kDefaultShieldVideos));
    int count = kDefaultShieldVideos;
    if (const auto parsed = ParseUtils::ParseWholeLong(text)) {
      count = static_cast<int>(*parsed);
    } else {
      Debuger::LogWarning(fmt::format("SHOP: the shield video count \"{0}\" is no number, {1} a day instead", text,
                                      kDefaultShieldVideos));
    }
    // The count goes in before the day, since the stored day is what says that the allowance has
    // been filled.
    PlayerPrefences::SetInt(EncodeConfig::KeyName(Key::key_show_shield_ad_count), count);
    PlayerPrefences::SetString(EncodeConfig::KeyName(Key::key_show_shield_ad), today);
    return true;
  }
  return PlayerPrefences::GetInt(EncodeConfig::KeyName(Key::key_show_shield_ad_count), 0) > 0;
}

// Although const, this may rewrite the saved record when its day lies in the future.
int ShoppingViewModule::GetFreeBallCount() const {
  const auto [ticksText, countText] = SplitPair(EncodeConfig::GetConfigUnecode(Key::KEY_SHOPPING_GET_FREE_BALL_COUNT, "0,3"));
  const auto ticks = ParseUtils::ParseWholeLong(ticksText);
  if (!ticks) {
    Debuger::LogWarning(fmt::format("SHOP: the free ball record \"{0}\" is no date; {1} balls", ticksText, kFreeBallsDefault));
    return kFreeBallsDefault;
  }
  // Ticks of 0 mean that nothing has been recorded yet, as in the default text.
  if (*ticks == 0) return kFreeBallsDefault;
  const int64_t now = Persistant::DateTime::TicksOf(DateTimeTool::NowTime());
  if (*ticks > now) {
    // A day stored while the clock ran ahead is today's, and the next day comes after it as usual.
    EncodeConfig::SetConfigUnecode(Key::KEY_SHOPPING_GET_FREE_BALL_COUNT, fmt::format("{0},{1}", now, countText));
  }
  // After the rewrite above, ticks still holds the future value, so the smaller of the two is used
  // and the difference is zero. A difference of 0 or 1 day keeps the stored count; 2 days give the
  // default 3.
  if (TimeManager::DateDiff2(std::min(*ticks, now), now).Days() <= 1) {
    if (const auto count = ParseUtils::ParseWholeLong(countText)) return static_cast<int>(*count);
    return kFreeBallsDefault;
  }
  return kFreeBallsDefault;
}

// Answers without counting the video; whoever shows it has to raise the stored count.
bool ShoppingViewModule::getCanShowFuHuoAd() {
  const auto [ticksText, countText] = SplitPair(EncodeConfig::GetConfigUnecode(Key::KEY_ARCHIVING_Result_SHOW_AD_TIME, "0,0"));
  if (ticksText == "0") return true;
  const auto ticks = ParseUtils::ParseWholeLong(ticksText);
  if (!ticks) return true;  // no readable window: none recorded
  const int64_t now = Persistant::DateTime::TicksOf(DateTimeTool::NowTime());
  // A future start is moved to now and falls through to the limit test, so its count still
  // applies.
  if (*ticks > now) {
    // A window started while the clock ran ahead starts now, with what it counted.
    EncodeConfig::SetConfigUnecode(Key::KEY_ARCHIVING_Result_SHOW_AD_TIME, fmt::format("{0},{1}", now, countText));
  } else if (TimeSpan(now - *ticks).TotalHours() > 24.0) {
    return true;
  }
  const std::string limitText =
      CloudUtils::GameCloudValue(CloudUtils::KEY_ARCHIVING_RESULT_COUNT, std::to_string(kReviveVideosDefault));
  // This limit holds unless the remote text is a whole number, so a bad remote value is logged and
  // 2 videos are allowed.
  int limit = kReviveVideosDefault;
  if (const auto parsed = ParseUtils::ParseWholeLong(limitText)) {
    limit = static_cast<int>(*parsed);
  } else {
    Debuger::LogError(fmt::format("result archiving cloud parse Error = \"{0}\" is not an integer", limitText));
  }
  const auto shown = ParseUtils::ParseWholeLong(countText);
  // With a limit of 2, counts of 0 and 1 allow another video and 2 does not. A count that does not
  // parse is taken as 0.
  return shown.value_or(0) < limit;
}
