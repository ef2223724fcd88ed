// The offer cards of the normal result screen: which cards are built and in which order, each card's test,
// face and action, and the rewards of the two video cards.

#include <fmt/format.h>

#include <algorithm>

#include "app/core/coroutine_manager.h"
#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/screen_access.h"
#include "app/framework/text_format.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/widgets/tween_time.h"
#include "app/widgets/ui_result_recommend_grid.h"
#include "bridges/ad_utils.h"
#include "bridges/cloud_utils.h"
#include "bridges/resources_manager.h"
#include "data/language_manager.h"
#include "data/text_ids.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_event_listener.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_play_tween.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "run/game_hud.h"
#include "run/game_manager.h"
#include "save/encode_config.h"
#include "save/persistant_date_time.h"
#include "save/player_prefences.h"
#include "save/records/prop_util.h"
#include "save/records/props_shield.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/login_view_module.h"
#include "ui/results/level_reward_view_module.h"
#include "ui/results/result_data_module.h"
#include "ui/results/result_normal_view_module.h"
#include "ui/results/result_store_links.h"
#include "ui/shared/climbing_tower_data_module.h"
#include "ui/shared/recommend_level_data_module.h"
#include "ui/store/shopping_view_module.h"
#include "util/math/parse_utils.h"
#include "util/scene/time_manager.h"

namespace {

using Item = ResultNormalViewModule::eRecommendItem;
using Check = ResultNormalViewModule::eRecommendState;
using Key = EncodeConfig::Key;

// The coroutine slot that OnClickRecommendLevel destroys as it leaves for the level list, so
// nothing started in it runs on after the screen is gone.
constexpr auto kSlot = CoroutineManagerType::WAIT_FOR_A_SECOND;
// Used by both CheckRecommendSaleLevels and the countdown on the sale card, so the test and the
// clock on the card end at the same moment.
constexpr int kSaleDays = 3;

// Turns 0..255 channel values into the engine's 0..1 range with full opacity: 242 becomes about
// 0.949.
engine::Color Rgb(int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

// A missing key reads as "0", and a text that is not a whole number also gives 0, so callers
// cannot tell an unset value from a stored zero.
int IntKey(Key key) { return static_cast<int>(ParseUtils::ParseWholeLong(EncodeConfig::GetConfigUnecode(key, "0")).value_or(0)); }

// The local now in ticks since 0001-01-01, as the window's start is stored (the store reads it so too).
int64_t NowTicks() { return Persistant::DateTime::TicksOf(DateTimeTool::NowTime()); }

// The revive card's window: its start in ticks and the videos granted in it ("0,0" when unset). A start after
// now (stored while the clock ran ahead) is taken as now and stored so, instead of keeping the window open
// until the clock reaches it.
std::pair<std::string, int64_t> ReviveWindow() {
  // The stored form is "start,count": "T,1" splits into start T and one video. A text without a
  // comma is taken whole as the start with a count of 0, and an unreadable count is 0 as well. A
  // start that is not a number is passed on as it is, and WindowOpen then reports it as closed.
  const std::string text = EncodeConfig::GetConfigUnecode(Key::KEY_ARCHIVING_Result_SHOW_AD_TIME, "0,0");
  const size_t comma = text.find(',');
  std::string first = comma == std::string::npos ? text : text.substr(0, comma);
  const int64_t count = comma == std::string::npos ? 0 : ParseUtils::ParseWholeLong(text.substr(comma + 1)).value_or(0);
  if (const auto then = ParseUtils::ParseWholeLong(first); then && *then > NowTicks()) {
    first = std::to_string(NowTicks());
    // Only the start is moved; the count is written back unchanged, so videos already granted
    // still count towards the limit.
    EncodeConfig::SetConfigUnecode(Key::KEY_ARCHIVING_Result_SHOW_AD_TIME, first + "," + std::to_string(count));
  }
  return {first, count};
}

// The window started by that first field is still open (at most 24 hours ago).
bool WindowOpen(const std::string& first) {
  // "0" is the unset start from ReviveWindow's default. It counts as closed, so a player who has
  // had no video yet is not held to the limit.
  if (first == "0") return false;
  const auto then = ParseUtils::ParseWholeLong(first);
  if (!then) return false;
  // The bound is inclusive: a start exactly 24 hours old is still open, and one of 24.5 hours is
  // closed.
  return TimeManager::DateDiff2(*then, NowTicks()).TotalHours() <= 24.0;
}

// Hover looks the same as normal, and disabled takes the pressed shade. ShowVideoReward relies on
// the latter: the button it disables turns to the darker colour of its own scheme.
void SetScheme(engine::GameObject* button, const ResultNormalViewModule::ButtonScheme& scheme) {
  auto* colours = button ? button->GetComponent<engine::UIButtonColor>() : nullptr;
  if (!colours) return;
  colours->SetDefaultColor(scheme.normal);
  colours->SetHoverColor(scheme.normal);
  colours->SetPressedColor(scheme.pressed);
  colours->SetDisabledColor(scheme.pressed);
}

}  // namespace

const ResultNormalViewModule::ButtonScheme ResultNormalViewModule::kGold{Rgb(242, 189, 88), Rgb(181, 141, 66)};
const ResultNormalViewModule::ButtonScheme ResultNormalViewModule::kBlue{Rgb(67, 208, 245), Rgb(57, 152, 196)};
const ResultNormalViewModule::ButtonScheme ResultNormalViewModule::kGrey{Rgb(237, 237, 237), Rgb(201, 221, 225)};

// Reads the remote limit of revive videos per window: "5" gives 5, while a text such as "abc" is
// logged and gives 2, the same number the callers use as the default for the remote value.
int ResultNormalViewModule::ReviveVideoLimit(const std::string& remoteText) {
  const auto limit = ParseUtils::ParseWholeLong(remoteText);
  if (!limit) {
    Debuger::LogErrorFormat("result archiving cloud parse Error = \"{0}\" is not a decimal integer", remoteText);
    return 2;
  }
  return static_cast<int>(*limit);
}

// Nothing stored means that no sale has started. CheckRecommendSaleLevels then leaves the card
// out, while the card's face falls back to the present time.
std::optional<DateTime> ResultNormalViewModule::SaleStart() {
  const std::string text = EncodeConfig::GetConfigUnecode(Key::KEY_FIRST_SHOW_VEY_LAND_SALE_TIME, "");
  if (text.empty()) return std::nullopt;
  return DateTimeTool::StringToDateTime(text, "yyyy-MM-dd HH:mm:ss");
}

// ---- The tests ----

Check ResultNormalViewModule::CheckRecommendShield() {
  // The checks run in order and the first one that fails names the result. SetRecommendScroll
  // builds the card on Ok_Shield alone, so the other values differ only as a reason.
  if (!ADUtils::HasInternet()) return Check::NoInternet;
  if (GameHud::worldJustCompleted && !ResultDataModule::IsPassedLevel()) return Check::FirstWin;
  if (!ShoppingViewModule::getCanShowShieldAd()) return Check::ShowOutADs;
  if (ADUtils::adCanShow(ADUtils::AD_SENCE::SCENCE_RESULT_SHIED, ADUtils::AD_TYPE::TYPE_AD_VIDEO)) return Check::Ok_Shield;
  return Check::NoADs;
}

// The count matters only while the window is open. With "T,2" stored and a limit of 2, the card is
// refused 23 hours after T; at 25 hours the old count is ignored and only the availability of a
// video decides. The old count is not reset here: Ads_Call_Success starts the new window when the
// next video is granted.
Check ResultNormalViewModule::CheckRecommendRevive() {
  if (!ADUtils::HasInternet()) return Check::NoInternet;
  if (GameHud::worldJustCompleted && !ResultDataModule::IsPassedLevel()) return Check::FirstWin;
  const auto [first, count] = ReviveWindow();
  if (WindowOpen(first)) {
    const int limit = ReviveVideoLimit(CloudUtils::GameCloudValue(CloudUtils::KEY_ARCHIVING_RESULT_COUNT, "2"));
    if (count >= limit) return Check::ShowOutADs;
  }
  if (ADUtils::adCanShow(ADUtils::AD_SENCE::SCENCE_RESULT_FUHUO_2, ADUtils::AD_TYPE::TYPE_AD_VIDEO)) return Check::Ok_Revive;
  return Check::NoADs;
}

// Besides testing, this fills the level card's fields in mData. SetRecommendItem reads the icon
// path from there, so the test has to run before the card is created.
Check ResultNormalViewModule::CheckRecommendLevel() {
  if (GameManager::WorldNum() == 53) return Check::NotConfig;
  if (mData) {
    mData->mRecommendLevelTitle = Text(TextId::RecommendTitle);
    mData->mRecommendLevelSubTitle = Text(TextId::NewWorldCard);
    mData->mRecommendLevelIconPath = "Icon/newlevel";
  }
  return Check::Ok_Level;
}

Check ResultNormalViewModule::CheckRecommendClimbTower() {
  auto* tower = Singleton<DataModuleManager>::GetSingleton().GetDataModule<ClimbingTowerDataModule>(
      DataNames::ClimbingTowerDataModule);
  // No card while a climb is running, without the tower's data module, or from level index 7 on;
  // index 6 is the last that still shows it.
  if (ClimbingTowerDataModule::IsClimbing || !tower || tower->CurrentLevelIndex() >= 7) return Check::NotConfig;
  return Check::Ok_ClimbTower;
}

// The sale lasts 72 hours from its stored start: one begun on a Monday at 10:00 ends on Thursday
// at 10:00. Owning the three song levels drops the card even inside that time.
Check ResultNormalViewModule::CheckRecommendSaleLevels() {
  const auto start = SaleStart();
  if (!start) return Check::NotConfig;
  const DateTime end = *start + std::chrono::hours(24 * kSaleDays);
  if (ResultStoreLinks::OwnThreeSongLevels()) return Check::NotConfig;
  return DateTimeTool::IsInTimeInterval(DateTimeTool::NowTime(), *start, end) ? Check::Ok_SaleLevels : Check::NotConfig;
}

// ---- The list ----

engine::GameObject* ResultNormalViewModule::Card(Item item) const {
  // Null both for an item that has no entry and for an entry whose handle no longer gives an
  // object, so callers test the result before using it.
  const auto it = mRecommendDic.find(item);
  return it == mRecommendDic.end() ? nullptr : it->second.Get();
}

// Sorts by local y, where SetKey has put each card's key, with the highest first. Keys Role 1,
// ReviveAd 2 and ShieldAd 3 come out as ShieldAd, ReviveAd, Role. Hidden or vanished cards are
// left out, and equal heights keep the order of the map.
std::vector<Item> ResultNormalViewModule::CardOrder() const {
  std::vector<std::pair<float, Item>> cards;
  for (const auto& [item, card] : mRecommendDic) {
    if (engine::GameObject* object = card.Get(); object && object->ActiveSelf()) {
      cards.emplace_back(object->GetTransform()->LocalPosition().y, item);
    }
  }
  std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Item> order;
  for (const auto& [y, item] : cards) order.push_back(item);
  return order;
}

// Builds one card under the grid, enters it in mRecommendDic and sets its face. On failure no
// entry is made, so Card() gives null and the list goes on without that card.
engine::GameObject* ResultNormalViewModule::CreateCard(Item item) {
  auto tmpl = ResourcesManager::Load<engine::TemplateAsset>(kCardTemplate);
  engine::GameObject* grid = m_w.Get("grid");
  if (!tmpl || !grid) {
    Debuger::LogErrorFormat("RSLT: ERROR: no card template at {0} or no card grid", kCardTemplate);
    return nullptr;
  }
  engine::InstantiateOptions options;
  options.parent = grid->GetTransform();
  engine::GameObject* card = engine::Instantiate(*tmpl, options);
  if (!card) return nullptr;
  mRecommendDic[item] = card;
  card->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
  // The zero height doubles as key 0: until SetKey is called, the card sorts below any card with a
  // key of 1 or more.
  card->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
  SetRecommendItem(card, item);
  return card;
}

// The key is carried in the card's local y for CardOrder to read. It is a rank and not a place on
// the screen; the grid lays the cards out afterwards in ArrangeCards.
void ResultNormalViewModule::SetKey(Item item, int key) {
  if (engine::GameObject* card = Card(item)) card->GetTransform()->SetLocalPosition(engine::Vector3(0, static_cast<float>(key), 0));
}

void ResultNormalViewModule::ArrangeCards() {
  // The grid lists its children in child order: put them in key order first (highest on top).
  const std::vector<Item> order = CardOrder();
  // Giving the live cards the indexes from 0 up also pushes behind them any cards of the previous
  // list that are hidden but not yet destroyed.
  for (size_t i = 0; i < order.size(); ++i) {
    if (engine::GameObject* card = Card(order[i])) card->GetTransform()->SetSiblingIndex(static_cast<int>(i));
  }
  // Runs after the sibling indexes are set, because the grid goes by child order. The scroll view
  // is reset last, once the cards have their places.
  if (auto* grid = m_w.Component<UIResultRecommendGrid>("grid")) grid->Reposition();
  if (auto* scroll = m_w.Component<engine::UIScrollView>("scroll_view_recommend")) scroll->ResetPosition();
}

// Rebuilds the whole list: drops the old cards, hides the scroll parts, runs the tests, creates
// and keys the cards that pass, then has ArrangeCards order them. It can be called again, since it
// starts from an empty map each time.
void ResultNormalViewModule::SetRecommendScroll() {
  for (auto& [item, card] : mRecommendDic) {
    if (engine::GameObject* object = card.Get()) {
      // Destroy takes effect only at the end of the frame, so the old card is hidden first to keep
      // it out of the new layout.
      object->SetActive(false);
      engine::Object::Destroy(object);
    }
  }
  mRecommendDic.clear();
  if (mData) mData->mIsRecommendScrollActive = false;
  for (const char* name : {"scroll_view_recommend", "sprite_scroll_bg", "sprite_effect_up", "sprite_effect_down"}) {
    m_w.Show(name, false);
  }
  // During a tower climb there are no offers: the scroll parts stay hidden and
  // mIsRecommendScrollActive stays false.
  if (ClimbingTowerDataModule::IsClimbing) return;
  if (mData) mData->mIsRecommendScrollActive = true;
  m_w.Show("scroll_view_recommend", true);
  m_w.Show("sprite_scroll_bg", true);
  if (auto* listener = engine::UIEventListener::Get(m_w.Get("sprite_scroll_bg"))) {
    // Assigning the handlers replaces the earlier ones, so repeated rebuilds do not stack them up.
    listener->onDrag = [this](engine::GameObject* object, engine::Vector2 delta) { OnDrag(object, delta); };
    listener->onDragEnd = [this](engine::GameObject* object) { OnDragFinished(object); };
  }
  // Keys are handed out from 1 upwards, and a higher key means a higher place, so the card keyed
  // last ends on top. An item without a card uses up no key.
  int key = 0;
  const auto keyed = [&](Item item) {
    if (Card(item)) SetKey(item, ++key);
  };
  if (ADUtils::HasInternet()) {
    // The tests are all taken before the first card is created. Some of them also fill mData, such
    // as the level's icon path and the app card's texts, which the faces read.
    const int frags = ResultStoreLinks::CanReceivedRoleFragNum();
    const Check shield = CheckRecommendShield();
    const Check revive = CheckRecommendRevive();
    const Check level = CheckRecommendLevel();
    const Check sale = CheckRecommendSaleLevels();
    const bool roleTry = BallManager::CanAnyRoleBeTried(mTriedType);
    const bool recommended = RecommendLevelDataModule::CanShowLevelRecommendItem();
    const Check tower = CheckRecommendClimbTower();
    const Check app = CheckRecommendApp();
    if (shield == Check::Ok_Shield) CreateCard(Item::ShieldAd);
    if (revive == Check::Ok_Revive) CreateCard(Item::ReviveAd);
    CreateCard(Item::Role);
    // The last digit of the open count picks the order. At 13 opens n is 3: ReviveAd gets 1,
    // ShieldAd 2 and Role 3, so the role card is above the videos. At 15 opens the order is Role,
    // ReviveAd, ShieldAd, which puts the shield on top and the role lowest of the three.
    const int n = mData ? mData->mOpenTimes % 10 : 0;
    if (n == 3 || n == 4) {
      for (Item item : {Item::ReviveAd, Item::ShieldAd, Item::Role}) keyed(item);
    } else {
      for (Item item : {Item::Role, Item::ReviveAd, Item::ShieldAd}) keyed(item);
    }
    // Listed from the bottom up. If the three cards above took keys 1 to 3 and only RoleTry and
    // Level pass here, they get 4 and 5, and the level card heads the list.
    const std::pair<bool, Item> rest[] = {{roleTry, Item::RoleTry},
                                          {recommended, Item::RecommendLevel},
                                          {frags > 0, Item::ReceiveRoleFrag},
                                          {tower == Check::Ok_ClimbTower, Item::ClimbTower},
                                          {level == Check::Ok_Level, Item::Level},
                                          {sale == Check::Ok_SaleLevels, Item::SaleLevels},
                                          {app == Check::Ok_App, Item::InnerPush}};
    for (const auto& [shown, item] : rest) {
      if (!shown) continue;
      CreateCard(item);
      keyed(item);
    }
    // Set before ArrangeCards, so the grid's Reposition already works with the new value.
    if (auto* grid = m_w.Component<UIResultRecommendGrid>("grid")) grid->mHasNativeAd = false;
  } else {
    // Without internet the two video cards, the role try and the app card are not offered, and
    // their tests are not run.
    const Check level = CheckRecommendLevel();
    const bool recommended = RecommendLevelDataModule::CanShowLevelRecommendItem();
    const int frags = ResultStoreLinks::CanReceivedRoleFragNum();
    const Check tower = CheckRecommendClimbTower();
    const Check sale = CheckRecommendSaleLevels();
    // The role card comes first, with key 0: below every keyed card.
    CreateCard(Item::Role);
    const std::pair<bool, Item> offline[] = {{recommended, Item::RecommendLevel},
                                             {frags > 0, Item::ReceiveRoleFrag},
                                             {tower == Check::Ok_ClimbTower, Item::ClimbTower},
                                             {level == Check::Ok_Level, Item::Level},
                                             {sale == Check::Ok_SaleLevels, Item::SaleLevels}};
    // With RecommendLevel, Level and SaleLevels passing, the keys are 1, 2 and 3: the list reads
    // SaleLevels, Level, RecommendLevel and then the role card.
    for (const auto& [shown, item] : offline) {
      if (!shown) continue;
      CreateCard(item);
      keyed(item);
    }
  }
  ArrangeCards();
}

// ---- The faces ----

void ResultNormalViewModule::SetRecommendItem(engine::GameObject* card, Item item) {
  ScreenWidgets w;
  w.Bind(card);
  // Everything that only some cards use is hidden first, so each case below turns on just its own
  // parts and does not depend on what the template leaves visible.
  for (const char* name : {"sprite_goods", "texture_goods", "sprite_ball", "sprite_free", "label_num", "label_normal",
                           "label_video", "level_container", "sprite_time"}) {
    w.Show(name, false);
  }
  // Sets what the cards have in common: title, explanation, button caption and button colours. A
  // negative title gives an empty text and a negative explanation hides its label. The caption
  // argument names the label to show, since the video cards use a different one from the rest.
  const auto face = [&](int title, int explain, const char* caption, int captionText, const ButtonScheme& scheme) {
    w.SetText("label_title", title >= 0 ? Text(title) : std::string());
    if (explain >= 0) {
      w.SetText("label_explain", Text(explain));
    } else {
      w.Show("label_explain", false);
    }
    w.Show(caption, true);
    w.SetText(caption, Text(captionText));
    SetScheme(w.Get("btn_item"), scheme);
  };
  const auto picture = [&](const std::string& path) {
    w.Show("texture_goods", true);
    w.SetSprite("texture_goods", path);
  };
  const auto goods = [&](const char* sprite, const char* count) {
    w.Show("sprite_goods", true);
    w.SetSprite("sprite_goods", sprite);
    w.Show("sprite_free", true);
    w.Show("label_num", true);
    w.SetText("label_num", count);
  };
  // Each case only picks the action; it is attached to the button once, after the switch.
  std::function<void()> action;
  switch (item) {
    case Item::ShieldAd:
      goods("shield_1", "x1");
      face(84, 88, "label_video", 262, kGold);
      action = [this] { OnClickRecommendShield(); };
      break;
    case Item::ReviveAd:
      goods("fuhuo", "x2");
      face(214, 215, "label_video", 262, kGold);
      action = [this] { OnClickRecommendRevive(); };
      break;
    case Item::Role: {
      // One past the number of balls in the sorted list: 12 listed balls give type value 13.
      const auto newest = static_cast<BallManager::BallType>(BallManager::GetBallsSortetList().size() + 1);
      w.Show("sprite_ball", true);
      w.SetSprite("sprite_ball", ResultStoreLinks::RoleIcon(newest));
      face(241, 299, "label_normal", 275, kBlue);
      action = [this] { OnClickRecommendRole(); };
      break;
    }
    case Item::Level:
      picture(mData ? mData->mRecommendLevelIconPath : std::string("Icon/newlevel"));
      face(10053, 186, "label_normal", 162, kGrey);
      action = [this] { OnClickRecommendLevel(); };
      break;
    case Item::RoleTry:
      w.Show("sprite_ball", true);
      w.SetSprite("sprite_ball", ResultStoreLinks::RoleIcon(mTriedType));
      face(ResultStoreLinks::RoleTitle(mTriedType), 288, "label_normal", 258, kBlue);
      action = [this] { OnClickRecommendRoleTry(); };
      break;
    case Item::RecommendLevel: {
      const int r = IntKey(Key::KEY_CURRENT_RECOMMEND_LEVEL);
      const int c = IntKey(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM);
      // Ten is the full count. At 7 the card shows the closed picture, "7/10" and a bar at 0.7,
      // and a tap leads to the recommended world. At 10 it shows the open picture and a full bar,
      // and a tap takes the gift.
      const bool full = c >= 10;
      picture(full ? mData->mRecommendLevelNewOpenPath : mData->mRecommendLevelNewClosePath);
      face(-1, -1, "label_normal", full ? 262 : 162, kBlue);
      w.Show("label_title", false);
      w.Show("level_container", true);
      w.SetText("label_title_level", FormatText(Text(TextId::RecommendedWorldCard), {Text(TextId::WorldNameBase + r)}));
      w.SetText("label_explain_level", Text(TextId::RecommendedWorldCardExplanation));
      w.SetText("label_level_num", fmt::format("{0}/10", c));
      // Counts past 10 are capped, so the fill never goes over 1.0.
      if (auto* bar = w.Component<engine::UIBasicSprite>("sprite_progress_front_level")) bar->SetFillAmount(std::min(c, 10) / 10.0f);
      if (full) {
        action = [this] { OnClickRecommendLevelNewGift(); };
      } else {
        action = [this] { OnClickRecommendLevelNew(); };
      }
      break;
    }
    case Item::ReceiveRoleFrag:
      picture(mData->mRecommendReceiveRoleFragPath);
      face(-1, -1, "label_normal", 262, kBlue);
      // Written after face(), which has just emptied the title because it was given -1.
      w.SetText("label_title", FormatText(Text(TextId::RoleFragmentsReceived), {std::to_string(ResultStoreLinks::CanReceivedRoleFragNum())}));
      action = [this] { OnClickReceiveRoleFrag(); };
      break;
    case Item::ClimbTower:
      picture(mData->mRecommendClimbTower);
      face(371, 372, "label_normal", 275, kBlue);
      action = [this] { OnClickClimbTower(); };
      break;
    case Item::SaleLevels: {
      picture(mData->mRecommendLevelNewClosePath);
      face(382, -1, "label_normal", 275, kGold);
      w.Show("sprite_time", true);
      w.SetText("label_sale", Text(TextId::SaleEndsIn));
      if (engine::GameObject* label = w.Get("label_time")) {
        // An existing countdown on the label is reused, so there is one per label.
        auto* countdown = label->GetComponent<TweenTime>();
        if (!countdown) countdown = label->AddComponent<TweenTime>();
        // The start is read again from the same key the test used. If it cannot be read, the
        // present time stands in and the countdown shows the full three days.
        const DateTime start = SaleStart().value_or(DateTimeTool::NowTime());
        countdown->m_startTime = start;
        countdown->m_endTime = start + std::chrono::hours(24 * kSaleDays);
        countdown->mLabel = label->GetComponent<engine::UILabel>();
        // When the time runs out the card leaves the list by itself. Its object, with this
        // countdown on it, lasts until the end of the frame.
        countdown->onFinished = [this] { RemoveCard(Item::SaleLevels); };
      }
      action = [this] { OnClickSaleLevels(); };
      break;
    }
    case Item::InnerPush:
      face(-1, -1, "label_normal", 275, kBlue);
      if (mData) {
        w.SetText("label_title", mData->mRecommendAppTitle);
        w.SetText("label_explain", mData->mRecommendAppSubTitle);
        // The path and texts were filled by CheckRecommendApp. The texture was hidden above and is
        // shown again only if the file can be read and decoded as a picture.
        ShowAppIcon(w, mData->mRecommendAppIconPath);
      }
      action = [this] { OnClickRecommendApp(); };
      break;
  }
  // Removes earlier handlers first, so one tap runs one action even if the face is set again on
  // the same card.
  w.ClearClicks("btn_item");
  if (action) w.OnClick("btn_item", std::move(action));
  // Only the video cards carry the video corner and the reward fly-out.
  const bool video = item == Item::ShieldAd || item == Item::ReviveAd;
  w.Show("corner_icon", video);
  // Kept hidden until ShowVideoReward fills it with the amount and plays its tweens.
  w.Show("label_add", false);
}

// ---- The actions ----

void ResultNormalViewModule::OnClickRecommendShield() {
  // Leaves before the button is touched, so a tap without internet has no effect and the card can
  // be tapped again later.
  if (!ADUtils::HasInternet()) return;
  if (engine::GameObject* card = Card(Item::ShieldAd)) {
    ScreenWidgets w;
    w.Bind(card);
    // With the handlers gone, a second tap cannot ask for another video while the first is being
    // shown. The shield itself is granted later, in Ads_Call_Success.
    w.ClearClicks("btn_item");
  }
  ADUtils::showAd(ADUtils::AD_SENCE::SCENCE_RESULT_SHIED, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
}

void ResultNormalViewModule::OnClickRecommendRevive() {
  if (!ADUtils::HasInternet()) return;
  if (engine::GameObject* card = Card(Item::ReviveAd)) {
    ScreenWidgets w;
    w.Bind(card);
    w.ClearClicks("btn_item");
  }
  // The scene passed here is the one Ads_Call_Success compares with to grant the revives and count
  // the video; the tap itself counts nothing.
  ADUtils::showAd(ADUtils::AD_SENCE::SCENCE_RESULT_FUHUO_2, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
}

void ResultNormalViewModule::OnClickRecommendRole() {
  ResultStoreLinks::AnnounceRolePage(ResultStoreLinks::Opener::ResultUI, BallManager::BallType::FootBall);
  Views().OpenView(ViewsName::RoleFragCollectViewModule);
}

void ResultNormalViewModule::OnClickRecommendLevel() {
  Views().CloseAllView();
  // Both static fields are set before the events go out, so a handler that reads them at once
  // finds the new values.
  LevelSetDataModule::AutoOpen = true;
  LevelSetDataModule::Type = LevelSetDataModule::ELevelSetOpenType::First;
  Bus().DispatchEvent(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, LoginViewModule::SelectType::DefaultIn);
  Bus().DispatchEvent(LocalMessageType::CC_GAME_ESC);
  CoroutineManager::DestroyCoroutine(kSlot);
}

void ResultNormalViewModule::OnClickRecommendRoleTry() {
  JudgeWhetherOpenRoleView();
  Views().CloseView(GetName());
  // The tried role is stored as the current ball before endGame is raised, so code that reacts to
  // the flag finds the choice in place.
  EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, std::to_string(static_cast<int>(mTriedType)));
  GameManager::endGame = true;
}

void ResultNormalViewModule::OnClickRecommendLevelNew() {
  const int r = IntKey(Key::KEY_CURRENT_RECOMMEND_LEVEL);
  // If the recommended world is the one just played, the normal play action is enough; otherwise
  // the player is taken to that world's number in the selection.
  if (r == GameManager::WorldNum()) {
    OnClickPlay();
  } else {
    JumpToSelectView(r);
  }
}

void ResultNormalViewModule::OnClickRecommendLevelNewGift() {
  const PlayerPrefences::Batch together;  // the gift taken, its count and what it grants
  EncodeConfig::SetConfigUnecode(Key::KEY_GETED_RECOMMEND_LEVEL_GIFT, "1");
  const int k = IntKey(Key::KEY_RECOMMEND_LEVEL_REWARD_NUM);
  // The count stops at 4: 3 becomes 4, and 4 is left as it is. The gift is handed out in either
  // case.
  if (k <= 3) EncodeConfig::SetConfigUnecode(Key::KEY_RECOMMEND_LEVEL_REWARD_NUM, std::to_string(k + 1));
  Bus().DispatchEvent(LocalMessageType::CC_OPEN_LEVEL_REWARD_VIEW, OpenLevelRewardMessage(LevelRewardViewModule::EOpenType::Level));
  Views().OpenView(ViewsName::LevelRewardViewModule);
  RemoveCard(Item::RecommendLevel);
}

void ResultNormalViewModule::OnClickReceiveRoleFrag() {
  const PlayerPrefences::Batch together;  // the fragments and the cleared count
  // Read before ClearReceivedRoleFragNum wipes it. With 20 fragments owned and 5 waiting, 25 are
  // stored and the waiting count is then cleared. The collection page opens last, when the new
  // total is already in place.
  const int f = ResultStoreLinks::CanReceivedRoleFragNum();
  PropUtil::Role_Fragment(PropUtil::Role_Fragment() + f);
  ResultStoreLinks::ClearReceivedRoleFragNum();
  RemoveCard(Item::ReceiveRoleFrag);
  ResultStoreLinks::AnnounceRolePage(ResultStoreLinks::Opener::ResultReceiveRoleFrag, BallManager::m_currentBallType);
  Views().OpenView(ViewsName::RoleFragCollectViewModule);
}

void ResultNormalViewModule::OnClickClimbTower() { Views().OpenView(ViewsName::ClimbingTowerViewModule); }

void ResultNormalViewModule::OnClickSaleLevels() { Views().OpenView(ViewsName::VeylandSaleViewModule); }

void ResultNormalViewModule::RemoveCard(Item item) {
  const auto it = mRecommendDic.find(item);
  // An item that is not in the list is ignored, so a second removal, for instance by a countdown
  // that ends after the card has gone, does nothing.
  if (it == mRecommendDic.end()) return;
  if (engine::GameObject* card = it->second.Get()) {
    // Out of the grid's list at once; the object goes at the end of the frame.
    card->SetActive(false);
    engine::Object::Destroy(card);
  }
  mRecommendDic.erase(it);
  // The other cards keep their order; the grid only has to close the gap.
  if (auto* grid = m_w.Component<UIResultRecommendGrid>("grid")) grid->SetRepositionNow();
}

// ---- The video rewards ----

void ResultNormalViewModule::ShowVideoReward(Item item, const std::string& text) {
  // This is display only. Ads_Call_Success has already stored the reward, so a closed screen or a
  // missing card costs the player nothing.
  if (!IsOpen()) return;
  engine::GameObject* card = Card(item);
  if (!card) return;
  ScreenWidgets w;
  w.Bind(card);
  w.Show("corner_icon", false);
  w.Show("label_add", true);
  w.SetText("label_add", text);
  for (const char* name : {"pt_sprite_add", "pt_label_add"}) {
    if (auto* play = w.Component<engine::UIPlayTween>(name)) play->Play(true);
  }
  // The card has paid out, so its button stays off until the list is rebuilt with new cards.
  if (auto* button = w.Component<engine::UIButton>("btn_item")) button->SetIsEnabled(false);
  if (auto* tween = w.Tween<engine::TweenAlpha>("label_add")) {
    // A handle and not a plain pointer, because the card can be removed or the list rebuilt before
    // the tween ends; the callback then finds no object and leaves it alone.
    engine::Handle<engine::GameObject> label = w.Get("label_add");
    tween->OnFinishedList().Add(
        [this, label] {
          if (IsOpen() && label.Get()) label.Get()->SetActive(false);
        },
        true);
  }
}

// Grants the reward of a finished video, with the scene telling which card asked for it. Any other
// scene is ignored.
void ResultNormalViewModule::Ads_Call_Success(int scene) {
  const PlayerPrefences::Batch together;  // the video's window or count and its reward
  if (scene == static_cast<int>(ADUtils::AD_SENCE::SCENCE_RESULT_FUHUO_2)) {
    auto [first, count] = ReviveWindow();
    const std::string now = std::to_string(NowTicks());
    // With a limit of 2, a first video at t1 stores "t1,1" and a second at t2 stores "t2,2". Each
    // counted video moves the start, so the 24 hours run from the latest one. When the count is
    // already at the limit, start and count are stored unchanged and the revives are still added.
    if (!WindowOpen(first)) {
      first = now;
      count = 1;
    } else if (count < ReviveVideoLimit(CloudUtils::GameCloudValue(CloudUtils::KEY_ARCHIVING_RESULT_COUNT, "2"))) {
      first = now;
      ++count;
    }
    EncodeConfig::SetConfigUnecode(Key::KEY_ARCHIVING_Result_SHOW_AD_TIME, first + "," + std::to_string(count));
    PropUtil::addProp(PropUtil::ID_FUHUO, 2);
    ShowVideoReward(Item::ReviveAd, "+2");
  } else if (scene == static_cast<int>(ADUtils::AD_SENCE::SCENCE_RESULT_SHIED)) {
    const std::string_view count = EncodeConfig::KeyName(Key::key_show_shield_ad_count);
    // Counts down but not below zero: 3 becomes 2, and 0 stays 0.
    PlayerPrefences::SetInt(count, std::max(PlayerPrefences::GetInt(count, 0) - 1, 0));
    PropsShield::AddShield(1);
    ShowVideoReward(Item::ShieldAd, "+1");
  }
}

// A failed video grants nothing and leaves the stored window and counts as they are.
void ResultNormalViewModule::Ads_Call_Failure() {}

// ---- Drag feedback ----

void ResultNormalViewModule::OnDrag(engine::GameObject*, engine::Vector2 delta) {
  // The sign of the vertical movement picks the effect, and the opposite one is hidden so the two
  // are not shown together. A purely sideways step, with y at 0, leaves the present effect on.
  if (delta.y > 0) {
    m_w.Show("sprite_effect_down", true);
    m_w.Show("sprite_effect_up", false);
  } else if (delta.y < 0) {
    m_w.Show("sprite_effect_up", true);
    m_w.Show("sprite_effect_down", false);
  }
}

void ResultNormalViewModule::OnDragFinished(engine::GameObject*) {
  // Hides both, whichever direction the drag last took.
  m_w.Show("sprite_effect_up", false);
  m_w.Show("sprite_effect_down", false);
}
