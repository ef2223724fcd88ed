#pragma once
// ResultLevelViewModule ("ResultLevelViewModule"): the short way from a result screen into the next level.
// A result screen opens it and then sends CC_ON_RESULT_REWARD: the next world's picture (with its
// "WorldTitle" + number title) slides in from the right in 0.5 s and is revealed by a wipe; 0.8 s later
// the enter-level loading overlay runs, and when the level's content is ready the run restarts on the next
// level, this screen closes and the overlay closes one frame later. The shared result background goes
// with the last result screen to close.
//
// The picture is the world's built-in show picture, else its downloaded one, else the default world
// picture.

#include <memory>
#include <string>

#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"
#include "engine/math/types.h"
#include "engine/routines/routine.h"

class DisplayGrid;
class ResultDataModule;

namespace engine {
class TweenPosition;
class TweenScale;
class UIImage;
}  // namespace engine

class ResultLevelViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/ResultLevelUI";
  static constexpr float kSlide = 1000.0f;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kWaitAfterWipe = 0.8f;
  static constexpr float kScaleSeconds = 0.5f;

  const engine::Vector3 mWorldSizeMax{1, 1, 1};
  const engine::Vector3 mWorldSizeEnlarge{2, 2, 2};

  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  // CC_ON_RESULT_REWARD while open: the slide-in, then the wipe.
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  void PlayDisplayGrid();
  void OnDisplayGridFinished();
  // The picture of a world: built-in, else downloaded, else the default world picture.
  static std::shared_ptr<engine::UIImage> WorldPicture(int level);

  static engine::Routine UnAlpha(ResultLevelViewModule* view);
  static engine::Routine CloseView(ResultLevelViewModule* view);

  const ScreenWidgets& Widgets() const { return m_w; }
  engine::TweenPosition* mTPMove = nullptr;
  DisplayGrid* mDisplayGrid = nullptr;
  engine::TweenScale* mTweenScale = nullptr;
  ResultDataModule* mData = nullptr;

 private:
  void OnLevelReady();
  ScreenWidgets m_w;
};
