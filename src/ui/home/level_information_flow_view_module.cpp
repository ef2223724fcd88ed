/*
 * Runs the screen of one trial level, where the player collects fragments, claims the daily gift,
 * watches a video for trial runs or pays diamonds. OnCreate binds the widgets and attaches the
 * fragment counter; OnOpen fills the texts, binds the buttons and starts the gift and video
 * coroutines, which OnClose stops. A claim ends in a prop event that comes back through
 * HandleEvent to Refresh, which picks the collecting or the unlocking layout and restarts the
 * counter. The fragment unlock and the purchase set the lock state and start the level, while the
 * video reward only grants tickets, through a coroutine that outlives the screen.
 */
#include "ui/home/level_information_flow_view_module.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/coroutine_manager.h"
#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/text_format.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "bridges/resources_manager.h"
#include "data/text_ids.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"
#include "save/records/diamond_crown_util.h"
#include "save/records/diamond_manager.h"
#include "save/records/progress_manager.h"
#include "save/records/prop_util.h"
#include "ui/home/level_information_data_module.h"
#include "ui/home/login_view_module.h"
#include "ui/home/select_view.h"
#include "ui/home/unlock_data_module.h"
#include "ui/home/unlock_screens.h"
#include "ui/shared/home_shell.h"
#include "ui/shared/redeem_present_request.h"

namespace {

using namespace unlock_screens;
using Slot = CoroutineManagerType;
using Key = EncodeConfig::Key;
using Trials = LevelInformationDataModule;

constexpr Slot kAdSlot = Slot::WAIT_FOR_REFRESH_AD_IN_LEVEL_FRAG_UI;
constexpr Slot kFreeFragSlot = Slot::WAIT_FOR_REFRESH_GET_FREE_LEVEL_FRAG;
constexpr Slot kRewardSlot = Slot::WAIT_FOR_CLOSE_REWARDVIDEO;
constexpr int kVideoScene = static_cast<int>(ADUtils::AD_SENCE::SCENE_LEVEL_INFORMATION_FLOW);
constexpr float kPanelTop = 480.0f;
constexpr int kDesignHeight = 1920;  // the interface's design height, without a UI root

bool VideoReady() {
  return ADUtils::adCanShow(ADUtils::AD_SENCE::SCENE_LEVEL_INFORMATION_FLOW, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
}

std::string Fraction(int value, int total) { return fmt::format("{0}/{1}", value, total); }

}  // namespace

// --- the fragment counter ---

void LevelInformationFlowMono::ShowValue(int value) {
  const int needed = mData ? mData->CurrentData().fragNum : 0;
  if (engine::UILabel* label = labelNum.Get()) label->SetText(Fraction(value, needed));
}

void LevelInformationFlowMono::Start() {
  const int held = PropUtil::Level_Fragment();
  int start = held;
  // Coming from the fragment receipt, the new fragments are already in the total, so the count
  // starts before them: with 12 held and 5 just added it runs from 7 to 12. The flag is cleared so
  // that the next opening starts at the full total.
  if (Trials::openByReceivedUI) {
    start = held - Trials::addNum;
    Trials::openByReceivedUI = false;
  }
  mCurrentNum = start;
  mNumInLabel = start;
  mFinalNum = held;
  mCurrentTime = 0.0f;
  ShowValue(start);
}

void LevelInformationFlowMono::Update() {
  if (mNumInLabel >= mFinalNum) return;
  // The time is capped at mAnimTime, so the fraction ends at exactly 1 and the label lands on the
  // final number. Halfway from 7 to 12 gives 9.5, which the cast cuts to 9. An animation time of 0
  // jumps straight to the end.
  mCurrentTime = std::min(mCurrentTime + engine::Time::DeltaTime(), mAnimTime);
  const float t = mAnimTime > 0.0f ? mCurrentTime / mAnimTime : 1.0f;
  const int value = static_cast<int>(static_cast<float>(mCurrentNum) + (static_cast<float>(mFinalNum - mCurrentNum) * t));
  mNumInLabel = value;
  ShowValue(value);
}

void LevelInformationFlowMono::RefeshProgress() {
  // Counting goes on from the number now on the label, so fragments that arrive during a running
  // count cause no jump back.
  mCurrentNum = mNumInLabel;
  mFinalNum = PropUtil::Level_Fragment();
  mCurrentTime = 0.0f;
}

// --- the screen ---

std::string LevelInformationFlowViewModule::GetName() const { return ViewsName::LevelInformationFlowViewModule; }

void LevelInformationFlowViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_PROP_REFRESH, this);
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void LevelInformationFlowViewModule::HandleEvent(const EventObject& eventObject) {
  // The subscription does not depend on the screen being open, so events that arrive while it is
  // closed are dropped here.
  if (!Views().IsOpened(GetName())) return;
  if (eventObject.Is(LocalMessageType::CC_PROP_REFRESH)) {
    Refresh();
  } else if (eventObject.Is(LocalMessageType::CC_REFRESH_LANGUAGE)) {
    OnLanguageChange();
  }
}

int LevelInformationFlowViewModule::Level() const { return mData ? mData->currentLevel : 0; }

// The goods id that BuyGoodsWithDiamond gets for a level; PaySuccessLevels accepts just these
// three ids, so a new id has to be added in both places. Levels other than 46 and 47 share 2002.
int LevelInformationFlowViewModule::GoodsOfLevel(int level) {
  if (level == 46) return 15;
  if (level == 47) return 2001;
  return 2002;
}

engine::GameObject* LevelInformationFlowViewModule::OnCreate() {
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplate, "LVIF: ERROR: no template for the trial-level screen at {0}");
  if (!root) return nullptr;
  mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<LevelInformationDataModule>(
      DataNames::LevelInformationDataModule);
  m_w.Bind(root);
  // A counter that the template already carries is reused; a second one would write to the same
  // label.
  LevelInformationFlowMono* mono = root->GetComponent<LevelInformationFlowMono>();
  if (!mono) mono = root->AddComponent<LevelInformationFlowMono>();
  mono->mData = mData;
  mono->labelNum = m_w.Label("label_frag_num");
  mMono = mono;
  return root;
}

void LevelInformationFlowViewModule::SetEnabled(const std::string& name, bool enabled) const {
  if (auto* button = m_w.Component<engine::UIButton>(name)) button->SetIsEnabled(enabled);
}

void LevelInformationFlowViewModule::OnOpen() {
  mTime = kStandByCycle;
  // A video started in an earlier opening can no longer pay out once the screen is opened again.
  mRewardPending = false;
  // Old handlers go first, so a button cannot run its action twice after a second opening.
  for (const char* name : {"close", "btn_go", "btn_get", "btn_unlock", "btn_play", "btn_item_unlock", "btn_try"}) {
    m_w.ClearClicks(name);
  }
  const int level = Level();
  // "btn_try" is bound by the video watcher once a video is ready.
  if (LockState(level) != UnlockDataModule::eLockState::UNLOCK) {
    CoroutineManager::CreateCoroutine(kAdSlot, WaitForRefreshAd(this));
  }
  if (mData) {
    const Trials::LevelExperienceData& data = mData->CurrentData();
    m_w.SetText("label_title", data.title);
    m_w.SetText("label_sub_title", data.subTitle);
    if (engine::UILabel* title = m_w.Label("label_title")) title->SetColor(data.titleColor);
    if (engine::UILabel* sub = m_w.Label("label_sub_title")) sub->SetColor(data.subTitleColor);
    if (auto* picture = m_w.Component<engine::UITexture>("texture_level")) {
      // A picture that fails to load leaves the template's own texture in place.
      if (std::shared_ptr<engine::UIImage> image = engine::UIImage::Load(data.levelIconPath)) picture->SetTexture(image);
    }
  }
  if (engine::GameObject* panel = m_w.Get("Panel")) {
    const engine::UIRoot* uiRoot = engine::UIRoot::First();
    const int height = uiRoot ? static_cast<int>(uiRoot->ActiveHeight()) : kDesignHeight;
    // Places the panel relative to the top edge of the interface: at height 1920 this gives 480 -
    // 960 = -480. The halving is in whole numbers, so 1921 gives the same place.
    panel->GetTransform()->SetLocalPosition({0.0f, kPanelTop - static_cast<float>(height / 2), 0.0f});
  }
  Refresh();
  RefreshProgress();
  m_w.SetTextId("label_unlock_level", 105);
  m_w.SetText("label_diamond_level_num", fmt::format("x{0}", kDiamondPrice));
  CoroutineManager::CreateCoroutine(kFreeFragSlot, WaiForRefreshGetFreeFrag(this));
  OnLanguageChange();
  m_w.OnClick("close", [this] { OnClickClose(); });
  m_w.OnClick("btn_go", [this] { OnClickGo(); });
  m_w.OnClick("btn_get", [this] { OnClickGet(); });
  m_w.OnClick("btn_unlock", [this] { OnClickPurchaseUnlock(); });
  m_w.OnClick("btn_play", [this] { OnClickPlayNow(); });
  m_w.OnClick("btn_item_unlock", [this] { OnClickItemUnlock(); });
}

void LevelInformationFlowViewModule::OnClose() {
  // CompleteReward calls this again after closing the view, so a root that is already gone must be
  // accepted. Unbinding makes Root() null, which is what Refresh and OnLanguageChange test before
  // they touch widgets.
  if (engine::GameObject* root = m_w.Root()) engine::Object::Destroy(root);
  m_w.Bind(nullptr);
  mMono = nullptr;
  // The reward slot is left running: CompleteReward closes this view itself and still has to enter
  // the level afterwards.
  CoroutineManager::DestroyCoroutine({kFreeFragSlot, kAdSlot});
  ResourcesManager::Unload({kTemplate});
}

void LevelInformationFlowViewModule::Refresh() {
  if (!m_w.Root()) return;
  if (LevelInformationFlowMono* mono = mMono.Get()) mono->RefeshProgress();
  // Both layouts are hidden before one is shown, so they never stand together whatever the last
  // state was.
  m_w.Show("item", false);
  m_w.Show("item_unlock", false);
  const int needed = mData ? mData->CurrentData().fragNum : 0;
  // Holding exactly the needed number is enough. Without a data module the need is 0, which
  // selects the unlocking layout.
  const bool enough = PropUtil::Level_Fragment() >= needed;
  if (auto* bg = m_w.Component<engine::UIWidget>("bg")) bg->SetHeight(enough ? 394 : 600);
  m_w.Show(enough ? "item_unlock" : "item", true);
  SetEnabled("btn_item_unlock", enough);
  if (engine::GameObject* container = m_w.Get("container")) {
    // The shift of 206 is the difference between the two background heights, 600 - 394.
    container->GetTransform()->SetLocalPosition({0.0f, enough ? -206.0f : 0.0f, 0.0f});
  }
}

void LevelInformationFlowViewModule::RefreshProgress() {
  const int level = Level();
  // ProgressManager counts levels from 0, while DiamondCrownUtil takes the level number itself:
  // level 46 is read at index 45.
  const int index = level - 1;
  m_w.SetText("diamond_num", Fraction(ProgressManager::GetGems(index),
                                       Singleton<DiamondCrownUtil>::GetSingleton().GetDiamondsByWorld(level)));
  m_w.SetText("progress", fmt::format("{0}%", ProgressManager::GetProgress(index)));
  const int crowns = ProgressManager::GetCrowns(index);
  // With 2 crowns, yellow_1 and yellow_2 show and yellow_3 is hidden.
  for (int i = 0; i < 3; ++i) m_w.Show("yellow_" + std::to_string(i + 1), i < crowns);
}

void LevelInformationFlowViewModule::RefreshClaim(bool withButton) {
  const int claims = Trials::ClaimsMade();
  const bool canClaim = Trials::CanGetFreeFrag();
  m_w.SetText("label_item_2_explain", FormatText(Text(TextId::FreeFragmentClaims), {std::to_string(claims)}));
  // This test must come before the list is read: after 7 claims the index would lie one past the
  // last gift. Below that, the claim count is the index of the next gift, so 3 claims show
  // freeFragNumList[3], which is 7.
  if (claims >= Trials::kMaxFreeClaims) {
    m_w.Show("label_item_2_num", false);
    m_w.SetTextId("label_get", 262);
  } else {
    m_w.Show("label_item_2_num", true);
    m_w.SetText("label_item_2_num", fmt::format("x{0}", Trials::freeFragNumList[static_cast<size_t>(claims)]));
    m_w.SetTextId("label_get", canClaim ? 262 : 89);
  }
  if (withButton) SetEnabled("btn_get", canClaim);
}

void LevelInformationFlowViewModule::OnLanguageChange() {
  if (!m_w.Root()) return;
  m_w.SetTextId("label_explain", 353);
  m_w.SetTextId("label_try_text", 354);
  m_w.SetTextId("label_item_1_explain", 356);
  m_w.SetTextId("label_go", 355);
  m_w.SetTextId("label_item_unlock_explain", 365);
  m_w.SetTextId("label_unlock", 105);
  m_w.SetTextId("label_play_text", 149);
  // Only the texts change with the language; the button state is left to the coroutine and the
  // claim.
  RefreshClaim(false);
}

engine::Routine LevelInformationFlowViewModule::WaiForRefreshGetFreeFrag(LevelInformationFlowViewModule* view) {
  // The first pass runs before any wait, so the gift row is right from the start; later passes let
  // the button come back when the day changes while the screen is open. The loop has no end of its
  // own and holds a plain pointer to the view, so OnClose has to destroy its slot.
  while (true) {
    view->RefreshClaim(true);
    co_await engine::WaitForSeconds(kFreeFragRefreshSeconds);
  }
}

engine::Routine LevelInformationFlowViewModule::WaitForRefreshAd(LevelInformationFlowViewModule* view) {
  return WatchForVideo(view->m_w, view->mTime, kStandByCycle, ADUtils::AD_SENCE::SCENE_LEVEL_INFORMATION_FLOW, kAdSlot,
                       [view] { view->OnClickTry(); });
}

void LevelInformationFlowViewModule::OnClickGet() {
  const PlayerPrefences::Batch together;  // the claim's count, its time and its fragments
  // The button may still show enabled from the last refresh: the claim is checked again.
  if (!Trials::CanGetFreeFrag()) {
    RefreshClaim(true);
    return;
  }
  // n counts this claim too, so the gift paid is entry n - 1 and the next one shown is entry n.
  // After 2 earlier claims n is 3: freeFragNumList[2] pays 6, and the label announces
  // freeFragNumList[3], 7.
  const int n = Trials::ClaimsMade() + 1;
  EncodeConfig::SetConfigUnecode(Key::KEY_GET_FREE_LEVEL_FRAG_NUM, std::to_string(n));
  EncodeConfig::SetConfigUnecode(Key::KEY_LAST_GET_FREE_LEVEL_FRAG_TIME,
                                 DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), DateTimeTool::DefaultPattern));
  if (n >= 1 && n <= Trials::kMaxFreeClaims) {
    PropUtil::Level_Fragment(PropUtil::Level_Fragment() + Trials::freeFragNumList[static_cast<size_t>(n - 1)]);
  }
  SetEnabled("btn_get", false);
  if (n < Trials::kMaxFreeClaims) {
    m_w.SetText("label_item_2_num", fmt::format("x{0}", Trials::freeFragNumList[static_cast<size_t>(n)]));
  } else {
    // The seventh claim has no successor, and reading entry 7 would run past the list.
    m_w.Show("label_item_2_num", false);
  }
  m_w.SetText("label_item_2_explain", FormatText(Text(TextId::FreeFragmentClaims), {std::to_string(n)}));
  m_w.SetTextId("label_get", 89);
  // Sent last, so listeners read the new total. This screen is one of them: its Refresh restarts
  // the counter and shows the unlocking layout if the fragments now suffice.
  Bus().DispatchEvent(LocalMessageType::CC_PROP_REFRESH, PropUtil::ID_LEVEL_FRAG);
}

void LevelInformationFlowViewModule::OnClickTry() {
  if (!VideoReady()) return;
  // Set before the video starts, so a success reported from within showAd is already expected.
  mRewardPending = true;
  ADUtils::showAd(ADUtils::AD_SENCE::SCENE_LEVEL_INFORMATION_FLOW, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
  Trials::Statly(0, 0, 0);
}

void LevelInformationFlowViewModule::Ads_Call_Success(int scene) {
  // Successes of other scenes are ignored, and the flag lets one started video pay only once, even
  // if its success is reported twice.
  if (scene != kVideoScene || !mRewardPending) return;
  mRewardPending = false;
  CoroutineManager::CreateCoroutine(kRewardSlot, CompleteReward(this, scene));
}

engine::Routine LevelInformationFlowViewModule::CompleteReward(LevelInformationFlowViewModule* view, int scene) {
  if (scene != kVideoScene) co_return;
  // Read before the wait, because currentLevel belongs to the data module and an event may change
  // it meanwhile.
  const int level = view->Level();
  Views().CloseView(ViewsName::LevelInformationFlowViewModule);
  co_await engine::WaitForSeconds(kRewardDelaySeconds);
  if (InMenu()) {
    GameTools::EnterLevelInMenuImmediately(level);
    if (Views().IsOpened(ViewsName::DialogAllScreenTipsViewModule)) Views().CloseView(ViewsName::DialogAllScreenTipsViewModule);
  } else {
    Bus().DispatchEvent(LocalMessageType::CC_ENTER_SPECITAL_LEVEL);
    Views().CloseAllView();
    GameTools::EnterLevelInGame(level);
  }
  // The count is set, not added to: a player with 1 trial run left has 2 afterwards, not 3.
  Trials::ticketsNum = Trials::kVideoTickets;
  view->OnClose();
  // Destroys the coroutine's own slot, so it has to stay the last step.
  CoroutineManager::DestroyCoroutine(kRewardSlot);
}

void LevelInformationFlowViewModule::OnClickItemUnlock() {
  const PlayerPrefences::Batch together;  // the fragments spent, the prop and the level unlocked
  const int level = Level();
  const int needed = mData ? mData->CurrentData().fragNum : 0;
  // The fragments are checked again at the click, and the first click takes the button away.
  if (PropUtil::Level_Fragment() < needed) {
    Refresh();
    return;
  }
  // Disabled before the fragments are taken, so another click cannot spend them a second time
  // while the celebration is up.
  SetEnabled("btn_item_unlock", false);
  PropUtil::Level_Fragment(PropUtil::Level_Fragment() - needed);
  if (const UnlockDataModule::UnlockRow* row = UnlockDataModule::GetPropItem(level)) {
    PropUtil::addProp(row->unlock_prop, 1);
    UnlockDataModule::SetLockState(level, UnlockDataModule::eLockState::UNLOCK);
  }
  // The level is not started here but in AniCallBack, which is handed to the celebration and needs
  // this module to be alive when it runs.
  RedeemPresentRequest::CelebrateLevel([this] { AniCallBack(); });
  Trials::Statly(0, 0, 0);
}

void LevelInformationFlowViewModule::AniCallBack() {
  StartLevel(Level());
  Views().CloseView(GetName());
}

void LevelInformationFlowViewModule::OnClickPurchaseUnlock() {
  // Both callbacks get the goods id back. The lock state and the prop change only in the success
  // callback, so a failed purchase leaves them as they were.
  Singleton<DiamondManager>::GetSingleton().BuyGoodsWithDiamond(
      GoodsOfLevel(Level()), kDiamondPrice, [this](int goods) { PaySuccessLevels(goods); },
      [this](int goods) { PayUnlockFailed(goods); });
}

void LevelInformationFlowViewModule::PaySuccessLevels(int goods) {
  if (goods != 15 && goods != 2001 && goods != 2002) return;
  // The level to unlock comes from the screen's current level, not from the goods id; the id only
  // decides which prop is added.
  const int level = Level();
  if (level == 46 || level == 47 || level == 48) {
    UnlockDataModule::SetLockState(level, UnlockDataModule::eLockState::UNLOCK);
  }
  PropUtil::addProp(goods, 1);
  StartLevel(level);
  Views().CloseView(GetName());
}

// This screen stays open, so the purchase can be tried again once the player has more diamonds.
void LevelInformationFlowViewModule::PayUnlockFailed(int) { Views().OpenView(ViewsName::BuyDiamondViewModule); }

int LevelInformationFlowViewModule::GoTargetLevel() {
  if (HomeShell::Current().IsNewUser()) return 1;
  const int last = SelectView::Last_Come_In_Level();
  // Trial levels show no fragment walls, so a player sent off to collect fragments goes to level 1
  // instead of back to one. The same holds when there is no last level, stored as -1.
  if (last == -1 || Trials::Find(last)) return 1;
  return last;
}

void LevelInformationFlowViewModule::OnClickGo() {
  if (InMenu()) {
    const int key = CarouselKey(GoTargetLevel());
    // Keys below 2 are raised to 1 and flagged by the second argument: key 0 sends 1 and true, key
    // 5 sends 5 and false. The key goes out before the logo click, so the click finds the
    // carousel's target already announced. Outside the menu neither event is sent and the screen
    // just closes.
    Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(key < 2 ? 1 : key, key < 2, 0.3f, false));
    Bus().DispatchEvent(LocalMessageType::CC_LOGO_ONCLICK);
  }
  Views().CloseView(GetName());
}

void LevelInformationFlowViewModule::OnClickPlayNow() { GameTools::EnterLevelInMenuImmediately(Level()); }

void LevelInformationFlowViewModule::OnClickClose() { Views().CloseView(GetName()); }
