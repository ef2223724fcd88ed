/*
 * Drives the level selection of the home screen: paging by arrow or drag, entering a level, the
 * look of the world cards and the countdown of a temporary unlock. The current key and the nodes
 * come from the home view, and changes of tab or selection are sent as events. A tap runs through
 * OnLevel, where a content check decides between entering and the download screen; Load clears the
 * home screen, covers it with the top view and switches to the run scene.
 * SwitchWorldNodeWindowState redraws a card for its state, while the countdown reschedules itself
 * every second until the reward has ended.
 */
#include "ui/home/select_view.h"

#include <fmt/format.h>

#include "app/core/coroutine_manager.h"
#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/screen_access.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "app/level/scene_switcher.h"
#include "data/language_manager.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/ui_box_collider.h"
#include "engine/ui/ui_event_listener.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "render/look/material_manager.h"
#include "render/look/world_texture_names.h"
#include "render/scenery/midground_manager.h"
#include "run/game_hud.h"
#include "run/game_manager.h"
#include "run/music_player.h"
#include "save/encode_config.h"
#include "save/persistant_date_time.h"
#include "save/records/level_entries.h"
#include "ui/home/download_view_module.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/level_list_view_module.h"
#include "ui/home/login_view_module.h"
#include "ui/home/logo_view.h"
#include "ui/home/top_view_module.h"
#include "ui/home/unlock_data_module.h"
#include "ui/shared/home_shell.h"

namespace {

LoginDataModule* Login() {
  return Singleton<DataModuleManager>::GetSingleton().GetDataModule<LoginDataModule>(DataNames::LoginDataModule);
}
// Also false while the login module is not registered, so callers need no null check of their own.
bool IsBuilt(int level) { return Login() && Login()->IsBuildLevelByLevelNumber(level); }
bool IsPresent(int level) { return LoginDataModule::GetIsPerfectForLevelNumber(level); }
bool ReadsDownloads() {
  MaterialManager* materials = MaterialManager::m_materialManager;
  return materials && materials->IsReadVxr();
}
UnlockDataModule::eLockState LockState(int level) {
  auto* unlock = Singleton<DataModuleManager>::GetSingleton().GetDataModule<UnlockDataModule>(DataNames::UnlockDataModule);
  // With no unlock module registered a level counts as unlocked, so the cards show no lock.
  return unlock ? unlock->GetLockState(level) : UnlockDataModule::eLockState::UNLOCK;
}
int64_t LocalTicksNow() { return Persistant::DateTime::TicksOf(DateTimeTool::NowTime()); }
// The end of the reward in ticks, stored per level by adding the level number to the key name.
// Callers read 0 as no end stored.
int64_t RewardEnd(int level) {
  return UnlockDataModule::ReadTicks(std::string(EncodeConfig::KeyName(EncodeConfig::Key::KEY_UNLOCK_REWARD_TIME_Level_)) +
                                     std::to_string(level));
}

}  // namespace

SelectView::SelectView(LoginViewModule* home, engine::GameObject* moveRoot, engine::GameObject* fixedRoot)
    : m_home(home), m_moveRoot(moveRoot), m_fixedRoot(fixedRoot) {
  // The named objects are collected once, here; an object added under the fixed root later is not
  // found by Control.
  for (const auto& [name, object] : engine::CollectObjectsByName(fixedRoot)) m_controls.emplace_back(name, object);
  // Binds a click handler by control name and skips a name the tree lacks. The listeners capture
  // this view, so it has to live as long as they can fire.
  auto click = [this](const char* name, void (SelectView::*handler)()) {
    if (engine::GameObject* object = Control(name)) {
      engine::UIEventListener::Get(object)->onClick = [this, handler](engine::GameObject*) { (this->*handler)(); };
    }
  };
  click("RightButtonCollider", &SelectView::OnClickRightButton);
  click("LeftButtonCollider", &SelectView::OnClickLeftButton);
  click("LevelButton", &SelectView::OnClickLevelButton);
  click("backToStartBtn", &SelectView::OnClickBackToStartBtn);
  click("CloseButton", &SelectView::OnClickCloseButton);
  click("LevelListIcon", &SelectView::OnClickLevelListIcon);
  // The level button also takes drags for paging. Its press callback clears the gesture flags, so
  // each touch starts fresh.
  if (engine::GameObject* level = Control("LevelButton")) {
    auto* listener = engine::UIEventListener::Get(level);
    listener->onDrag = [this](engine::GameObject*, engine::Vector2 delta) { OnDragLevel(delta); };
    listener->onPress = [this](engine::GameObject*, bool pressed) { OnPressLevel(pressed); };
  }
}

// The first object with the name is returned, so names under the fixed root should be unique.
engine::GameObject* SelectView::Control(const std::string& name) const {
  for (const auto& [controlName, object] : m_controls) {
    if (controlName == name) return object.Get();
  }
  return nullptr;
}

void SelectView::Close() {
  HomeShell::Current().UnDownload(true);
}

void SelectView::SetSpriteEnabled(const char* name, bool enable) {
  if (engine::GameObject* object = Control(name)) {
    for (auto* sprite : object->GetComponents<engine::UISprite>()) sprite->SetEnabled(enable);
  }
}
void SelectView::SetColliderEnabled(const char* name, bool enable) {
  if (engine::GameObject* object = Control(name)) {
    if (auto* collider = object->GetComponent<engine::UIBoxCollider>()) collider->SetEnabled(enable);
  }
}
void SelectView::SetObjectActive(const char* name, bool enable) {
  engine::GameObject* object = Control(name);
  // SetActive is called just on a real change, so callers may repeat the same state freely.
  if (object && object->ActiveSelf() != enable) engine::UITools::SetActive(object, enable);
}

// The arrow and its background are separate objects and are switched together. This hides the
// picture alone: the touch area is a third object with its own switch, so a caller that wants the
// arrow gone has to turn off both.
void SelectView::EnableRightButton(bool enable) {
  SetSpriteEnabled("RightButton", enable);
  SetSpriteEnabled("RightButtonBg", enable);
}
void SelectView::EnableLeftButton(bool enable) {
  SetSpriteEnabled("LeftButton", enable);
  SetSpriteEnabled("LeftButtonBg", enable);
}
void SelectView::EnableBackToStartBtn(bool enable) { SetObjectActive("backToStartBtn", enable); }
void SelectView::EnableLevelListBtnPanel(bool enable) { SetObjectActive("LevelListPanel", enable); }
void SelectView::EnableCloseButton(bool enable) { SetObjectActive("CloseButton", enable); }
void SelectView::EnableLevelCollider(bool enable) { SetColliderEnabled("LevelButton", enable); }
void SelectView::EnableLeftCollider(bool enable) { SetColliderEnabled("LeftButtonCollider", enable); }
void SelectView::EnableRightCollider(bool enable) { SetColliderEnabled("RightButtonCollider", enable); }
void SelectView::EnableBackToStartBtnCollider(bool enable) { SetColliderEnabled("backToStartBtn", enable); }
void SelectView::EnableLevelListBtnCollider(bool enable) { SetColliderEnabled("LevelListIcon", enable); }

// --- paging ---

void SelectView::PageRight() {
  if (m_home) m_home->MoveToRight(kArrowSeconds);
  // The date is written once a day: the first page to the right on a new day stores it, and later
  // ones find the same text and skip the write.
  const std::string today = DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), "yyyy-MM-dd");
  if (engine::Prefs().GetString(KEY_QUILLMARCH_GAMES_CHOOSELEVEL, "") != today) {
    engine::Prefs().SetString(KEY_QUILLMARCH_GAMES_CHOOSELEVEL, today);
  }
}

// The first world's left neighbour is the carousel's own last key, never a world looked up by that number.
void SelectView::PageLeft() {
  if (!m_home) return;
  if (m_home->m_currentKey == 1) {
    m_levels = LoginDataModule::GetLevelNumbersByCondition(false);
    const int last = m_home->LastKey();
    Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(last, false, kArrowSeconds, false));
    return;
  }
  m_home->MoveToLeft(kArrowSeconds);
}

void SelectView::OnClickRightButton() {
  if (isOnDrag) {
    isOnDrag = false;
    return;
  }
  // At the end of the carousel the right arrow wraps round to key 1.
  if (m_isEnd) {
    Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(1, false, kArrowSeconds, false));
    return;
  }
  PageRight();
}

void SelectView::OnClickLeftButton() {
  if (isOnDrag) {
    isOnDrag = false;
    return;
  }
  PageLeft();
}

// Judges one drag report per touch. isTouch is set at the end even when the movement was below the
// threshold, and further reports return at the top until OnPressLevel clears it, so a long drag
// cannot turn several pages.
void SelectView::OnDragLevel(engine::Vector2 delta) {
  if (!m_home || m_home->m_selectType != LoginViewModule::SelectType::DefaultIn || isTouch) return;
  // A finger moving right has a positive x and pulls the left neighbour into view, so isRight
  // leads to PageLeft and isLeft to PageRight.
  if (delta.x > kDragThreshold) {
    isOnDrag = isRight = true;
  } else if (delta.x < -kDragThreshold) {
    isLeft = isOnDrag = true;
  }
  if (isLeft) {
    // At the end of the carousel a drag to the left opens the level list, where the right arrow
    // would wrap to key 1. The current key is sent before the tab changes.
    if (m_isEnd) {
      Bus().DispatchEvent(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTKEY, m_home->m_currentKey);
      Bus().DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::LevelList);
    } else {
      PageRight();
    }
  } else if (isRight) {
    PageLeft();
  }
  if (isLeft || isRight) isTouch = isRight = isLeft = isOnDrag = false;
  isTouch = true;
}

// Ignores whether the finger went down or up; both clear the flags.
void SelectView::OnPressLevel(bool) { isTouch = isRight = isLeft = isOnDrag = false; }

void SelectView::OnClickLevelButton() {
  if (isOnDrag) {
    isOnDrag = false;
    return;
  }
  OnLevel(false);
}

// --- level entry ---

void SelectView::OnLevel(bool) {
  if (!m_home) return;
  // A key without a node, or with a null one, makes the tap do nothing.
  auto it = m_home->m_worldNodes.find(m_home->m_currentKey);
  if (it == m_home->m_worldNodes.end() || !it->second) return;
  const int level = it->second->m_levelNumber;
  using Content = GameTools::MenuContent;
  // The answer arrives through the callback, possibly later. Ready enters the level, Damaged and
  // Missing open the download screen in different states, and Unmarked just marks and redraws, so
  // entering then takes another tap.
  GameTools::DecideContentInMenu(
      level,
      [this, level](Content content) {
        switch (content) {
          case Content::Ready:
            // Looked up again: a content check may answer after the carousel was rebuilt.
            if (WorldNode* node = ExtendedView::GetWorldNodeByLevelNumber(m_worlds, level)) EnterGame(*node);
            return;
          case Content::Damaged:
            DownLoadViewModule::Open(DownLoadViewModule::WindowState::FILEDAMAGE);
            return;
          case Content::Missing:
            DownLoadViewModule::Open(DownLoadViewModule::WindowState::LOAD, true);
            return;
          case Content::Unmarked:
            // The content ships in the package: mark it present and redraw the world with its full picture.
            LoginDataModule::SetIsPerfectForLevelNumber(level, true);
            if (m_home) {
              Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY,
                                  MoveInfo(m_home->m_currentKey, false, kArrowSeconds, false));
            }
            return;
        }
      },
      GameTools::ShippedUnmarked::Unmarked);
}

void SelectView::EnterGame(WorldNode& worldNode) {
  // The card takes its full look before the entry starts.
  SwitchWorldNodeWindowState(&worldNode, WorldNodeScript::WindowState::PERFECT);
  GameTools::EnterLevelInMenuByState(worldNode.m_levelNumber);
}

// Enters the level in view without the content check or the card redraw of the tap path, and
// records the entry itself.
void SelectView::EnterGame() {
  if (!m_home) return;
  const int level = m_home->GetCurrentLevelNumber();
  GameTools::EnterLevelInMenuImmediately(level);
  LevelEntries::MarkEntered(level);
}

void SelectView::Load(int level) {
  // The world cards are released and the colliders switched off first, so that a tap during the
  // change of scene does not start another level.
  if (m_home) {
    m_home->DestroyWorldScripts();
    Bus().DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::Home);
    m_home->SetEnableAllCollider(false);
  }
  Last_Come_In_Level(level);
  // The level list's cards and their pictures are not needed during the run.
  if (auto* list = Views().GetViewModule<LevelListViewModule>(ViewsName::LevelListViewModule)) list->DestroyAllItem();
  MusicPlayer::Stop();
  Views().OpenView(ViewsName::TopViewModule);
  if (auto* top = Views().GetViewModule<TopViewModule>(ViewsName::TopViewModule)) {
    // The scene change is handed to the top view as a callback, so it happens when that view runs
    // it and not during this call.
    top->setTopViewModuleStatue(true, level, [level] {
      MidgroundManager::TryClear();
      // Set before the scene switch, so that the run scene starts with the chosen level.
      GameManager::SetWorldNum(level);
      GameHud::CheckBallsHaveRecharged();
      MaterialManager::EndLerping(level - 1);
      if (SceneSwitcher* switcher = SceneSwitcher::Find()) switcher->SwitchToSceneMain();
      // The login and top views stay up until the end of the frame and are closed after it. Giving
      // up the coroutine's own slot is the last statement, since nothing may depend on the
      // coroutine after that.
      CoroutineManager::CreateCoroutine(CoroutineManagerType::REFRESH_PASTLEVELVIEWMODULE, [] () -> engine::Routine {
        co_await engine::WaitForEndOfFrame();
        Views().CloseView(ViewsName::LoginViewModule);
        Views().CloseView(ViewsName::TopViewModule);
        CoroutineManager::DestroyCoroutine(CoroutineManagerType::REFRESH_PASTLEVELVIEWMODULE);
      }());
      Debuger::Log("跳转场景！！");
    });
  }
  // Called outside the callback, so the track is requested without waiting for the top view. It
  // has to follow the Stop above, which would otherwise end it.
  MusicPlayer::loadGameMusic(level);
}

// The last entered levels live in the engine's store itself, outside the preference gate.
int SelectView::Last_Come_In_Level() { return engine::Prefs().GetInt(kLastComeInLevelKey, -1); }
void SelectView::Last_Come_In_Level(int value) {
  // The old value moves down before it is overwritten; in the other order it would be lost. With 3
  // stored as last, setting 5 leaves 5 as last and 3 as the one before. A store without a value
  // yields -1.
  engine::Prefs().SetInt(kLastLastComeInLevelKey, engine::Prefs().GetInt(kLastComeInLevelKey, -1));
  engine::Prefs().SetInt(kLastComeInLevelKey, value);
}
int SelectView::Last_Last_Come_In_Level() { return engine::Prefs().GetInt(kLastLastComeInLevelKey, -1); }
void SelectView::Last_Last_Come_In_Level(int value) { engine::Prefs().SetInt(kLastLastComeInLevelKey, value); }

// --- cards ---

void SelectView::SwitchWorldNodeWindowState(WorldNode* node, WorldNodeScript::WindowState state) {
  // A node may exist without a card, for instance after the cards were destroyed; there is then
  // nothing to redraw.
  WorldNodeScript* card = node ? node->m_obj.Get() : nullptr;
  if (!card) return;
  card->SetWindowActive(state);
  // Names from the text table are set from level 11 on; for levels up to 10 this method leaves the
  // name alone.
  if (node->m_levelNumber > 10) {
    card->SetLevelName(Singleton<LanguageManager>::GetSingleton().GetInfoByID(node->m_skinFonts.m_levelNameLanguageID),
                       node->m_skinFonts.m_levelNameFontSize);
  }
  // Name colours depend on the state: the full look and the default one each have their own pair,
  // and any other state keeps the colours the card had.
  if (state == WorldNodeScript::WindowState::PERFECT) {
    card->SetLevelNameColor(node->m_skinColors.m_levelName, node->m_skinColors.m_levelNameEffect);
    UpdateMusicLayout(card, node->m_levelNumber);
  } else if (state == WorldNodeScript::WindowState::DAFAULE) {
    card->SetLevelNameColor(node->m_skinColors.m_levelNameDisabled, node->m_skinColors.m_levelNameEffectDisabled);
  }
}

void SelectView::SwitchWorldNodeWindowState(int level, WorldNodeScript::WindowState state) {
  if (!m_home) return;
  // A level without a node comes back as null, which the other overload ignores.
  SwitchWorldNodeWindowState(ExtendedView::GetWorldNodeByLevelNumber(m_home->m_worldNodes, level), state);
}

void SelectView::UpdateMusicLayout(WorldNodeScript* card, int level) {
  if (!card) return;
  // The music trial is offered when the level does not ship in the package, its content is present
  // and its track exists; all three must hold.
  const bool tryMusic = !IsBuilt(level) && IsPresent(level) && MusicPlayer::ifAssetMusicExists(level);
  const VideoRecommendItem* item = nullptr;
  // Just the yes or no is used; item is there because the call needs a place for its result.
  const bool recommended = LoginDataModule::IfRecommendVideoInfo(level, item);
  card->UpdateUITransform(tryMusic ? WorldNodeScript::TryMusicType::Try : WorldNodeScript::TryMusicType::NotTry,
                          recommended ? WorldNodeScript::RecommendVideoType::Recommend
                                      : WorldNodeScript::RecommendVideoType::NotRecommend);
  // A card without a music trial falls back to play index 1.
  card->musicPlayIndex = tryMusic ? level : 1;
}

void SelectView::LoadWorldTexture(WorldNodeScript* card) {
  if (!card) return;
  const int level = card->levelNumber;
  std::shared_ptr<engine::UIImage> picture;
  // Present levels get the full picture and others the thumbnail. In downloaded-content mode, for
  // a level below 1 or when loading fails, the default picture below steps in, so a card does not
  // keep the picture of the world it showed before.
  if (level >= 1 && !ReadsDownloads()) {
    picture = engine::UIImage::Load(IsPresent(level) ? world_textures::ShowPath(level) : world_textures::ThumbnailPath(level));
  }
  if (!picture) picture = engine::UIImage::Load(kDefaultWorldPicture);
  card->SetTexture(picture);
}

void SelectView::UnLoadWorldTexture(WorldNodeScript* card) {
  if (card) card->SetTexture(nullptr);
}

void SelectView::OnLanguageChange() {
  if (!m_home) return;
  for (auto& [key, node] : m_home->m_worldNodes) {
    // Passing the card's own state back in renews the texts and leaves its look unchanged.
    if (node && node->m_obj.Get()) SwitchWorldNodeWindowState(node, node->m_obj.Get()->m_windowState);
  }
}

// --- the countdown of a reward-temporary unlock ---

bool SelectView::ShowsLock(LevelLockState state) {
  using S = LevelLockState;
  switch (state) {
    case S::UNLOCK:
    case S::VIDEO_TEMPORARY_UNLOCK:
    case S::REWARD_TEMPORARY_UNLOCK:
    case S::FREE_PLAY_ONCE:
      return false;
    // Open states are listed and everything else falls here, so a newly added state shows the lock
    // until it is listed above.
    default:
      return true;
  }
}

std::string SelectView::CountDownText(int64_t remainingTicks) {
  const TimeSpan left(remainingTicks);
  // Minutes and seconds are padded to two digits and hours are not: 3725 seconds left read
  // 1:02:05.
  return fmt::format("{0}:{1:02}:{2:02}", left.Hours(), left.Minutes(), left.Seconds());
}

void SelectView::RefreshLevelState(int level) { RefreshLevelState(level, false); }

// Brings one card in line with the level's lock state. fromCountDown tells that the running
// countdown made the call: it schedules its own next step, so a second one must not be started
// here.
void SelectView::RefreshLevelState(int level, bool fromCountDown) {
  Debuger::LogFormat("_keylevelNumber = {0}", level);
  WorldNode* node = ExtendedView::GetWorldNodeByLevelNumber(m_worlds, level);
  WorldNodeScript* card = node ? node->m_obj.Get() : nullptr;
  if (!card) return;
  const UnlockDataModule::eLockState state = LockState(level);
  Debuger::LogFormat("state = {0}_keylevelNumber = {1}", UnlockDataModule::LockStateName(state), level);
  // Hides the countdown and ends its coroutine together, so no further tick is scheduled for a
  // hidden text.
  auto stop = [card] {
    card->setCountDownActive(false);
    CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_MENU_COUNT_DOWN);
  };
  if (state == UnlockDataModule::eLockState::REWARD_TEMPORARY_UNLOCK) {
    // The state may say temporary unlock while no end time is stored; there is nothing to count
    // down to then.
    if (RewardEnd(level) == 0) {
      stop();
      return;
    }
    card->setCountDownActive(true);
    // The immediate redraw never starts another state refresh, so the last second cannot recurse.
    const std::string text = CountDownText(RewardEnd(level) - LocalTicksNow());
    if (m_home) {
      if (WorldNodeScript* shown = m_home->CardAtKey(m_home->getIndexByLevelNumber(level))) shown->SetCountDownText(text);
    }
    if (!fromCountDown) {
      CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_MENU_COUNT_DOWN, CountDownRefresh(level));
    }
    return;
  }
  // Every state that keeps the player out (bought, earned by progress, tickets, videos) shows the lock;
  // the open ones (unlocked, for a while or for one play) do not.
  if (SelectView::ShowsLock(state)) card->SetLockActive(true);
  stop();
}

// Redraws the remaining time. In the last second, or once the end has passed, the lock state is
// read again, so that the card can leave the countdown.
void SelectView::RefreshCountDowns(int level) {
  const int64_t remaining = RewardEnd(level) - LocalTicksNow();
  if (m_home) {
    if (WorldNodeScript* card = m_home->CardAtKey(m_home->getIndexByLevelNumber(level))) {
      card->SetCountDownText(CountDownText(remaining));
    }
  }
  if (remaining <= TimeSpan::TicksPerSecond) RefreshLevelState(level, true);
}

// One step of the countdown: wait a second, redraw, then start the next step as a new coroutine.
// State and end time are read after the redraw, so a reward that ended meanwhile gets no further
// step.
engine::Routine SelectView::CountDownRefresh(int level) {
  co_await engine::WaitForSeconds(1.0f);
  RefreshCountDowns(level);
  if (LockState(level) == UnlockDataModule::eLockState::REWARD_TEMPORARY_UNLOCK && RewardEnd(level) != 0) {
    CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_MENU_COUNT_DOWN, CountDownRefresh(level));
  }
}

// --- leaving level selection ---

void SelectView::OnClickCloseButton() {
  // Read before the event below sets the type back to DefaultIn; afterwards the way back to the
  // level list could no longer be told from the way to the level set. Without a home view the
  // level set is chosen.
  const LoginViewModule::SelectType type = m_home ? m_home->m_selectType : LoginViewModule::SelectType::DefaultIn;
  Bus().DispatchEvent(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, LoginViewModule::SelectType::DefaultIn);
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, type == LoginViewModule::SelectType::ListIn
                                                                ? LogoView::TabNames::LevelList
                                                                : LogoView::TabNames::LevelSet);
}

// The list icon in the top-right corner opens the level list on the world in view.
void SelectView::OnClickLevelListIcon() {
  if (m_home) {
    Bus().DispatchEvent(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTKEY, m_home->m_currentKey);
    // The list opens on the world of the card (the Levels tab's own opening resets the select key).
    if (const int level = m_home->GetCurrentLevelNumber(); level > 0) {
      Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, level);
    }
  }
  // Sent last, so that the key and level number have been announced by the time the list tab
  // opens.
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::LevelList);
}

// Goes to the level list whatever the select type was, unlike the close button, which chooses the
// tab by it.
void SelectView::OnClickBackToStartBtn() {
  Bus().DispatchEvent(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, LoginViewModule::SelectType::DefaultIn);
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::LevelList);
}
