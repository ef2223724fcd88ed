#pragma once
// Ball: the rolling ball of a run. Only its shield is here so far: the quad that shows an armed shield and
// the sound that plays when the shield fires. ConnectShield hands one ball's shield to the player records'
// shield (PropsShield); the run connects its pooled ball when it makes it.

#include "ball/ball_state.h"
#include "ball/ball_tile_hooks.h"
#include "ball/snow_mode.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "util/math/int_pair.h"

namespace engine {
class ParticleSystem;
}

class Ball : public engine::Component, public BallTileHooks {
 public:
  // Activates the shield quad and moves it into view.
  void ShowShield();
  // Deactivates the shield quad and moves it out of view.
  void HideShield();

  // The shield quad (a child of the ball) and the source played when the shield fires; either may be absent.
  engine::GameObject* Shield = nullptr;
  engine::AudioSource* ShieldSound = nullptr;

  // ---- What the track and the tile animations read of the ball ----
  using State = BallState;
  State state = State::Waiting;
  // Jumping, StartFlyBall, FlyBalling, EndFlyBall or SecondJumping.
  bool IsJumping() const { return IsJumpingState(state); }
  // The cell under the ball: x the column, y the row (both floored).
  static inline MathUtils::IntPair TilePosition;
  // The collapsing-force mode: while it is on, breakable models in the ball's column break as it arrives.
  static inline bool breakEnable = false;
  // The shock wave of a breaking model; may be absent.
  engine::ParticleSystem* ShockWave = nullptr;
  // Plays the shock wave.
  void ShowShockWave();

  // ---- What the skin fills and reads ----
  // The skin object's parent on the ball's template.
  engine::GameObject* DisplayGroup = nullptr;
  // The ball's snowman form in the snow worlds (the snowman pickup turns it on).
  SnowMode m_SnowMode;
  // The geometry slots, filled by the skin's Initialize from its object's descendants.
  engine::Handle<engine::GameObject> GeoQuad;
  engine::Handle<engine::GameObject> GeoLowPoly;
  engine::Handle<engine::GameObject> GeoHighPoly;
  engine::Handle<engine::GameObject> QuadGroup;
  engine::Handle<engine::GameObject> GeoGroup;
  engine::Handle<engine::GameObject> FragmentsGroup;

  // The records' shield then shows, hides and sounds on this ball; null disconnects. A connected ball
  // disconnects itself when it is destroyed.
  static void ConnectShield(Ball* ball);
  void OnDestroy() override;

 private:
  static inline Ball* s_connected = nullptr;
};
