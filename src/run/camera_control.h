#pragma once
// CameraControl: the run camera. It follows the ball sideways through an elastic smoother toward a point
// a quarter of the way to the track centre, stays a fixed distance behind it, blends from the start pose
// to the running pose in the first second of play, glides to a stop when the ball can no longer be
// followed (it fell, died or ran out at the world's end), shakes along z on request and widens its view
// while the clone ball is out. It also switches the camera's full-screen looks (film grain, green and
// colour monitor, retro) and the fog.
//
// The rig is three transforms: the group (the follow position) is the camera's grandparent, the shaker
// (the shake offset in its local z) the camera's parent, and the camera's own local pose is the reset or
// a special pose. The tiles and the tile animations request shakes and views through the inline calls
// below; everything else is in camera_control.cpp.

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/math/types.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "util/math/buffer.h"
#include "util/math/elastic.h"

namespace engine {
class Camera;
}
class CameraPostEffectManager;

class CameraControl {
 public:
  enum class CameraState : int {
    Normal = 0,
    OpenDoubleBall = 1,
    CloseDoubleBall = 2,
  };

  static constexpr float TrackCentre = 2.5f;
  static constexpr float BackgroundScale = 41.5f;
  static constexpr float NormalFieldOfView = 60.0f;
  static constexpr float DoubleBallFieldOfView = 75.0f;
  static constexpr float FieldOfViewSpeed = 20.0f;  // degrees per second
  static constexpr float StartBlendSeconds = 1.0f;
  static constexpr float GlideSeconds = 2.0f;

  // ---- The rig ----
  // The rig's root, which follows the ball; the turrets aim their lasers at it. Empty without a run camera.
  static inline engine::Handle<engine::Transform> mainCamGroup;
  static inline engine::Handle<engine::Transform> mainCamShaker;
  // The camera's own transform; null while no run camera exists. The course events place it on the
  // second floor.
  static inline engine::Transform* MainCamera = nullptr;
  static inline engine::Handle<engine::Camera> m_camera;
  // The run's background, whose uniform scale the camera resets and changes with the view.
  static inline engine::Handle<engine::Transform> background;
  static inline CameraPostEffectManager* postEffectManager = nullptr;

  // ---- Follow ----
  static inline Elastic::Single camPosX{6.5f, 0.0f, 0.0f, 0.001f};
  static inline float camPosZStart = 4.0f;
  static inline float camPosTimer = 0.0f;
  static inline bool isPaused = true;
  static inline bool isSlowing = false;
  static inline bool isStopped = true;
  static inline float slowTimer = 0.0f;
  static inline float camSpeed = 0.0f;
  static inline MathUtils::Buffer camSpeedBuffer{10};
  static inline std::optional<float> lastCamPosY;
  static inline float lastCamPosX = TrackCentre;
  static inline bool isCentering = false;
  static inline bool isInitialized = false;

  // ---- Shake ----
  static inline bool isShaking = false;
  static inline float shakeAmmount = 0.0f;
  static inline float shakePercent = 0.0f;
  static inline float shakePercentStarting = 0.0f;
  static inline float shakeTimer = 0.0f;
  static inline float shakeTimerStarting = 0.0f;

  // ---- Field of view ----
  static inline CameraState mCameraState = CameraState::Normal;
  static inline float mChangeFieldOfViewValues = NormalFieldOfView;

  // ---- Poses ----
  static inline engine::Quaternion normalQuaternion = engine::Euler(310.0f, 0.0f, 0.0f);
  static inline engine::Quaternion cinematicQuaternion = engine::Euler(300.0f, 0.0f, 0.0f);
  static inline engine::Vector3 cinematicPosition{0.0f, -1.5f, 0.5f};
  // The camera's local position for the current floor: z -6 on the second floor, 0 on the ground.
  static inline engine::Vector3 SecondFloorPos{0.0f, 0.0f, 0.0f};

  // The shake requests seen, oldest first (the last few), for the tile rules' and animations' tests.
  struct Shake {
    float force = 0.0f;
    bool postEffect = false;
  };
  static constexpr std::size_t MaxRecordedShakes = 16;
  static inline std::vector<Shake> Shakes;

  // A shake of that strength (0..1; also its length in seconds). It takes over only when it is stronger
  // than the share of the running shake still to run.
  static void ShakeCamera(float shakeForcePercent, bool posteffect_shake) {
    if (Shakes.size() >= MaxRecordedShakes) Shakes.erase(Shakes.begin());
    Shakes.push_back({shakeForcePercent, posteffect_shake});
    if (!(shakeForcePercent > shakePercent)) return;
    isShaking = true;
    shakePercent = shakePercentStarting = shakeTimer = shakeTimerStarting = shakeForcePercent;
    if (posteffect_shake) PostEffectShake();
  }
  // The clone ball's views: OpenDoubleBall widens the view to 75 degrees, CloseDoubleBall narrows it to 60.
  static void SwitchCameraState(CameraState state) {
    mCameraState = state;
    if (state == CameraState::OpenDoubleBall) mChangeFieldOfViewValues = DoubleBallFieldOfView;
    if (state == CameraState::CloseDoubleBall) mChangeFieldOfViewValues = NormalFieldOfView;
  }

  // Finds the rig from the scene's main camera and resets it; the start height is 5 for a portal start.
  static void Initialize(bool portalStart);
  static void StartCamera() {
    isPaused = false;
    isStopped = false;
  }
  static void StartCentering() { isCentering = true; }
  static void Clear() {
    isInitialized = false;
    isCentering = false;
  }
  static void ResetCameraValue();
  // Once a frame after the ball has moved; ballX and ballY are the ball's position, trackable whether the
  // camera may follow it.
  static void UpdateCamera(bool trackable, float ballX, float ballY);
  static bool isNotPaused() { return !isPaused; }
  static bool isNotSlowing() { return !isSlowing; }
  static bool isNotStopped() { return !isStopped; }

  // ---- Looks ----
  static void TurnOnFilmGrainPostEffects();
  static void TurnOnGreenMonitorPostEffects();
  static void TurnOnColorMonitorPostEffects();
  static void TurnOnRetroPostEffects();
  // Every look off and the fog back on. A failure is logged with how far the switch got; it never stops
  // the run.
  static void TurnOffPostEffects();
  static void TurnOnFog();
  static void TurnOffFog();

 private:
  static void PostEffectShake();
  static void UpdateShake(float smoothedDeltaTime);
  static void UpdateFieldOfView(float deltaTime);
  static CameraPostEffectManager* FindPostEffectManager();
};
