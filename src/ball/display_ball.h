#pragma once
// The menu previews of the skins: the role gallery shows the skin the player is looking at as a live model,
// the skin's own template driven by one DisplayBall subclass per skin. A preview binds the template's parts
// when it is built, shows the model variant of the device quality (frame 0 the flat quad, 1 the low-poly,
// 2 the high-poly model) and plays the skin's show animation; the base spins the model about its x axis and
// bobs it (0.1 units, one bob every 3 seconds).
//
// DisplayBallMono is the gallery's component (on its "camera" child) that holds the current preview, swaps
// it when the gallery centres another skin and drives it once per frame.

#include <memory>
#include <string>

#include "app/device/device_quality_checker.h"
#include "ball/ball_manager.h"
#include "engine/render/animation.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "util/scene/frame_anim.h"

class AnimationCurveForBall;

class DisplayBall {
 public:
  explicit DisplayBall(DeviceQualityChecker::Quality quality);
  virtual ~DisplayBall() = default;
  DisplayBall(const DisplayBall&) = delete;
  DisplayBall& operator=(const DisplayBall&) = delete;

  // Spins the model (rotation speed x 50 degrees per second about its x axis), then Floating.
  virtual void OnUpdate();
  // The bob of the whole model.
  virtual void Floating();
  // Destroys the model.
  virtual void DestroyBallObj();
  // Shows the quality's frame of the model variants.
  virtual void OnStart();

  // The model of the quality (looked up once) and its parent.
  engine::GameObject* Poly();
  engine::GameObject* PolyParent();

  engine::Handle<engine::GameObject> mBallGameObj;
  DeviceQualityChecker::Quality mQuality;
  engine::Handle<engine::Transform> mQuadGroup, mFragmentsGroup, mGeoGroup, mGeoQuad, mGeoLowPoly, mGeoHighPoly;
  float mRotateSpeed = 1.0f;
  std::unique_ptr<FrameAnim::Sequence> mBallGeo;
  float floatingRange = 0.1f;
  float floatingSpeed = 2.0943952f;  // radians per second
  float floatingTime = 0.0f;

 protected:
  // Binds the six common parts and builds mBallGeo (flat frame: the quad group, or the quad itself).
  void Bind(engine::GameObject* instance, bool flatIsQuad = false);
  // Local position and Euler angles of the model.
  void Place(engine::Vector3 position, std::optional<engine::Vector3> euler = std::nullopt);
  void SetPolyParentEuler(engine::Vector3 euler);
  const char* Name() const;

 private:
  engine::Handle<engine::GameObject> mPoly, mPolyParent;
  bool mPolyLookedUp = false;
};


class DisplayBallMono : public engine::Component {
 public:
  // The quality to build previews with: 2 on the highest tier, else 1 (the low-detail model).
  int BallGeoNumber();
  // Destroys the held preview and shows the skin of that type.
  void ChangeBall(BallManager::BallType type);

  void Start() override;
  void Update() override;

  engine::Handle<engine::Transform> mGroup;  // the parent of the preview model
  std::unique_ptr<DisplayBall> mDisplayBall;
  bool IsCenterOn = true;
  int mBallGeoNumber = 1;

  void Properties(engine::PropertyIO& io);
};

// The preview classes by skin, in BallType order (DisplayDefault .. DisplayNanguaBall); each binds its
// parts from the instance in its constructor.
std::unique_ptr<DisplayBall> MakeDisplayBall(BallManager::BallType type, engine::GameObject* instance,
                                             DeviceQualityChecker::Quality quality);
