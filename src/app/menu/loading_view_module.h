#pragma once
// The loading screen ("LoadingViewModule"), the scene's m_loadingView of the view pool: a text label
// "mMessage" and a filled texture "LoadingBarFilled". Each CC_LOADING_AMMOUNT it hears fills its bar by
// the frame time over two seconds, so the bar is full two seconds of loading frames after it starts and
// then stays full; the event's value itself is not used.

#include <string>

#include "app/framework/module.h"
#include "engine/math/types.h"
#include "engine/scene/handle.h"

namespace engine {
class UILabel;
class UIBasicSprite;
}  // namespace engine

class LoadingViewModule : public ViewModule {
 public:
  engine::Handle<engine::GameObject> m_gameobject;
  engine::Handle<engine::UILabel> mMessage;
  engine::Handle<engine::UIBasicSprite> mLoadingBar;
  engine::Vector3 mProcessPos{-720, 150, 0};
  float timer = 0.0f;
  float duration = 2.0f;  // seconds for the bar to fill

  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override {}
  void OnClose() override {}
};
