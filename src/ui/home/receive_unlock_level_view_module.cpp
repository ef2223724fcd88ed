/*
 * Shows the fragments won in a run, credits them to the stored total and leads on to the trial
 * screen, with a video offered to double them. OnOpen copies the run's count into mFragNum, which
 * the label, the doubling and the trial screen use because crediting empties the data module.
 * Continuing credits and moves on at once; asking for a video credits first, then waits for
 * Ads_Call_Success or Ads_Call_Failure. With 10 stored and 4 won, continuing ends at 14 and a
 * rewarded video at 18.
 */
#include "ui/home/receive_unlock_level_view_module.h"

#include <fmt/format.h>

#include "app/core/coroutine_manager.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/text_format.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "bridges/resources_manager.h"
#include "data/text_ids.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_play_tween.h"
#include "engine/ui/ui_template.h"
#include "save/player_prefences.h"
#include "save/records/prop_util.h"
#include "ui/home/level_information_data_module.h"
#include "ui/home/receive_unlock_frag_data_module.h"
#include "ui/home/unlock_screens.h"

namespace {

using namespace unlock_screens;
using Trials = LevelInformationDataModule;
constexpr auto kButtonSlot = CoroutineManagerType::WAIT_FOR_REFRESH_BTN_IN_RECEIVE_LEVEL_FRAG_UI;
constexpr auto kCloseSlot = CoroutineManagerType::WAIT_FOR_CLOSE_RECEIVE_LEVEL_FRAG_UI;

bool VideoReady() {
  return ADUtils::adCanShow(ADUtils::AD_SENCE::SCENE_RECEIVE_LEVEL_FRAG, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
}

std::string Count(int fragments) { return fmt::format("x{0}", fragments); }

}  // namespace

std::string ReceiveUnlockLevelViewModule::GetName() const { return ViewsName::ReceiveUnlockLevelFragViewModule; }

engine::GameObject* ReceiveUnlockLevelViewModule::OnCreate() {
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplate, "RCVF: ERROR: no template for the fragment receipt at {0}");
  if (!root) return nullptr;
  mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<ReceiveUnlockFragDataModule>(
      DataNames::ReceiveUnlockLevelFragDataModule);
  m_w.Bind(root);
  return root;
}

void ReceiveUnlockLevelViewModule::SetEnabled(const std::string& name, bool enabled) const {
  if (auto* button = m_w.Component<engine::UIButton>(name)) button->SetIsEnabled(enabled);
}

void ReceiveUnlockLevelViewModule::OnOpen() {
  // The first entry of levelSort that is still locked supplies the title and source; later entries
  // are not looked at.
  for (const Trials::LevelSort& entry : Trials::levelSort) {
    if (LockState(entry.level) == UnlockDataModule::eLockState::UNLOCK) continue;
    Bus().DispatchEvent(LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE, entry.level);
    if (const Trials::LevelExperienceData* trial = Trials::Find(entry.level)) {
      m_w.SetText("title_sub", FormatText(Text(TextId::WorldFragments), {fmt::format("{0}-{1}", trial->title, trial->subTitle)}));
    }
    source = entry.level;
    break;
  }
  mFragNum = mData ? mData->fragNum : 0;
  m_w.SetText("label_add_num", Count(mFragNum));
  for (const char* name : {"label_continue", "btn_show_ad"}) m_w.ClearClicks(name);
  m_w.OnClick("label_continue", [this] { OnClickContinue(); });
  m_w.Show("btn_show_ad", true);
  SetEnabled("btn_show_ad", true);
  // Asked once, so that the layout, the click handler and the second Statly call agree.
  // OnClickVideo asks again, because readiness can change while the screen is open.
  const bool video = VideoReady();
  if (video) {
    m_w.OnClick("btn_show_ad", [this] { OnClickVideo(); });
    m_w.Show("btn_label_continue", false);
    m_w.Show("icon_text", true);
    m_w.Show("label_continue", true);
    m_w.SetTextId("label_continue", 262);
    m_w.SetTextId("btn_text", 363);
  } else {
    // Without a video the big button continues.
    m_w.OnClick("btn_show_ad", [this] { OnClickContinue(); });
    m_w.Show("btn_label_continue", true);
    m_w.SetTextId("btn_label_continue", 262);
    m_w.Show("icon_text", false);
    m_w.Show("label_continue", false);
  }
  m_w.Replay<engine::TweenRotation>("sprite_light");
  m_w.SetTextId("title", 361);
  Trials::Statly(kStatlyScene, 1, source);
  if (video) Trials::Statly(kStatlyScene, 2, source);
}

void ReceiveUnlockLevelViewModule::OnClose() {
  // Both routines hold a plain pointer to this view and use its widgets, so they are stopped
  // before the root is destroyed.
  CoroutineManager::DestroyCoroutine({kButtonSlot, kCloseSlot});
  if (engine::GameObject* root = m_w.Root()) engine::Object::Destroy(root);
  m_w.Bind(nullptr);
  ResourcesManager::Unload({kTemplate});
}

void ReceiveUnlockLevelViewModule::CreditRunFragments() {
  if (!mData) return;
  PropUtil::Level_Fragment(PropUtil::Level_Fragment() + mData->fragNum);
  // Emptied once credited, so a second call, such as continuing after a video was asked for, adds
  // nothing.
  mData->fragNum = 0;
}

void ReceiveUnlockLevelViewModule::GoToTrialScreen(int added) {
  Views().CloseView(GetName());
  // Set before the trial screen opens, so that its counter starts from the count before these fragments.
  Trials::openByReceivedUI = true;
  Trials::addNum = added;
  Views().OpenView(ViewsName::LevelInformationFlowViewModule);
}

void ReceiveUnlockLevelViewModule::OnClickContinue() {
  CreditRunFragments();
  // Crediting has emptied the data module, so the count passed on is the copy taken in OnOpen.
  GoToTrialScreen(mFragNum);
}

void ReceiveUnlockLevelViewModule::OnClickVideo() {
  const PlayerPrefences::Batch together;  // the run's fragments and the pending doubling
  if (!VideoReady()) return;
  // Credited before the video starts, so the run's fragments count whatever its result; success
  // later adds mFragNum once more.
  CreditRunFragments();
  mRewardPending = true;
  ADUtils::showAd(ADUtils::AD_SENCE::SCENE_RECEIVE_LEVEL_FRAG, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
  m_w.Show("label_continue", false);
  SetEnabled("btn_show_ad", false);
  CoroutineManager::CreateCoroutine(kButtonSlot, WaitForRefeshBtn(this));
  Trials::Statly(kStatlyScene, 3, source);
}

// Gives both buttons back if no result has come within kButtonWaitSeconds, so the player is not
// stuck on the screen. A result or OnClose stops it earlier.
engine::Routine ReceiveUnlockLevelViewModule::WaitForRefeshBtn(ReceiveUnlockLevelViewModule* view) {
  co_await engine::WaitForSeconds(kButtonWaitSeconds);
  view->m_w.Show("label_continue", true);
  view->SetEnabled("btn_show_ad", true);
}

void ReceiveUnlockLevelViewModule::Ads_Call_Success(int) {
  // The doubling is granted once per video asked for, whether or not the screen is still open.
  if (!mRewardPending) return;
  mRewardPending = false;
  // OnClose leaves mFragNum as it was, so a result that arrives after the screen has closed still
  // has the amount to add.
  PropUtil::Level_Fragment(PropUtil::Level_Fragment() + mFragNum);
  CoroutineManager::DestroyCoroutine(kButtonSlot);
  if (!Views().IsOpened(GetName())) return;
  m_w.SetText("label_add_num", Count(2 * mFragNum));
  m_w.Show("label_continue", false);
  SetEnabled("btn_show_ad", false);
  auto* flight = m_w.Component<engine::UIPlayTween>("frag_icon_tweener");
  // Without the tween there is no finished callback to wait for, so the closing starts at once.
  if (!flight) {
    CoroutineManager::CreateCoroutine(kCloseSlot, CloseView(this));
    return;
  }
  flight->OnFinishedList().Clear();
  flight->OnFinishedList().Add([this] { CoroutineManager::CreateCoroutine(kCloseSlot, CloseView(this)); });
  flight->Play(true);
}

engine::Routine ReceiveUnlockLevelViewModule::CloseView(ReceiveUnlockLevelViewModule* view) {
  if (auto* flight = view->m_w.Component<engine::UIPlayTween>("frag_label_tweener")) flight->Play(true);
  co_await engine::WaitForSeconds(kCloseWaitSeconds);
  auto* trials = Singleton<DataModuleManager>::GetSingleton().GetDataModule<LevelInformationDataModule>(
      DataNames::LevelInformationDataModule);
  // Taken before the close, after which view is not used again. For 4 fragments the trial screen
  // gets 8, the same count the label shows.
  const int doubled = 2 * view->mFragNum;
  Views().CloseView(ViewsName::ReceiveUnlockLevelFragViewModule);
  if (trials) Bus().DispatchEvent(LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE, trials->currentLevel);
  Trials::openByReceivedUI = true;
  Trials::addNum = doubled;
  Views().OpenView(ViewsName::LevelInformationFlowViewModule);
}

// The fragments were credited when the video was asked for, so a failure just drops the pending
// doubling and, if the screen is still open, moves on with the plain count.
void ReceiveUnlockLevelViewModule::Ads_Call_Failure() {
  mRewardPending = false;
  CoroutineManager::DestroyCoroutine(kButtonSlot);
  if (!Views().IsOpened(GetName())) return;
  m_w.SetText("label_add_num", Count(mFragNum));
  GoToTrialScreen(mFragNum);
}
