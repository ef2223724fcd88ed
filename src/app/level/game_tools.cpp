/*
 * Decides how a request to play a level proceeds and passes the outcome on as events, opened views
 * and calls to LevelEntryScreens and LevelContentCheck. Menu requests branch on the lock state and
 * end in EnterLevelInMenuImmediately or in a screen, dialog or event that deals with the lock.
 * Requests from a run pass DecideEntryFromRun, which wants the level's stored content mark first,
 * and then restart behind the overlay or leave for the selection. Decisions arrive through
 * callbacks that may run before the call returns or later, so callers must work with both.
 */
#include "app/level/game_tools.h"

#include <cstdlib>
#include <string>

#include "app/core/coroutine_manager.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/core/whole_number.h"
#include "app/framework/game_type.h"
#include "app/framework/screen_access.h"
#include "app/framework/text_format.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "app/level/level_entry_screens.h"
#include "data/language_manager.h"
#include "data/local_model_manager.h"
#include "data/text_ids.h"
#include "render/look/material_manager.h"
#include "run/collect_managers.h"
#include "run/game_manager.h"
#include "run/music_player.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"

namespace {

LevelLockState LockStateOf(int level) { return LevelEntryScreens::Current().LockState(level); }

// A decimal text written by the game; anything else is logged and read as 0.
int ReadLevelText(const std::string& text) {
  if (const std::optional<int> value = WholeNumber::Int(text, WholeNumber::kSignedAfterWhiteSpace)) return *value;
  Debuger::LogErrorFormat("GMTL: ERROR: the stored recommended level \"{0}\" is not a number; 0 is used", text);
  return 0;
}

}  // namespace

void GameTools::EnterLevelInMenuByState(int levelNumber) {
  const LevelLockState state = LockStateOf(levelNumber);
  Debuger::LogFormat("GameTools EnterGame state =  {0}", LevelLockStateName(state));
  using S = LevelLockState;
  switch (state) {
    case S::UNLOCK:
    case S::VIDEO_TEMPORARY_UNLOCK:
    case S::REWARD_TEMPORARY_UNLOCK:
      EnterLevelInMenuImmediately(levelNumber);
      return;
    case S::UNFIFISH_lEVEL_LOCK: {
      // A level without a row gets 0 and "0%" in the message, and Go scrolls to the level itself.
      // With unlock_level 3 and unlock_process 80 the inserted texts are "3" and "80%", and Go
      // scrolls to 3.
      const Prop_unlock* row = Singleton<LocalModelManager>::GetSingleton().GetProp_unlockModelInstance().GetElementById(levelNumber);
      auto& texts = Singleton<LanguageManager>::GetSingleton();
      const std::string message =
          FormatText(texts.GetInfoByID(TextId::LockedWorld), {std::to_string(row ? row->unlock_level : 0),
                                              std::to_string(row ? row->unlock_process : 0) + "%"});
      // Go brings the world the message names, the one whose progress opens this one.
      const int named = row ? row->unlock_level : levelNumber;
      ViewTools::ShowYesOrNoDialog(message, texts.GetInfoByID(TextId::Go), texts.GetInfoByID(TextId::DialogCancel),
                                   [named] { JumpToSelectViewInMenu(named); }, nullptr, false, false);
      return;
    }
    case S::TICKETS:
      // The level travels in the event, since OpenView is given only the view's name; it is sent
      // before the view opens.
      Bus().DispatchEvent(LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE, levelNumber);
      Views().OpenView(ViewsName::LevelInformationFlowViewModule);
      return;
    case S::FREE_PLAY_ONCE: {
      const std::string key = std::string(EncodeConfig::KeyName(EncodeConfig::Key::KEY_LEVEL_SET_FREE_ENTER_)) +
                              std::to_string(levelNumber);
      // The free entry is spent before the level starts: a stored "1" becomes "0", while a missing
      // key reads as "0" and is left unwritten.
      if (EncodeConfig::GetConfigUnecode(key, "0") == "1") EncodeConfig::SetConfigUnecode(key, "0");
      // A free play of some other level leaves the recommendation open.
      if (levelNumber == ReadLevelText(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_CURRENT_RECOMMEND_LEVEL, "0"))) {
        LevelEntryScreens::Current().CloseRecommendation();
      }
      EnterLevelInMenuImmediately(levelNumber);
      return;
    }
    case S::ACCUMULATE_BUY:
      // The level entered (or handed to the accumulate screen) is the one asked for.
      if (GameManager::EnterLevelNum() >= kAccumulateEnterLimit) {
        EnterLevelInMenuImmediately(levelNumber);
      } else {
        // The count must reach 6: at 5 this branch still runs. The level is handed over first
        // because the screen acts on it when it opens.
        LevelEntryScreens::Current().HandToAccumulateScreen(levelNumber);
        Views().OpenView(ViewsName::AccumulateUnlockViewModule);
      }
      return;
    // LOCK, VIDEO_BUY and VIDEO_TOKENS land here, as would a value outside the enum.
    default:
      Bus().DispatchEvent(LocalMessageType::CC_OPEN_UNLOCK_VIEW, levelNumber);
      return;
  }
}

void GameTools::EnterLevelInMenuImmediately(int level) {
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_GAMETYPE, GameType::Transitioning);
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_COMEONWORLD, level);
}

void GameTools::JumpToSelectViewInMenu(int level) {
  LevelEntryScreens::Current().ScrollCarouselTo(level, kCarouselMoveSeconds);
}

void GameTools::EnterLevelInGame(int level) {
  // Only LOCK refuses here, so a level in a state such as TICKETS or ACCUMULATE_BUY is entered
  // from a run without the screen that the menu would open for it.
  DecideEntryFromRun(
      level, [](int chosen) { return LockStateOf(chosen) != LevelLockState::LOCK; },
      [level](bool enter) {
        if (enter) {
          EnterLevelInGameImmediately(level);
        } else {
          JumptoSelectViewInGame(level);
        }
      });
}

void GameTools::DecideEntryFromRun(int level, const std::function<bool(int level)>& allowed,
                                   std::function<void(bool enter)> decided) {
  MusicPlayer::Stop();
  if (!GetIsPerfectForLevelNumber(level)) {
    decided(false);
    return;
  }
  MaterialManager* materials = MaterialManager::m_materialManager;
  if (materials && materials->IsReadVxr()) {
    // The answer may come after this function has returned, so the lambda keeps its own copies of
    // `allowed` and `decided`. An incomplete level is refused without asking `allowed`, since &&
    // stops at the first false.
    LevelContentCheck::Current().CheckLevel(
        level, [level, allowed, decided = std::move(decided)](bool complete) { decided(complete && allowed(level)); });
    return;
  }
  decided(allowed(level));
}

void GameTools::DecideContentInMenu(int level, std::function<void(MenuContent)> decided, ShippedUnmarked unmarked) {
  // Built-in levels are answered before the content mark is read, so one that was never marked is
  // still Ready.
  if (LevelEntryScreens::Current().IsBuiltIn(level)) {
    decided(MenuContent::Ready);
    return;
  }
  const MaterialManager* materials = MaterialManager::m_materialManager;
  const bool present = GetIsPerfectForLevelNumber(level);
  if (!materials || !materials->IsReadVxr()) {
    // Outside downloaded-content mode an unmarked level gives Unmarked to a caller that passed
    // ShippedUnmarked::Unmarked and Ready to one that kept the default; a marked level is Ready
    // for both.
    decided(!present && unmarked == ShippedUnmarked::Unmarked ? MenuContent::Unmarked : MenuContent::Ready);
    return;
  }
  if (!present) {
    decided(MenuContent::Missing);
    return;
  }
  LevelContentCheck::Current().CheckLevel(level, [decided = std::move(decided)](bool complete) {
    decided(complete ? MenuContent::Ready : MenuContent::Damaged);
  });
}

void GameTools::EnterLevelInGameImmediately(int level) {
  User::Collect::CollectViewManager::GetInstance().UnloadResource();
  Views().OpenView(ViewsName::TopViewModule);
  // The top view has to be open before this call. The old run ends in the callback, once the
  // overlay covers the screen, so the player does not see the change.
  LevelEntryScreens::Current().StartLoadingOverlay(level, [level] {
    GameManager::EndGame(level);
    // A closer still waiting under this type is dropped first, so that one left from an earlier
    // entry does not close the view for this one.
    CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_CLOSE_TOP_VIEW);
    CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_CLOSE_TOP_VIEW, CloseView());
  });
  MusicPlayer::loadGameMusic(level);
}

void GameTools::JumptoSelectViewInGame(int level) {
  Views().CloseAllView();
  // The level is handed over before CC_GAME_ESC, so it is already known when the listeners leave
  // the run.
  LevelEntryScreens::Current().ShowOnReturnHome(level);
  Bus().DispatchEvent(LocalMessageType::CC_GAME_ESC);
}

engine::Routine GameTools::CloseView() {
  // Lets the frame in which EndGame ran finish while the top view is still open.
  co_await engine::WaitForEndOfFrame();
  Views().CloseView(ViewsName::TopViewModule);
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_CLOSE_TOP_VIEW);
}

bool GameTools::GetIsPerfectForLevelNumber(int levelNumber) {
  // Each level has its own key, for example "IsPerfectForLevel12". A level never written reads 0
  // and counts as not present; a value other than 0 counts as present.
  return PlayerPrefences::GetInt(kPerfectLevelKey + std::to_string(levelNumber), 0) != 0;
}

void GameTools::SetIsPerfectForLevelNumber(int levelNumber, int isPerfect) {
  PlayerPrefences::SetInt(kPerfectLevelKey + std::to_string(levelNumber), isPerfect);
}
