/*
 * Holds the welfare pop-up's daily limit check and the level result screen's reaction to a reward.
 * That screen subscribes to CC_ON_RESULT_REWARD; when the event arrives while it is open, it ends
 * the game and closes itself, and its closing lets the result data module release the background.
 */
#include "ui/results/results_modules.h"

#include <charconv>

#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/view_module_manager.h"
#include "run/game_manager.h"
#include "save/encode_config.h"

bool ResultWelfareDataModule::CanShowByNum() {
  auto* data =
      Singleton<DataModuleManager>::GetSingleton().GetDataModule<ResultWelfareDataModule>(DataNames::ResultWelfareDataModule);
  const int limit = data ? data->mShowNumPerDay : 2;
  const std::string text = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_SHOW_RESULT_WELFARE_NUM, "0");
  int shown = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), shown);
  // The whole text must be a number: "3x" parses 3 but stops early, so it counts as 0, as does a
  // value too large for int.
  if (error != std::errc() || end != text.data() + text.size()) shown = 0;
  return shown < limit;
}

void ResultLevelViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_ON_RESULT_REWARD, this);
}

void ResultLevelViewModule::HandleEvent(const EventObject& eventObject) {
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  // The subscription is not tied to the screen being open, so a reward event that comes while it
  // is closed must not end the game.
  if (!eventObject.Is(LocalMessageType::CC_ON_RESULT_REWARD) || !views.IsOpened(GetName())) return;
  GameManager::EndGame(true);
  views.CloseView(GetName());
}

void ResultLevelViewModule::OnClose() {
  if (auto* result = Singleton<DataModuleManager>::GetSingleton().GetDataModule<ResultDataModule>(DataNames::ResultDataModule)) {
    result->ReleaseBackgroundIfUnused();
  }
}
