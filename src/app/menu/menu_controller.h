#pragma once
// The menu side's driver while the game is in "MenuState", on its own object "MenuController". Its phase
// (GameType) changes through CC_REFRESH_GAMETYPE, which MenuState forwards:
//   Loading        the loading screen is up and the loading controller runs each frame;
//   Ready          the home screen is up; each frame the menu camera climbs, the world colours blend and
//                  the back key goes to the topmost dismissible screen;
//   Transitioning  a level is being entered; nothing runs per frame.
// It also offers the colour and scenery transition the home carousel starts and ends between worlds: the
// home screen asks it through HomeBackdrop, whose side (BackdropSide) forwards to the live controller.

#include <functional>
#include <memory>

#include "app/core/event_observer.h"
#include "app/framework/game_type.h"
#include "engine/scene/component.h"

class HomeBackdrop;
class LoadingController;

class MenuController : public engine::Component, public EventObserver {
 public:
  using GameTypeEvent = std::function<void()>;

  // Where the menu camera sits once the menu is ready.
  static constexpr engine::Vector3 kReadyCameraPosition{2.5f, -1.0f, -4.0f};
  // Speed of a world transition: the blend advances by the smoothed frame time times this.
  static constexpr float kLerpSpeed = 3.0f;
  // The world index a level number 0 stands for: the last of the 53 worlds.
  static constexpr int kLastWorldIndex = 52;

  GameType m_gameType = GameType::Loading;
  bool m_isOpListen = true;
  GameTypeEvent m_gameTypeEvent;
  bool mIsLoginFromNotification = false;
  float m_time = 0.0f;
  // Declared for the menu music; nothing reads them.
  float musicVolumeOfNormal = 0.5f, musicFadeInTime = 3.0f, musicCrossFadeTime = 1.0f;

  MenuController();
  ~MenuController() override;

  // Creates the object "MenuController" with the component.
  static MenuController* Builder();
  // The controller made last and not yet destroyed; null while there is none.
  static MenuController* Live() { return s_live; }
  // The home screen's backdrop cross-fade, on the live controller; nothing while there is none.
  static const HomeBackdrop& BackdropSide();
  void DestroyLocal();

  LoadingController& M_loadingcontroller();
  void SwitchGameType(GameType type);
  void HandleEvent(const EventObject& eventObject) override;

  // A world transition from one level's world to another's, starting at blend `time` (0 to 1).
  void StartLerp(int fromLevel, int toLevel, float time);
  void EndLerp(int fromLevel, int toLevel);

  // The menu frame step of the Ready phase; public for tests.
  void UpdateReady();
  // The back key's routing; public for tests.
  void RouteBackKey();

  // The world index of a level number: 0 is the last world, n is n - 1, never below 0.
  static int WorldIndexOfLevel(int level);

  void Start() override;
  void Update() override;

 private:
  std::unique_ptr<LoadingController> m_loadingcontroller;
  static inline MenuController* s_live = nullptr;
};
