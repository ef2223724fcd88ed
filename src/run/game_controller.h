#pragma once
// The per-run controller component on its own object "GameController", built by "GameState". On
// CC_GAME_ESC it leaves the run for the menu.

#include "app/core/event_observer.h"
#include "engine/scene/component.h"

class GameController : public engine::Component, public EventObserver {
 public:
  static GameController* Builder();
  void DestroyLocal();
  void HandleEvent(const EventObject& eventObject) override;
};
