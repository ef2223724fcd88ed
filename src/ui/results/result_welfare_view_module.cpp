/*
 * Runs the welfare pop-up from opening to close. OnCreate binds the tree, and OnOpen counts the
 * opening and hands Change to the count-down component, which calls it each frame with the time
 * left. At 0 the take button appears; its click grants the balls and starts the icon's flight,
 * whose end starts the WaitForClose routine. That routine closes the view and then sends the
 * event. The steps share m_w, mData and mShowedAd, and without a data module they fall back to 5
 * balls and 5 s.
 */
#include "ui/results/result_welfare_view_module.h"

#include <fmt/format.h>

#include "app/core/coroutine_manager.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/screen_access.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "bridges/ad_utils.h"
#include "bridges/resources_manager.h"
#include "engine/scene/game_object.h"
#include "engine/templates/instantiate.h"
#include "engine/time/time.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_play_tween.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "save/encode_config.h"
#include "save/records/prop_util.h"
#include "ui/results/result_welfare_data_module.h"

namespace {
constexpr auto kCloseSlot = CoroutineManagerType::WAIT_FOR_CLOSE_RESULT_WELFARE;
}  // namespace

// ---- The count-down ----

void ResultWelfareCountDown::Start() { mCurrentTime = mTotalTime; }

// Start copies mTotalTime into mCurrentTime, so the total must be set before Start runs. The
// callback comes before the subtraction, which is why the first call gets the full fraction of 1.
void ResultWelfareCountDown::Update() {
  if (m_done) return;
  // A time that lands exactly on 0 is reported as 0 in that frame and once more in the next, so
  // the callback must bear a repeated 0.
  if (mCurrentTime < 0.0f) {
    // The last frame: the callback gets exactly 0 below, and the object goes at the end of the frame.
    mCurrentTime = 0.0f;
    m_done = true;
    engine::Object::Destroy(GetGameObject());
  }
  // A total of 0 or less reports 0 at once instead of dividing by it.
  if (changeProgressDelegate) changeProgressDelegate(mTotalTime > 0.0f ? mCurrentTime / mTotalTime : 0.0f);
  mCurrentTime -= engine::Time::DeltaTime();
}

// ---- The pop-up ----

std::string ResultWelfareViewModule::GetName() const { return ViewsName::ResultWelfareViewModule; }

engine::GameObject* ResultWelfareViewModule::OnCreate() {
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplate, "RSLT: ERROR: no template for the welfare pop-up at {0}");
  if (!root) return nullptr;
  // Borrowed from the manager and possibly null; later uses test it.
  mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<ResultWelfareDataModule>(DataNames::ResultWelfareDataModule);
  m_w.Bind(root);
  m_w.OnClick("btn_get", [this] { OnBtnGetClick(); });
  return root;
}

// Returns the component already on "Time" or adds one, so repeated calls do not stack count-downs.
// The component destroys that object when it ends.
ResultWelfareCountDown* ResultWelfareViewModule::CountDown() const {
  engine::GameObject* time = m_w.Get("Time");
  if (!time) return nullptr;
  auto* countDown = time->GetComponent<ResultWelfareCountDown>();
  return countDown ? countDown : time->AddComponent<ResultWelfareCountDown>();
}

void ResultWelfareViewModule::OnOpen() {
  // Written before anything is shown, so an opening counts even if the player never takes the
  // gift. With a limit of 2, the second opening stores "2" and CanShowByNum then refuses.
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOW_RESULT_WELFARE_NUM,
                                 std::to_string(ResultWelfareDataModule::ShownToday() + 1));
  if (mData) mData->ballAddNum = ResultWelfareDataModule::kBalls;
  mShowedAd = false;
  ResultWelfareCountDown* countDown = CountDown();
  if (countDown) countDown->mTotalTime = mData ? mData->TimeCountDown() : 5.0f;
  OnLanguageChange();
  // The callback holds a plain pointer to this view, so the view must outlive the count-down
  // object.
  if (countDown) countDown->changeProgressDelegate = [this](float fraction) { Change(fraction); };
  // The button and the count label stay hidden until Change receives 0, so the gift cannot be
  // taken early.
  m_w.Show("btn_get", false);
  m_w.Replay<engine::TweenRotation>("sprite_light");
  m_w.Show("labelparent", false);
}

void ResultWelfareViewModule::OnLanguageChange() {
  if (!mData) return;
  m_w.SetText("title_main", mData->TitleMain());
  m_w.SetText("title_sub", mData->TitleSub());
  m_w.SetText("btn_text", mData->LabelGet());
}

void ResultWelfareViewModule::Change(float fraction) {
  const float total = mData ? mData->mTimeCountDown : 5.0f;
  // The fraction is time left, so with 5 s in total the ad is requested at 2 / 5 = 0.4 or below.
  // mShowedAd keeps the following frames from asking again.
  if (fraction <= kAdSecondsLeft / total && !mShowedAd) {
    ADUtils::showAd(ADUtils::AD_SENCE::SCENE_RESULT_WELFARE_IMAGE, ADUtils::AD_TYPE::TYPE_AD_IMAGE);
    mShowedAd = true;
  }
  // Time left is turned into time passed: 0.4 left fills the bar to 0.6.
  if (auto* fore = m_w.Component<engine::UIBasicSprite>("fore")) fore->SetFillAmount(1.0f - fraction);
  // Exact comparison works because the count-down sets its time to 0 before its last call. The
  // steps below only set states, so running them twice changes nothing.
  if (fraction == 0.0f) {
    m_w.Show("labelparent", true);
    m_w.SetText("label_num", fmt::format("x{0}", mData ? mData->ballAddNum : ResultWelfareDataModule::kBalls));
    m_w.Show("progress", false);
    m_w.Show("btn_get", true);
  }
}

void ResultWelfareViewModule::OnBtnGetClick() {
  auto* button = m_w.Component<engine::UIButton>("btn_get");
  // The button is disabled after the grant below, so a further click ends here and cannot add the
  // balls twice.
  if (button && !button->IsEnabled()) return;
  // Granted before the animation, so the gift does not depend on the flight or the closing routine
  // finishing.
  PropUtil::addProp(PropUtil::ID_BALL, mData ? mData->ballAddNum : ResultWelfareDataModule::kBalls);
  m_w.Show("sprite_light", true);
  if (button) button->SetIsEnabled(false);
  if (engine::UILabel* caption = m_w.Label("btn_text")) caption->SetColor(engine::Color(64 / 255.0f, 122 / 255.0f, 182 / 255.0f, 1));
  auto* fly = m_w.Tween<engine::TweenPosition>("icon_ball");
  if (fly) {
    // The handler is attached before the restart so that the end of this flight is caught.
    fly->OnFinishedList().Add([this] { OnAniFinished(); }, true);
    ScreenWidgets::Restart(fly);
  } else {
    // Without the flight tween nothing would report an end and the pop-up would stay open, so the
    // closing starts directly.
    OnAniFinished();
  }
  m_w.Replay<engine::TweenScale>("icon_ball");
}

void ResultWelfareViewModule::OnAniFinished() { CoroutineManager::CreateCoroutine(kCloseSlot, WaitForClose(this)); }

// Holds a raw pointer across the wait, so the view module must stay alive until the routine ends.
engine::Routine ResultWelfareViewModule::WaitForClose(ResultWelfareViewModule* view) {
  view->m_w.Show("labelparent", true);
  if (auto* group = view->m_w.Component<engine::UIPlayTween>("labelparent")) group->Play(true);
  co_await engine::WaitForSeconds(kCloseDelay);
  // The close is requested before the event goes out, so listeners react after the pop-up has been
  // told to go.
  Views().CloseView(view->GetName());
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_RESULT_WELFARE);
}

void ResultWelfareViewModule::OnClose() {
  // The tree goes first, then the widget lookups are emptied, and the template is unloaded last,
  // once this view has let go of what was built from it.
  if (engine::GameObject* root = m_w.Root()) engine::Object::Destroy(root);
  m_w.Bind(nullptr);
  ResourcesManager::Unload({kTemplate});
}
