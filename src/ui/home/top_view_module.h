#pragma once
// TopViewModule ("TopViewModule"): the full-screen overlay over the switch between the menu and a run.
// Its tree is the view pool's fixed overlay panel (m_topView: "Label_process", the percent label;
// "Loading", the indicator shown while a level loads; "BarsLoading", whose "BarFill" shows the fill), never
// destroyed; the root's
// alpha tween is the fade cover of leaving a run.
//
// A level start opens it and calls setTopViewModuleStatue(true, level, completion): the bar gains 0.1
// every 0.1 s of game time until it passes 0.9, then waits until the level is ready (a built-in level at
// once, a downloaded one when its music has loaded) and calls the completion once. The label shows the
// fill plus a jitter of 0 to 8, capped at 99 %.

#include <functional>

#include "app/framework/plain_modules.h"
#include "app/framework/views_name.h"
#include "engine/routines/routine.h"
#include "engine/scene/handle.h"

namespace engine {
class TweenAlpha;
class UISprite;
}

class TopViewModule : public PlainViewModule {
 public:
  using SuccessCallback = std::function<void()>;

  float mFillAmount = 0.0f;
  int mComeInLevel = -1;
  static inline SuccessCallback OnSuccessResult;

  TopViewModule() : PlainViewModule(ViewsName::TopViewModule) {}

  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  // Closed, the overlay waits off screen: its loading indicator stops (an opening sets it again).
  void OnClose() override;

  void setTopViewModuleStatue(bool IsLoad, int level, SuccessCallback callback);
  void ToAlpha(std::function<void()> callback, float duration, float from, float to);
  void ToUnAlpha(std::function<void()> callback, float duration, float from, float to) { ToAlpha(std::move(callback), duration, from, to); }
  bool LoadLevelComplete() const;
  void refreshLoadLevel();
  engine::Routine RefreshLoadingState();

  // The percent label's text.
  std::string PercentText() const;

 private:
  engine::Handle<engine::GameObject> m_root, m_label, m_loading;
  engine::Handle<engine::UISprite> m_bar;
};
