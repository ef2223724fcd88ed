#pragma once
// Ball: the rolling ball of a run. Only its shield is here so far: the quad that shows an armed shield and
// the sound that plays when the shield fires. ConnectShield hands one ball's shield to the player records'
// shield (PropsShield); the run connects its pooled ball when it makes it.

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class Ball : public engine::Component {
 public:
  // Activates the shield quad and moves it into view.
  void ShowShield();
  // Deactivates the shield quad and moves it out of view.
  void HideShield();

  // The shield quad (a child of the ball) and the source played when the shield fires; either may be absent.
  engine::GameObject* Shield = nullptr;
  engine::AudioSource* ShieldSound = nullptr;

  // The records' shield then shows, hides and sounds on this ball; null disconnects. A connected ball
  // disconnects itself when it is destroyed.
  static void ConnectShield(Ball* ball);
  void OnDestroy() override;

 private:
  static inline Ball* s_connected = nullptr;
};
