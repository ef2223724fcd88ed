#pragma once
// RoleFragCollectMono: the role gallery's fragment bar, on the root of the gallery's tree. It shows the role
// fragments owned against the price of the role in view: a filled bar and "{owned}/{price}".
//
// When the count grew since the data module's snapshot it first plays the gain ("+N" flying in with a
// fragment sprite); the end of the gain label's fade starts the count-up, which runs the bar and the count
// from the old to the new value in 2 s (the label cut toward zero meanwhile). A count that fell (a role
// bought) shows at once. A gain during a count-up starts again from the previous target.
//
// It starts once per opening (the tree is rebuilt each time) and takes the snapshot over as it starts.
// Template properties: "spriteBar" (filled sprite; its parent is the bar's frame), "labelNum",
// "labelEffect", "tpSprite", "tsSprite" (the fragment sprite's position and scale tweens), "tpLabel",
// "taLabel" (the gain label's position and alpha tweens).

#include "ball/ball_manager.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class PropertyIO;
class UIBasicSprite;
class UILabel;
class TweenAlpha;
class TweenPosition;
class TweenScale;
}  // namespace engine

class RoleFragCollectDataModule;

class RoleFragCollectMono : public engine::Component {
 public:
  enum class EAnimState : int { CHANGE_BEFORE = 0, CHANGE = 1, NORMAL = 2 };

  static constexpr float kAniTime = 2.0f;

  engine::Handle<engine::UIBasicSprite> mSpriteBar;
  engine::Handle<engine::UILabel> mLabelNum;
  engine::Handle<engine::UILabel> mLabelEffect;
  engine::Handle<engine::TweenPosition> mTPSprite;
  engine::Handle<engine::TweenScale> mTSSprite;
  engine::Handle<engine::TweenPosition> mTPLabel;
  engine::Handle<engine::TweenAlpha> mTALabel;

  RoleFragCollectDataModule* mData = nullptr;
  int mCurrentNum = 0;
  int mFinalNum = 0;
  int mNumInLabel = 0;
  float mCurrentProgress = 0.0f;
  float mFinalProgress = 0.0f;
  float mCurrentTime = 0.0f;
  float mAniTime = kAniTime;
  EAnimState mAnimState = EAnimState::NORMAL;

  // Plays the gain, or shows a loss at once; nothing when the counts agree.
  void PlayAni();
  // The gallery changed the fragments owned (a claim, a video, an unlock).
  void RefreshProgress();
  // The gallery centred another role: its price, and the bar's frame hidden for the default ball.
  void RefreshProgressNum();

  // The bar's fill for a count against a price, at most 1 (full also for a role that costs nothing).
  static float Fill(int count, int price);

  void Start() override;
  void Update() override;
  void Properties(engine::PropertyIO& io);

 private:
  // The role in view and its price.
  BallManager::BallType ShownRole() const;
  int ShownPrice() const;
  void ShowCount(int count, int price, float fill);
  bool m_started = false;
};
