/*
 * Gives the unlocking screens common helpers for lock states, reports, level starts and the wait
 * for a rewarded video. The small functions look up their module or view afresh on each call and
 * fall back to a default when it is absent. WatchForVideo is a routine the caller runs in a
 * coroutine slot; it works on the caller's own widgets and countdown until a video can be shown.
 */
#include "ui/home/unlock_screens.h"

#include <fmt/format.h>

#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "bridges/analytics_helper.h"
#include "bridges/statly_table.h"
#include "data/language_manager.h"
#include "data/text_ids.h"
#include "engine/ui/ui_button.h"
#include "ui/home/login_view_module.h"
#include "ui/shared/home_shell.h"

namespace unlock_screens {

UnlockDataModule* LockModule() {
  return Singleton<DataModuleManager>::GetSingleton().GetDataModule<UnlockDataModule>(DataNames::UnlockDataModule);
}

UnlockDataModule::eLockState LockState(int level) {
  if (UnlockDataModule* module = LockModule()) return module->GetLockState(level);
  // Without a registered module a private instance answers. That works because GetLockState uses
  // stored data and no member fields.
  static const UnlockDataModule fallback;
  return fallback.GetLockState(level);
}

bool InMenu() { return HomeShell::Current().InMenuState(); }

void StartLevel(int level) {
  if (InMenu()) {
    GameTools::EnterLevelInMenuImmediately(level);
    return;
  }
  // In a run the order matters: listeners hear of the special entry first, then the screens close,
  // and only then is the new level entered.
  Bus().DispatchEvent(LocalMessageType::CC_ENTER_SPECITAL_LEVEL);
  Views().CloseAllView();
  GameTools::EnterLevelInGame(level);
}

void ReportUnlock(int level, int action) {
  AnalyticsHelper::Instance().LogEventTwice(StatlyTable::QUILLMARCH_GAMES_UNLOCK,
                                            fmt::format("level={0}&action={1}", level, action));
}

void ReportAds(const std::string& query) {
  AnalyticsHelper::Instance().LogEventTwice(StatlyTable::QUILLMARCH_GAMES_ADS, query);
}

int CarouselKey(int level) {
  auto* home = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
  return home ? home->getIndexByLevelNumber(level) : 0;
}

// widgets and time are references kept across every wait, so both must outlive the routine, and
// the caller sees time change. Availability is checked once per cycle: with cycle 5 that is every
// 5 s, while time drops by 4, since the first second of a cycle takes nothing off.
engine::Routine WatchForVideo(const ScreenWidgets& widgets, int& time, int cycle, ADUtils::AD_SENCE scene,
                              CoroutineManagerType slot, std::function<void()> onTry) {
  const auto enableTry = [&widgets](bool enabled) {
    if (auto* button = widgets.Component<engine::UIButton>("btn_try")) button->SetIsEnabled(enabled);
  };
  const auto showCountdown = [&widgets, &time] {
    const std::string text = Text(TextId::VideoPreparing);
    widgets.SetText("label_without_video", time >= 1 ? text + std::to_string(time) : text);
  };
  while (true) {
    enableTry(false);
    widgets.Show("label_without_video", true);
    widgets.Show("with_video", false);
    if (ADUtils::adCanShow(scene, ADUtils::AD_TYPE::TYPE_AD_VIDEO)) {
      enableTry(true);
      widgets.Show("label_without_video", false);
      widgets.Show("with_video", true);
      // Earlier handlers are removed first, so a screen that runs the watcher again does not call
      // onTry twice for one click.
      widgets.ClearClicks("btn_try");
      widgets.OnClick("btn_try", onTry);
      showCountdown();
      CoroutineManager::DestroyCoroutine(slot);
      co_return;
    }
    showCountdown();
    co_await engine::WaitForSeconds(1.0f);
    for (int step = 1; step < cycle; ++step) {
      --time;
      showCountdown();
      co_await engine::WaitForSeconds(1.0f);
    }
  }
}

}  // namespace unlock_screens
