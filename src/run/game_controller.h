#pragma once
// The per-run controller component on its own object "GameController", built by "GameState". On
// CC_GAME_ESC it leaves the run for the menu: the screens close behind the transition overlay, which fades
// in over 0.4 s; then the run's world is taken back and the menu set comes back, and the overlay closes at
// the end of that frame.

#include <functional>

#include "app/core/event_observer.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

class GameController : public engine::Component, public EventObserver {
 public:
  static GameController* Builder();
  void DestroyLocal();
  void HandleEvent(const EventObject& eventObject) override;
  void ExitGame();
  engine::Routine Wait();
};
