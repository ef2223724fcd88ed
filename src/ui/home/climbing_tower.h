#pragma once
// The climbing tower's screens: the tower page ("ClimbingTowerViewModule") with its six floors, progress
// masks, gift boxes, pointing hand, health line and refill clock; the component that animates the page
// (ClimbingTowerMono); and the leave dialog of a tower run ("ClimbTowerViewModule"). All tower state is
// ClimbingTowerDataModule's.

#include <array>
#include <functional>
#include <string>

#include "app/core/date_time_tool.h"
#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/views_name.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "ui/shared/climbing_tower_data_module.h"

namespace engine {
class GameObject;
class UILabel;
class UITexture;
class UISprite;
class TweenPosition;
class TweenScale;
}  // namespace engine

// The page's animations, once per frame: a floor's mask filling, the reset emptying the masks, the due
// gift box's shake and the refill clock; and the pointing hand's tap loop and its moves between floors.
class ClimbingTowerMono : public engine::Component {
 public:
  static constexpr float singleAddTime = 2.0f;  // seconds of a mask fill and of a reset
  static constexpr float kShakeSeconds = 0.7853982f;
  static constexpr float kShakeCycle = 2.0f;

  // The hand's tap, the tap point's pulse and the hand parent's move between floors (the template's).
  engine::Handle<engine::TweenPosition> handTP;
  engine::Handle<engine::TweenScale> pointVirtualTS;
  engine::Handle<engine::TweenPosition> parentTP;
  engine::Handle<engine::GameObject> point;
  bool playStartHandAni = false;
  bool playHandAni = false;

  bool playSingleAddAni = false;
  engine::Handle<engine::UITexture> singleAddMask;
  float singleFrom = 0.0f, singleTo = 0.0f;
  engine::Handle<engine::GameObject> percent50;
  std::function<void()> playReward;

  bool playResetAni = false;
  std::array<engine::Handle<engine::UITexture>, ClimbingTowerDataModule::kFloors> maskList;
  int currentLevel = 1;
  float singleResetFrom = 0.0f;

  bool playShakeAni = false;
  engine::Handle<engine::GameObject> giftBox;
  float shakeTime = 0.0f;

  bool playTime = false;
  engine::Handle<engine::UILabel> labelTime;
  DateTime endTime;

  float currentTime = 0.0f;

  // The floor data and the hand's parent; set by the page before the component starts.
  ClimbingTowerDataModule* mData = nullptr;
  engine::Handle<engine::GameObject> handParent;

  void Start() override;
  void Update() override;

  // The hand taps the current floor (isMove false), or moves to it from the floor below (true).
  void PlayHandAni(bool isMove);
  void StopHandAni();
  void PlayMaskAni(engine::UITexture* mask, float from, float to, std::function<void()> callback, engine::GameObject* marker);
  void PlayResetAni(int fromFloor, float fromHeight);
  void PlayShakeAni(engine::GameObject* box);
  void StopShake();
  // Starts the refill clock on the label, up to the stored health refill time (an hour from now without one).
  void PlayTime(engine::UILabel* label);
  void StopTime() { playTime = false; }
  // Stops every animation.
  void Stop();

  // "{0}:{1}:{2}", each at least two digits, of what remains; 00:00:00 once it has passed.
  static std::string ClockText(int64_t remainingSeconds);
  // A mask's region (0, 0, 1, h): the bottom fraction h of the floor's picture shows.
  static void SetMask(engine::UITexture* mask, float height);
  static float MaskHeight(const engine::UITexture* mask);

 private:
  bool m_started = false;
};

class ClimbingTowerViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/ClimbingTowerUI";
  static constexpr const char* kDefaultPicture = "Base/Texture/default_world";
  static constexpr std::array<const char*, 6> kGiftPictures = {"Icon/green_box_close", "Icon/green_box_open",
                                                               "Icon/blue_box_close",  "Icon/blue_box_open",
                                                               "Icon/red_box_close",   "Icon/red_box_open"};
  static constexpr int kRefillKeys = 2;
  static constexpr int kFullHealth = 5;

  ClimbingTowerDataModule* mData = nullptr;
  ClimbingTowerMono* mMono = nullptr;
  bool isCloseAniPlayed = false;
  bool isFilled = false;

  std::string GetName() const override { return ViewsName::ClimbingTowerViewModule; }
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  // The close action (the close button, the back key in a run, the menu controller).
  void OnClickClose(engine::GameObject* clicked);
  // Plays the current floor's due reward through the gift box screen.
  void PlayReward();
  void OnClickFill();
  void OnClickLevel(int floor);
  const ScreenWidgets& Widgets() const { return m_w; }

  // A floor's mask height for a best: 1 at 100, 0.5 from 50, else 0.
  static float HeightForBest(int best) { return best >= 100 ? 1.0f : best >= 50 ? 0.5f : 0.0f; }
  // The gift-box picture of a floor while the current floor is `current`.
  static const char* GiftPicture(int floor, int current);

 private:
  void OnReset();
  void SetGiftBox();
  void SetBottom();
  static std::string Floor(const char* prefix, int floor) { return prefix + std::to_string(floor); }
  engine::UITexture* Mask(int floor) const;

  ScreenWidgets m_w;
};

// The leave dialog of a tower run, opened on CC_OPEN_RETAIN_VIEW by the revive screens and the back key.
class ClimbTowerRetainViewModule : public ViewModule {
 public:
  enum class eOpenType : int { ClimbTower = 0 };
  static constexpr const char* kTemplate = "Prefab/UI/ClimbTowerRetainUI";

  eOpenType mOpenType = eOpenType::ClimbTower;

  std::string GetName() const override { return ViewsName::ClimbTowerRetainViewModule; }
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  // Leaves the tower run for the result (and the tower page when no health is left).
  void OnClickLeave();
  const ScreenWidgets& Widgets() const { return m_w; }

 private:
  ScreenWidgets m_w;
};
