/*
 * Runs the start welfare page, which gives shields at the start of a run and also presents mystic
 * gifts. OnOpen counts the opening and offers a video if one is ready, otherwise a plain continue
 * button. After a video or a collected gift, OnDunAniFinished starts the delayed CloseView, while
 * the other ways out close the page directly. OnMysticGift opens the same page and then rewires
 * it, with mOpenType and type recording what it shows. isClickBtn tells OnClose whether a shield
 * has already been given by a button.
 */
#include "ui/store/start_welfare_view_module.h"

#include "app/core/coroutine_manager.h"
#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/local_message_type.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/screen_access.h"
#include "app/framework/view_module_manager.h"
#include "data/local_model_manager.h"
#include "engine/scene/transform.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_play_tween.h"
#include "run/game_hud.h"
#include "run/game_manager.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"
#include "save/records/prop_util.h"
#include "save/records/props_shield.h"
#include "ui/store/start_welfare_data_module.h"
#include "ui/store/store_screen_tree.h"

namespace {

using Slot = CoroutineManagerType;
using OpenType = StartWelfareViewModule::eStartWelwareOpenType;
using Gift = StartWelfareViewModule::eMysticGift;

constexpr int kTitleText = 260;
constexpr int kSubtitleText = 261;
constexpr int kContinueText = 262;
constexpr int kTripleText = 263;
constexpr float kContinueDelay = 1.0f;
constexpr float kCloseDelay = 8.0f;
constexpr float kCloseAfterReward = 2.6f;

bool VideoReady() { return ADUtils::adCanShow(ADUtils::AD_SENCE::SCENE_START_WELFARE, ADUtils::AD_TYPE::TYPE_AD_VIDEO); }

// The level of the row with id 1, or 1 if the table has no such row; it decides when the prompt is
// shown.
int FirstLevel() {
  const Levels_LevelAttribute* row =
      Singleton<LocalModelManager>::GetSingleton().GetLevels_LevelAttributeModelInstance().GetElementById(1);
  return row ? row->level : 1;
}

// What each mystic gift shows and grants.
struct GiftRow {
  Gift gift;
  const char* count;
  const char* sprite;
  int prop;
  // What is really granted; count is just the text on screen, so the two must be changed together,
  // as with "x3" and 3.
  int amount;
};
constexpr GiftRow kGifts[] = {
    {Gift::ball, "x3", "ball_1", PropUtil::ID_BALL, 3},
    {Gift::shield, "x1", "shield_1", PropUtil::ID_SHIELD, 1},
    {Gift::revive, "x1", "fuhuo", PropUtil::ID_FUHUO, 1},
};

// Returns null for a number outside the table, so callers need no range check of their own.
const GiftRow* RowOf(int gift) {
  for (const GiftRow& row : kGifts) {
    if (static_cast<int>(row.gift) == gift) return &row;
  }
  return nullptr;
}

// Moves a widget to local x = 0, keeping y and z.
void CentreX(engine::GameObject* object) {
  if (!object) return;
  engine::Vector3 at = object->GetTransform()->LocalPosition();
  at.x = 0.0f;
  object->GetTransform()->SetLocalPosition(at);
}

}  // namespace

// Looked up on first use and then kept. A null result is looked up again at the next call, and
// callers must expect it.
StartWelfareDataModule* StartWelfareViewModule::Data() {
  if (!mData) {
    mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<StartWelfareDataModule>(DataNames::StartWelfareDataModule);
  }
  return mData;
}

bool StartWelfareViewModule::IsOpen() const { return Views().IsOpened(GetName()); }

void StartWelfareViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_RESULT_MYSTIC_GIFT, this);
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void StartWelfareViewModule::HandleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::CC_REFRESH_LANGUAGE)) {
    OnLanguageChange();
    return;
  }
  if (!eventObject.Is(LocalMessageType::CC_RESULT_MYSTIC_GIFT)) return;
  // The gift may arrive as the enum or as a plain int; both are passed on as a number, and any
  // other payload as -1.
  if (const auto* gift = eventObject.PayloadAs<eMysticGift>()) {
    OnMysticGift(static_cast<int>(*gift));
  } else if (const int* number = eventObject.PayloadAs<int>()) {
    OnMysticGift(*number);
  } else {
    OnMysticGift(-1);
  }
}

void StartWelfareViewModule::OnMysticGift(int gift) {
  if (const GiftRow* row = RowOf(gift)) {
    // Opening comes first because OnCreate and OnOpen set the same texts and the same button, and
    // would overwrite what is set below.
    Views().OpenView(GetName());
    m_w.SetText("label_add_num", row->count);
    m_w.SetSprite("sprite_dun", row->sprite);
    mOpenType = OpenType::result;
    // OnClickGet picks the row to grant by this value.
    type = row->gift;
  }
  // A number outside the table opens nothing, so the rest applies just to a page that is already
  // open.
  if (!IsOpen()) return;
  m_w.SetTextId("btn_text", kContinueText);
  m_w.ClearClicks("btn_show_ad");
  m_w.OnClick("btn_show_ad", [this] { OnClickGet(); });
  CentreX(m_w.Get("btn_text"));
  for (const char* hidden : {"sprite_dun_parent", "label_continue", "title", "title_sub", "close"}) m_w.Show(hidden, false);
}

engine::GameObject* StartWelfareViewModule::OnCreate() {
  Data();
  // Cleared for each new tree, so an earlier visit's click does not cost the player the shield
  // from OnClose.
  isClickBtn = false;
  engine::GameObject* root = store_screens::CreateTree(kTemplate, "SWVM", m_w);
  OnLanguageChange();
  return root;
}

void StartWelfareViewModule::OnLanguageChange() {
  if (!m_w.Root()) return;
  m_w.SetTextId("title", kTitleText);
  m_w.SetTextId("title_sub", kSubtitleText);
  m_w.SetTextId("label_continue", kContinueText);
  m_w.SetTextId("btn_text", kTripleText);
}

void StartWelfareViewModule::OnOpen() {
  if (StartWelfareDataModule* data = Data()) {
    ++data->mShowPageInOneLaunch;
    data->AddLocalShowPageNum();
    // Moves the due run on by 10: a page opened at run 5 is next due at run 15.
    data->AddShowNum(10);
  }
  if (auto* light = m_w.Tween<engine::TweenRotation>("sprite_light")) light->PlayForward();
  m_w.ClearClicks("label_continue");
  m_w.ClearClicks("btn_show_ad");
  m_w.ClearClicks("close");
  // The choice is made once, at opening. With a video, the main button plays it and the plain way
  // on appears a second later; without one, the main button itself is the way on.
  if (VideoReady()) {
    m_w.OnClick("label_continue", [this] { OnClickContinue(); });
    m_w.OnClick("btn_show_ad", [this] { OnClickVideo(); });
    m_w.OnClick("close", [this] { OnClickClose(); });
    m_w.Show("label_continue", false);
    CoroutineManager::CreateCoroutine(Slot::WAIT_FOR_SHOW_START_WELFARE_CONTINUE_BTN, WaitForShowContinueBtn(this));
  } else {
    m_w.OnClick("btn_show_ad", [this] { OnClickContinue(); });
    m_w.SetTextId("btn_text", kContinueText);
    CentreX(m_w.Get("btn_text"));
    m_w.Show("sprite_dun_parent", false);
    m_w.Show("label_continue", false);
  }
}

// With true the prompt is kept for pages of type other; with false the type does not matter.
// Either way it needs the first level.
void StartWelfareViewModule::ShowPromptOnFirstLevel(bool onlyAtRunStart) const {
  if (onlyAtRunStart && mOpenType != OpenType::other) return;
  if (GameManager::WorldNum() == FirstLevel()) GameHud::ShowPrompt();
}

void StartWelfareViewModule::OnClickContinue() {
  // Must be set before CloseView: OnClose would otherwise add a second shield. It also makes
  // OnClose skip the prompt, which is why that follows here.
  isClickBtn = true;
  PropsShield::AddShield(1);
  Views().CloseView(GetName());
  ShowPromptOnFirstLevel(false);
}

void StartWelfareViewModule::OnClickVideo() {
  const PlayerPrefences::Batch together;  // the count of offers shown and the first shield
  isClickBtn = true;
  // The offer is counted at the click, so a video that fails still uses up the allowance.
  if (StartWelfareDataModule* data = Data()) {
    ++data->mShowDunAdInOneLaunch;
    data->AddLocalShowDunNum();
  }
  // One shield at once; the completed video adds the other two.
  PropsShield::AddShield(1);
  // A second click would grant another shield and start another video.
  if (auto* button = m_w.Component<engine::UIButton>("btn_show_ad")) button->SetIsEnabled(false);
  if (auto* label = m_w.Label("btn_text")) label->SetColor(engine::Color(64.0f / 255.0f, 122.0f / 255.0f, 182.0f / 255.0f, 1.0f));
  m_w.SetText("label_add_num", "X3");
  m_w.Show("label_continue", false);
  // Gives the player a way out after 8 seconds if neither video callback has closed the page by
  // then.
  CoroutineManager::CreateCoroutine(Slot::WAIT_FOR_SHOW_START_WELFARE_CLOSE, WaitForShowCloseBtn(this));
  ADUtils::showAd(ADUtils::AD_SENCE::SCENE_START_WELFARE, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
}

void StartWelfareViewModule::Ads_Call_Success(int) {
  if (!IsOpen()) return;
  // With the shield from the click this makes the 3 that the label promises. A callback that
  // arrives after the page has closed adds nothing.
  PropsShield::AddShield(2);
  m_w.Show("close", false);
  if (auto* shield = m_w.Component<engine::UIPlayTween>("shield_icon_tweener")) {
    shield->OnFinishedList().Set([this] { OnDunAniFinished(); });
    shield->Play(true);
  } else {
    // Without the animation its end is reported at once, so the page still closes.
    OnDunAniFinished();
  }
}

// The player keeps the one shield from the click, so the label goes back from X3 to X1 and the
// page closes without the reward animation.
void StartWelfareViewModule::Ads_Call_Failure() {
  if (!IsOpen()) return;
  m_w.SetText("label_add_num", "X1");
  isClickBtn = true;
  Views().CloseView(GetName());
}

// OnClose settles the rest, including the shield for a page left without a button click.
void StartWelfareViewModule::OnClickClose() { Views().CloseView(GetName()); }

void StartWelfareViewModule::OnClickGet() {
  const PlayerPrefences::Batch together;  // every grant and the day's mark
  for (const GiftRow& row : kGifts) {
    if (row.gift == type) PropUtil::addProp(row.prop, row.amount);
  }
  // Marks today as the day the mystic gift was collected.
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOW_MYSTIC_GIFT, StartWelfareDataModule::Today());
  // Disabled before the animation starts, so the gift cannot be collected twice while it plays.
  if (auto* button = m_w.Component<engine::UIButton>("btn_show_ad")) button->SetIsEnabled(false);
  if (auto* shield = m_w.Component<engine::UIPlayTween>("shield_icon_tweener")) {
    shield->OnFinishedList().Set([this] { OnDunAniFinished(); });
    shield->Play(true);
  } else {
    OnDunAniFinished();
  }
}

void StartWelfareViewModule::OnDunAniFinished() {
  if (!IsOpen()) return;
  // OnClose does not cancel this slot: the routine itself closes the page and still has the prompt
  // to show afterwards.
  CoroutineManager::CreateCoroutine(Slot::WAIT_FOR_CLOSE_START_WELFARE, CloseView(this));
}

void StartWelfareViewModule::OnClose() {
  // Both routines would show a widget of the tree that is about to be destroyed.
  CoroutineManager::DestroyCoroutine(
      {Slot::WAIT_FOR_SHOW_START_WELFARE_CLOSE, Slot::WAIT_FOR_SHOW_START_WELFARE_CONTINUE_BTN});
  // Leaving without pressing a button still earns one shield; after a click it has already been
  // given.
  if (!isClickBtn) {
    PropsShield::AddShield(1);
    ShowPromptOnFirstLevel(true);
  }
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_ON_OPEN_START_WELFARE);
  store_screens::DestroyTree(kTemplate, m_w);
}

engine::Routine StartWelfareViewModule::WaitForShowContinueBtn(StartWelfareViewModule* view) {
  co_await engine::WaitForSeconds(kContinueDelay);
  // The page may have closed during the wait, so it is tested again before the tree is touched.
  // The view itself must outlive the wait, as the routine holds a plain pointer.
  if (view->IsOpen()) view->m_w.Show("label_continue", true);
}

engine::Routine StartWelfareViewModule::WaitForShowCloseBtn(StartWelfareViewModule* view) {
  co_await engine::WaitForSeconds(kCloseDelay);
  if (view->IsOpen()) view->m_w.Show("close", true);
}

engine::Routine StartWelfareViewModule::CloseView(StartWelfareViewModule* view) {
  if (auto* count = view->m_w.Component<engine::UIPlayTween>("shield_label_tweener")) count->Play(true);
  // The label animation runs during these 2.6 seconds before the page goes away.
  co_await engine::WaitForSeconds(kCloseAfterReward);
  // If the page was closed in the meantime, neither a second close nor the prompt follows.
  if (!view->IsOpen()) co_return;
  Views().CloseView(view->GetName());
  if (view->mOpenType == OpenType::other && GameManager::WorldNum() == FirstLevel()) GameHud::ShowPrompt();
}
