#pragma once
// SnowMode: the ball's snowman form in the snow worlds. Every ball owns one, whatever its skin; the snowman
// template is loaded only in worlds whose theme number is 52 or 53. While the ball is a snowman the next
// fatal hit turns it back into its skin (HitBall) and the snowman prop's 0.7 s window absorbs that hit and
// any other in the window. Exactly one of the two models shows at a time.
//
// The snowman hangs under the skin's model parent, which goes with the skin when the ball is rebuilt, so
// the instance is held by a weak handle: a skin destroyed first leaves nothing dangling here.

#include "engine/render/animation.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "track/ball_state.h"
#include "track/ball_tile_hooks.h"

class Ball;
class BallBase;
class PropSnowManShield;

class SnowMode {
 public:
  static constexpr const char* SNOW_MAN_PATH = "Prefab/Balls/SnowMan";
  static constexpr float ShieldWindow = 0.7f;
  enum class ChangeMode : int { DefultMode = 0, SnowManMode = 1 };

  // Binds the ball's new skin and, in the snow worlds, loads the snowman; starts in the ball's form.
  // Nothing while no run's ball exists.
  void init(BallBase* skin);
  // Back to the ball's form; releases the snowman.
  void Destory();
  // The snowman instance for SnowManMode, under the skin's model parent and hidden; null otherwise or
  // without the template.
  engine::GameObject* LoadResource(ChangeMode mode);
  // The snowman pickup: the ball becomes the snowman with a fresh prop. Nothing without a snowman.
  void GetSnowMode();
  // A fatal hit on the snowman: back to the ball, the phone vibrates.
  void HitBall();
  void ChangeSnowMode(bool isSnowMode);
  void PlayChangeAnimation(ChangeMode mode);
  // The snowman's jump clips (Normal, SuperJump).
  void jump(BallJumpState jumpState);
  // Every frame: back to the rolling loop while Rolling; hides the snowman at the world's end.
  void Update(BallState state);

  bool IsSnowMan() const { return m_ChangeMode == ChangeMode::SnowManMode; }
  // The snowman form of that ball (null without a ball or a form), and whether it is on now.
  static SnowMode* Of(Ball* ball);
  static bool IsBallSnowMan(Ball* ball) {
    const SnowMode* form = Of(ball);
    return form && form->IsSnowMan();
  }

  BallBase* m_ballBase = nullptr;
  engine::Handle<engine::GameObject> m_ChangeModeObj;
  engine::Handle<engine::GameObject> m_ChildBall;
  ChangeMode m_ChangeMode = ChangeMode::DefultMode;
  PropSnowManShield* m_PropPassiveShield = nullptr;
  engine::Handle<engine::Animation> m_SnowManAnim;
  int m_AnimationNumber = 0;
  bool mIsEnd = false;
};
