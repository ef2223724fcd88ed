#pragma once
// The busy spinner ("ProcessingViewModule"), shown while a screen waits for a reply. Its tree is the
// scene's m_processView, with a rotation tween on "rotate". It closes itself 20 seconds after its last
// opening unless its user closes it first; closing stops the wait (routine slot WAIT_FOR_PROCESS_LOADING).

#include <string>

#include "app/framework/module.h"
#include "engine/routines/routine.h"
#include "engine/scene/handle.h"

namespace engine {
class TweenRotation;
}

class ProcessingViewModule : public ViewModule {
 public:
  static constexpr float kTimeoutSeconds = 20.0f;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  engine::Routine CloseProcessView();

 private:
  engine::Handle<engine::TweenRotation> m_tweenRotation;
};
