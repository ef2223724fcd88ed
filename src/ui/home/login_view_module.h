#pragma once
// LoginViewModule ("LoginViewModule"): the home screen, the first screen of the menu and the one every run
// returns to. Its carousel shows the logo page at key 0 and the k-th shown world at key k (x = 1000 k in
// the move parent "Move", which stands at -1000 k to show key k). Three world cards are recycled over the
// worlds: only the world in view and its neighbours have a card and a picture. It slides or jumps between
// keys on CC_REFRESH_LOGINKEY (a MoveInfo), recolours the menu backdrop for the world in view, plays the
// world's menu music, opens the tab windows over the logo page, and hands level entry to its SelectView.
//
// Its tree is the view pool's fixed home panel (m_login: "Move", "loginBackGround", "Worlds", "MoreGames"
// and the optional activity widgets); the logo page (m_logoForMove) and the level-select view's moving part
// (m_selectLevelForMove) go under "Move", the tab bar (m_tab) and the level-select view's fixed part
// (m_selectLevelForDontMove) under the panel.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/plain_modules.h"
#include "app/framework/views_name.h"
#include "app/widgets/dialog_yes_view_module.h"
#include "bridges/ad_utils.h"
#include "data/content_check.h"
#include "engine/math/types.h"
#include "engine/routines/routine.h"
#include "engine/scene/handle.h"
#include "ui/home/select_view.h"
#include "ui/home/world_node_script.h"

class LogoView;

namespace engine {
class TweenPosition;
}

// One move of the carousel, the payload of CC_REFRESH_LOGINKEY.
struct MoveInfo {
  MoveInfo(int key, bool isSmooth = true, float duration = 0.3f, bool isEsc = false)
      : m_key(key), m_isSmooth(isSmooth), m_duration(duration), m_isEsc(isEsc) {}
  int m_key;
  bool m_isSmooth;
  float m_duration;  // seconds
  bool m_isEsc;
};

class LoginViewModule : public PlainViewModule, public AdVideoReceiver {
 public:
  enum class SelectType : int { DefaultIn = 1, ListIn = 2, LevelSetIn = 3 };

  struct MoveNode {
    engine::Handle<engine::GameObject> m_obj;
    engine::Vector3 m_position{0, 0, 0};
  };

  static constexpr float kKeySpacing = 1000.0f;
  static constexpr int m_defaultThemeLevel = 13;
  static constexpr int kNewPlayerLevel = data::kNewPlayerWorld;
  static constexpr const char* kCardTemplate = "Prefab/UI/worldNode2";

  // True from the first opening on; the one-button dialog reads it.
  static inline bool& mIsOpenLoginView = DialogYesViewModule::s_homeScreenOpen;
  static inline bool mNewUserShowFirstLevel = false;

  int m_currentKey = 0;
  std::map<int, MoveNode> m_moveNodes;
  std::map<int, SelectView::WorldNode*> m_worldNodes;
  std::vector<engine::Handle<WorldNodeScript>> m_worldNodeScripts;
  std::vector<int> m_CanShowLevelNumbers;
  SelectType m_selectType = SelectType::DefaultIn;
  int m_selectKey = 0;
  int m_NextToLevel = -1;
  std::map<int, WorldNodeScript::WindowState> m_windowStates;
  std::unique_ptr<SelectView> m_selectView;
  std::unique_ptr<LogoView> m_logoView;

  LoginViewModule();
  ~LoginViewModule() override;

  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange();

  int GetLevelNumberByKey(int key) const;
  int getIndexByLevelNumber(int level) const;
  int GetCurrentLevelNumber() const { return GetLevelNumberByKey(m_currentKey); }
  SelectType GetSelectType() const { return m_selectType; }
  int GetSelectKey() const { return m_selectKey; }
  // The number of world keys (the last key).
  int LastKey() const { return static_cast<int>(m_CanShowLevelNumbers.size()); }
  WorldNodeScript* CardAtKey(int key) const;

  void MoveToRight(float duration);
  void MoveToLeft(float duration);
  void MoveTo(int key, bool isSmooth, float duration, bool isEsc);
  void MoveTo(const MoveInfo& info) { MoveTo(info.m_key, info.m_isSmooth, info.m_duration, info.m_isEsc); }

  void LoadLevelNumbers(const std::vector<int>& levels);
  void changeWorldNodeScript(int key);
  void RefreshWorldsData();
  void DestroyWorldScripts();
  void SetEnableAllCollider(bool enable);
  void SetLoadWorld(int key) { m_currentKey = key; }
  void LoadWorldTexture(WorldNodeScript* card);
  void UnLoadWorldTexture(WorldNodeScript* card);
  void MusicPlay(int level);

  void Ads_Call_Success(int scene) override;

  engine::GameObject* Root() const { return m_root.Get(); }
  engine::GameObject* MoveParent() const { return m_move.Get(); }
  engine::GameObject* Worlds() const { return m_worldsGrid.Get(); }
  bool Moving() const;

 private:
  void Rebuild();
  void MoveStart(int current, int key, bool isSmooth, bool isEsc);
  void MoveFinished(int current, int key);
  void AdjustListModeButtons();
  void SetNotesWindowState();
  void RefreshWorldNodesToNotes();
  void SwitchOpenTabWindow(int tab);
  void OnOpenTabWindow(int tab);
  void OnOpenTabViewModule(const std::string& name);
  void OnCloseAllTabWindows();
  void RefreshActivityPage();
  void HideActivityPage();
  void Recolour(int current, int key);
  // The backdrop sprite takes the overlay colour and alpha of the world's starting colour theme.
  void SetBackgroundOverlay(int level);
  engine::Routine WaitEnableColliders();
  bool Present(int level) const;
  engine::GameObject* ActivityWidget(const char* name) const;

  engine::Handle<engine::GameObject> m_root, m_move, m_background, m_worldsGrid, m_moreGames;
  // The optional activity widgets, found once.
  std::vector<std::pair<std::string, engine::Handle<engine::GameObject>>> m_activity;
  bool m_subscribed = false;
  int m_moveSerial = 0;  // a newer move makes an older tween's finish stale
};
