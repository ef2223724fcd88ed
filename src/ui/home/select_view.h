#pragma once
// SelectView: the level-selection half of the home screen, made and held by it. It owns the controls over
// the world card in view (fixed root "m_selectLevelForDontMove": "RightButton", "RightButtonBg",
// "LeftButton", "LeftButtonBg", "RightButtonCollider", "LeftButtonCollider", "LevelButton",
// "backToStartBtn", "LevelListPanel", "CloseButton"), pages the carousel with the arrows and a drag on the
// level button, enters the world in view through the level entry by lock state, switches from the menu to
// a run behind the loading overlay (Load), keeps a temporarily unlocked world's countdown ticking, loads
// and unloads the cards' pictures and keeps the preference keys of the last entered level.
//
// The world catalogue (one WorldNode per row of the level-attribute table, filled by the launcher at
// start-up) is the static m_worlds.

#include <optional>
#include <string>
#include <vector>

#include "app/level/level_entry_screens.h"
#include "engine/math/types.h"
#include "engine/routines/routine.h"
#include "engine/scene/handle.h"
#include "ui/home/world_node_script.h"

namespace engine {
class GameObject;
}

class LoginViewModule;

class SelectView {
 public:
  static constexpr int NEW_LEVEL = 53;
  static constexpr const char* KEY_QUILLMARCH_GAMES_CHOOSELEVEL = "key_quillmarch_games_chooselevel";
  static constexpr const char* kLastComeInLevelKey = "Last_Come_In_Level";
  static constexpr const char* kLastLastComeInLevelKey = "Last_Last_Come_In_Level";
  static constexpr const char* kDefaultWorldPicture = "Base/Texture/default_world";
  static constexpr float kArrowSeconds = 0.3f;
  static constexpr float kDragThreshold = 0.5f;

  // One world of the catalogue.
  struct WorldNode {
    int m_levelNumber = 1;
    engine::Handle<WorldNodeScript> m_obj;  // the card showing this world, or none
    SkinColors m_skinColors;
    SkinFonts m_skinFonts;
    std::optional<std::vector<int>> m_childLevNums;
    int m_levelType = 0;
    int m_LevelDifficulty = 1;
    int m_HideLanguage = -1;
  };

  static inline std::vector<WorldNode> m_worlds;

  bool m_isEnd = false;
  bool isTouch = false, isRight = false, isLeft = false, isOnDrag = false;
  std::vector<int> m_levels;

  SelectView() = default;
  SelectView(LoginViewModule* home, engine::GameObject* moveRoot, engine::GameObject* fixedRoot);

  void Open() {}
  void Close();

  void EnableRightButton(bool enable);
  void EnableLeftButton(bool enable);
  void EnableBackToStartBtn(bool enable);
  void EnableLevelListBtnPanel(bool enable);
  void EnableCloseButton(bool enable);
  void EnableLevelCollider(bool enable);
  void EnableLeftCollider(bool enable);
  void EnableRightCollider(bool enable);
  void EnableBackToStartBtnCollider(bool enable);
  // The touch collider of the top-right list icon ("LevelListIcon").
  void EnableLevelListBtnCollider(bool enable);
  // Accepted and without effect.
  void SetButtonColor(const engine::Color&) {}
  void SetRedPointEnable(bool) {}
  void EnableLevelListBtn(bool) {}
  void ChangeSingleLeaderboardPostion(bool) {}
  void ShowLevelListToast() {}

  void OnLevel(bool isClick);
  void EnterGame(WorldNode& worldNode);
  void EnterGame();
  void ComeIntoGame(int level) { Load(level); }
  void Load(int level);

  static int Last_Come_In_Level();
  static void Last_Come_In_Level(int value);
  static int Last_Last_Come_In_Level();
  static void Last_Last_Come_In_Level(int value);

  void SwitchWorldNodeWindowState(WorldNode* node, WorldNodeScript::WindowState state);
  void SwitchWorldNodeWindowState(int level, WorldNodeScript::WindowState state);
  void LoadWorldTexture(WorldNodeScript* card);
  void UnLoadWorldTexture(WorldNodeScript* card);
  void OnLanguageChange();
  // The music-try and recommendation layout of a card, and its music index.
  void UpdateMusicLayout(WorldNodeScript* card, int level);

  void RefreshLevelState(int level);
  void RefreshCountDowns(int level);
  engine::Routine CountDownRefresh(int level);
  // The countdown text of a remaining time in ticks: hours unpadded, minutes and seconds two digits.
  static std::string CountDownText(int64_t remainingTicks);
  // Whether a card in that lock state shows its padlock: every state that keeps the player out does.
  static bool ShowsLock(LevelLockState state);

  void OnClickRightButton();
  void OnClickLeftButton();
  void OnClickLevelButton();
  void OnClickBackToStartBtn();
  void OnClickLevelListIcon();
  void OnClickCloseButton();
  void OnDragLevel(engine::Vector2 delta);
  void OnPressLevel(bool pressed);

  engine::GameObject* Control(const std::string& name) const;
  engine::GameObject* MoveRoot() const { return m_moveRoot.Get(); }
  engine::GameObject* FixedRoot() const { return m_fixedRoot.Get(); }

 private:
  void PageRight();
  void PageLeft();
  void SetSpriteEnabled(const char* name, bool enable);
  void SetColliderEnabled(const char* name, bool enable);
  void SetObjectActive(const char* name, bool enable);
  void RefreshLevelState(int level, bool fromCountDown);

  LoginViewModule* m_home = nullptr;
  engine::Handle<engine::GameObject> m_moveRoot, m_fixedRoot;
  std::vector<std::pair<std::string, engine::Handle<engine::GameObject>>> m_controls;
};
