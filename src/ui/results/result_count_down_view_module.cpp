/*
 * Runs the out-of-balls screen on a panel that is bound once and reused across openings. Opening
 * fills the labels, raises two flags in ResultDataModule and starts a routine that looks for a
 * chance to show the welfare gift. Events then decide how the screen leaves or arrives: a recharge
 * slides it away, balls from a video or the gift swap it for the normal result screen, and a
 * charge request slides it in. The events that close or slide in the screen stop the routine
 * first, so no gift pops up over a screen that is changing.
 */
#include "ui/results/result_count_down_view_module.h"

#include "app/core/coroutine_manager.h"
#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/screen_access.h"
#include "app/framework/text_format.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_pool.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "bridges/ad_utils.h"
#include "bridges/cloud_utils.h"
#include "bridges/native_utils.h"
#include "data/language_manager.h"
#include "data/text_ids.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/tweens.h"
#include "run/clock_utils.h"
#include "run/game_manager.h"
#include "ui/results/result_data_module.h"
#include "ui/results/result_welfare_data_module.h"

namespace {
// Starting and stopping go through this one slot, so both always address the same routine.
constexpr auto kWelfareSlot = CoroutineManagerType::WAIT_FOR_POP_RESULT_WELFARE;
}  // namespace

std::string ResultCountDownViewModule::GetName() const { return ViewsName::ResultCountDownViewModule; }

void ResultCountDownViewModule::SubscribeEvents(EventSystem& eventSystem) {
  for (LocalMessageType id : {LocalMessageType::CC_LIVE_PERRECHARGE, LocalMessageType::CC_LIVE_PERVIDEO,
                              LocalMessageType::CC_RESULT_WELFARE, LocalMessageType::CC_ON_RESULT_CHARGE,
                              LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN}) {
    eventSystem.SubscribeEvent(id, this);
  }
}

ResultDataModule* ResultCountDownViewModule::Data() const {
  return Singleton<DataModuleManager>::GetSingleton().GetDataModule<ResultDataModule>(DataNames::ResultDataModule);
}

// Looks for the tree in three places: the one already bound, the pool's, then a new instance. The
// click handlers are added only on the call that binds, since later calls return at the top; that
// keeps them from piling up on a panel that lives on.
engine::GameObject* ResultCountDownViewModule::PooledRoot() {
  if (engine::GameObject* root = m_w.Root()) return root;
  engine::GameObject* root = nullptr;
  ViewPool* pool = Views().GetViewPool();
  if (pool) root = pool->m_ResultCountDownViewModule.Get();
  if (!root) {
    // A scene without the pooled panel gets one, kept in the pool from then on.
    root = engine::InstantiatePath(kTemplate);
    if (root) root->GetTransform()->SetLocalPosition(Views().m_closePosition);
    if (pool) pool->m_ResultCountDownViewModule = root;
  }
  // After a failed instantiation nothing is bound and the pool's entry is null, so the next call
  // tries again.
  if (!root) return nullptr;
  m_w.Bind(root);
  m_w.OnClick("btn_video_free", [this] { OnClickVideo(); });
  m_w.OnClick("sprite_menu", [this] { OnClickMenu(); });
  return root;
}

engine::GameObject* ResultCountDownViewModule::OnCreate() { return PooledRoot(); }

// Goes through PooledRoot, so asking for the clock can itself create and bind the panel before the
// screen has been opened. Callers must accept null when the panel, its "clock" child or the
// component is missing.
ClockUtils* ResultCountDownViewModule::GetClockUtils() {
  engine::GameObject* root = PooledRoot();
  engine::Transform* clock = root ? root->GetTransform()->Find("clock") : nullptr;
  return clock ? clock->GetGameObject()->GetComponent<ClockUtils>() : nullptr;
}

void ResultCountDownViewModule::OnOpen() {
  ResultDataModule* data = Data();
  if (data) data->EnsureBackground();
  // The button is shown by what is available at opening time; OnClickVideo asks again, because
  // that can change while the screen stands open.
  m_w.Show("btn_video_free", ADUtils::adCanShow(ADUtils::AD_SENCE::SENCE_RESLUT, ADUtils::AD_TYPE::TYPE_AD_VIDEO));
  m_w.SetText("label_remain_ball", FormatText(Text(TextId::BallsCount), {"0"}));
  m_w.SetText("label_for_video_free", FormatText(Text(TextId::VideoForBalls), {std::to_string(GameManager::LivesPerVideo)}));
  // Set before the routine starts, because its check reads mCanShowResultWelfare when it gathers
  // the facts.
  if (data) {
    data->mCanShowResultWelfare = true;
    data->mIsInResultWelfareCoroutine = true;
  }
  CoroutineManager::CreateCoroutine(kWelfareSlot, WelfareCheck(this));
}

void ResultCountDownViewModule::OnClose() {
  if (ResultDataModule* data = Data()) data->ReleaseBackgroundIfUnused();
}

engine::Routine ResultCountDownViewModule::WelfareCheck(ResultCountDownViewModule* view) {
  for (;;) {
    // Without both result screens no further step runs, but this one still makes its check: out of balls
    // at a run's start the countdown stands alone, and its first step is the gift's one chance.
    const bool lastStep = !Views().IsOpened(ViewsName::ResultNormalViewModule) || !Views().IsOpened(view->GetName());
    // Stopping frees the slot and lowers the flag, but the body runs on to the check below and
    // leaves only after it.
    if (lastStep) view->StopWelfareCheck();
    ResultDataModule* data = view->Data();
    // Once the gift is opened the routine ends, so one opening of this screen brings the gift up
    // at most once.
    if (data && ResultWelfareDataModule::ShouldPopUp(ResultWelfareDataModule::CurrentFacts(data->mCanShowResultWelfare))) {
      Views().OpenView(ViewsName::ResultWelfareViewModule);
      CoroutineManager::DestroyCoroutine(kWelfareSlot);
      co_return;
    }
    if (lastStep) co_return;
    co_await engine::WaitForSeconds(1.0f);
  }
}

// Ends the routine and lowers its flag together, so the flag does not claim a check that has been
// stopped.
void ResultCountDownViewModule::StopWelfareCheck() {
  CoroutineManager::DestroyCoroutine(kWelfareSlot);
  if (ResultDataModule* data = Data()) data->mIsInResultWelfareCoroutine = false;
}

void ResultCountDownViewModule::OnClickVideo() {
  if (ADUtils::adCanShow(ADUtils::AD_SENCE::SENCE_RESLUT, ADUtils::AD_TYPE::TYPE_AD_VIDEO)) {
    ADUtils::showAd(ADUtils::AD_SENCE::SENCE_RESLUT, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
    NativeUtils::InsideDownload(false);
    return;
  }
  ViewTools::ShowYesDialog(Text(TextId::NoVideoReady), Text(TextId::NoticeOk), nullptr, false);
}

void ResultCountDownViewModule::OnClickMenu() {
  // The views are closed before the event goes out, so its listeners start with the result screens
  // already gone.
  Views().CloseAllView();
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_GAME_ESC);
}

void ResultCountDownViewModule::HandleEvent(const EventObject& eventObject) {
  // The subscriptions and the panel outlast the screen, so events that arrive while it is closed
  // must be dropped here.
  if (!Views().IsOpened(GetName())) return;
  engine::GameObject* root = m_w.Root();
  switch (eventObject.Type()) {
    case LocalMessageType::CC_LIVE_PERRECHARGE: {
      StopWelfareCheck();
      if (!root) return;
      // The slide is relative to where the panel stands: from y 0 it ends at -1500 after half a
      // second. The view is closed only when the slide finishes, otherwise the movement would not
      // be seen.
      const engine::Vector3 from = root->GetTransform()->LocalPosition();
      engine::TweenPosition* slide =
          engine::TweenPosition::Begin(root, kSlideSeconds, from - engine::Vector3(0, kSlide, 0));
      slide->OnFinishedList().Clear();
      // The name is copied into the callback, which therefore needs no pointer to this module.
      const std::string name = GetName();
      slide->OnFinishedList().Add([name] { Views().CloseView(name); });
      break;
    }
    case LocalMessageType::CC_LIVE_PERVIDEO:
    case LocalMessageType::CC_RESULT_WELFARE:
      StopWelfareCheck();
      Views().CloseView(GetName());
      Views().OpenView(ViewsName::ResultNormalViewModule);
      break;
    case LocalMessageType::CC_ON_RESULT_CHARGE: {
      StopWelfareCheck();
      if (!root) return;
      // The resting place is read before the panel is moved. From y 0 the panel jumps to -1500 and
      // slides back up to 0.
      const engine::Vector3 place = root->GetTransform()->LocalPosition();
      root->GetTransform()->SetLocalPosition(place - engine::Vector3(0, kSlide, 0));
      engine::TweenPosition* slide = engine::TweenPosition::Begin(root, kSlideSeconds, place);
      // A closing callback left by an earlier recharge slide would shut the screen just as it
      // arrives.
      slide->OnFinishedList().Clear();
      break;
    }
    case LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN:
      // Puts a slide back to its starting point and switches it off, so it cannot go on moving the
      // panel. A panel that never slid has no such component and is left alone.
      if (auto* slide = root ? root->GetComponent<engine::TweenPosition>() : nullptr) {
        slide->ResetToBeginning();
        slide->SetEnabled(false);
      }
      break;
    default:
      break;
  }
}
