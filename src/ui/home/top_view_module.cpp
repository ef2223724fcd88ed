/*
 * Runs the loading overlay, whose bar first climbs on a timer and only then waits for the real
 * loading. OnOpen zeroes the fill, setTopViewModuleStatue stores the level and callback and starts
 * RefreshLoadingState, and that routine starts itself anew in the same coroutine slot until
 * LoadLevelComplete agrees and the callback runs. Since a load start does not reset the fill,
 * OnOpen has to come first for the bar to begin at 0.
 */
#include "ui/home/top_view_module.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "app/core/coroutine_manager.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_pool.h"
#include "app/framework/view_tools.h"
#include "engine/random/random.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "run/music_player.h"
#include "ui/home/home_data_modules.h"

engine::GameObject* TopViewModule::OnCreate() {
  ViewPool* pool = Singleton<ViewModuleManager>::GetSingleton().GetViewPool();
  // An overlay already kept by the view pool is used again; a new tree is made only when there is
  // no pool or it holds none.
  engine::GameObject* root = pool ? pool->m_topView.Get() : nullptr;
  if (!root) root = PlainViewModule::OnCreate();
  m_root = root;
  const auto names = ScreenWidgets::Of(root);
  m_label = names.Find("Label_process");
  m_loading = names.Find("Loading");
  // Our overlay shows its bar ("BarsLoading"), so its "BarFill" follows the percent label instead of
  // standing still at an arbitrary fill.
  m_bar = names.Find<engine::UISprite>("BarFill");
  return root;
}

void TopViewModule::OnOpen() {
  mFillAmount = 0.0f;
  if (auto* bar = m_bar.Get()) bar->SetFillAmount(0.0f);
  // Opening alone starts no load: this hides the indicator and drops the level and callback of the
  // last one.
  setTopViewModuleStatue(false, -1, nullptr);
}

// A closed overlay only moves off screen and keeps its tree; left active, the indicator's bounce tween would
// run on behind every frame of the run. Opening hides it anyway, so nothing else changes.
void TopViewModule::OnClose() {
  if (engine::GameObject* loading = m_loading.Get()) ViewTools::SetActive(loading, false);
}

void TopViewModule::setTopViewModuleStatue(bool IsLoad, int level, SuccessCallback callback) {
  mComeInLevel = level;
  OnSuccessResult = std::move(callback);
  if (engine::GameObject* loading = m_loading.Get()) ViewTools::SetActive(loading, IsLoad);
  if (!IsLoad) return;
  refreshLoadLevel();
  CoroutineManager::CreateCoroutine(CoroutineManagerType::ENTER_GAME_LOADING, RefreshLoadingState());
}

void TopViewModule::ToAlpha(std::function<void()> callback, float duration, float from, float to) {
  engine::GameObject* root = m_root.Get();
  if (!root) return;
  auto* tween = root->GetComponent<engine::TweenAlpha>();
  // The tween component is added once and reused, so repeated fades do not pile up on the root.
  if (!tween) tween = root->AddComponent<engine::TweenAlpha>();
  tween->from = from;
  tween->to = to;
  tween->SetDuration(duration);
  tween->ResetToBeginning();
  tween->SetOnFinished(std::move(callback));
  tween->PlayForward();
}

bool TopViewModule::LoadLevelComplete() const {
  auto* login = Singleton<DataModuleManager>::GetSingleton().GetDataModule<LoginDataModule>(DataNames::LoginDataModule);
  // A level that is already built counts as complete whatever the asset progress says.
  if (login && login->IsBuildLevelByLevelNumber(mComeInLevel)) return true;
  const float progress = MusicPlayer::mAssetsLoadProcess;
  // Progress is compared with 1 within a relative tolerance of 1e-6, as a float sum may miss 1
  // slightly.
  return std::fabs(progress - 1.0f) < std::max(std::fabs(progress), 1.0f) * 1e-6f;
}

std::string TopViewModule::PercentText() const {
  // The random part makes the number look lively: a fill of 0.5 shows 50 or a little more. The cap
  // holds it at 99%, even at a full bar.
  const int shown = std::min(99, static_cast<int>(mFillAmount * 100.0f + static_cast<float>(engine::Random::Range(0, 9))));
  return fmt::format("{0}%", shown);
}

void TopViewModule::refreshLoadLevel() {
  if (auto* label = m_label.Get() ? m_label.Get()->GetComponent<engine::UILabel>() : nullptr) label->SetText(PercentText());
  if (auto* bar = m_bar.Get()) bar->SetFillAmount(std::min(mFillAmount, 1.0f));
}

engine::Routine TopViewModule::RefreshLoadingState() {
  co_await engine::WaitForSeconds(0.1f);
  // Each pass waits 0.1 s and adds 0.1, so completion is first tested after about a second, even
  // if the level is ready earlier.
  if (mFillAmount <= 0.9f) {
    mFillAmount += 0.1f;
    refreshLoadLevel();
    CoroutineManager::CreateCoroutine(CoroutineManagerType::ENTER_GAME_LOADING, RefreshLoadingState());
    co_return;
  }
  if (LoadLevelComplete()) {
    mFillAmount = 1.0f;
    refreshLoadLevel();
    // A local copy keeps the callable alive if the callback starts another load, which overwrites
    // OnSuccessResult.
    SuccessCallback done = OnSuccessResult;
    // The slot is cleared before the callback, so a load started by the callback is not stopped
    // here.
    CoroutineManager::DestroyCoroutine(CoroutineManagerType::ENTER_GAME_LOADING);
    if (done) done();
    co_return;
  }
  // Not ready yet: look again in 0.1 s, with bar and label unchanged and no limit on the number of
  // tries.
  CoroutineManager::CreateCoroutine(CoroutineManagerType::ENTER_GAME_LOADING, RefreshLoadingState());
}
