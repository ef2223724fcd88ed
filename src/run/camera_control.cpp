/*
 * Moves the camera rig each frame and switches the view's looks. All state is static, so callers
 * share one rig; Initialize finds its transforms and clears the run state, and UpdateCamera does
 * nothing before that. An update advances the shake, follows the ball or glides to a stop, then
 * writes the shake offset and the field of view. Follow updates record the speed and x position
 * that the glide starts from.
 */
#include "run/camera_control.h"

#include <exception>
#include <string>

#include "app/core/debuger.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "run/camera_post_effect_manager.h"
#include "util/math/math_utils.h"
#include "util/scene/float_anim.h"

void CameraControl::Initialize(bool portalStart) {
  engine::Camera* camera = engine::Camera::Main();
  m_camera = camera;
  MainCamera = camera ? camera->GetTransform() : nullptr;
  engine::Transform* shaker = MainCamera ? MainCamera->Parent() : nullptr;
  engine::Transform* group = shaker ? shaker->Parent() : nullptr;
  mainCamShaker = shaker;
  mainCamGroup = group;
  postEffectManager = camera ? camera->GetComponent<CameraPostEffectManager>() : nullptr;
  // Only logged: initialization goes on, and UpdateCamera checks the group before moving it.
  if (!group) engine::LogError("CMCT: ERROR: mainCameraGroup NULL passed to Initialize()");

  camPosX.ForceSetTarget(TrackCentre);
  camPosZStart = portalStart ? 5.0f : 4.0f;
  camPosTimer = StartBlendSeconds;
  isPaused = true;
  isShaking = isSlowing = isCentering = false;
  isStopped = true;
  shakePercent = 0.0f;
  shakeAmmount = 0.0f;
  // Forgets the last run's height and speeds, or the jump to the new start would count as speed in
  // the glide.
  lastCamPosY.reset();
  camSpeedBuffer.Clear();
  if (camera) camera->depthTexture = false;
  mCameraState = CameraState::Normal;
  mChangeFieldOfViewValues = NormalFieldOfView;
  // The shaker starts each run at rest.
  if (shaker) shaker->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  ResetCameraValue();
  isInitialized = true;
}

void CameraControl::ResetCameraValue() {
  if (engine::Camera* camera = m_camera.Get()) {
    camera->fieldOfView = NormalFieldOfView;
    engine::Transform* t = camera->GetTransform();
    t->SetLocalRotation(normalQuaternion);
    t->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    t->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
  }
  SecondFloorPos = engine::Vector3(0.0f, 0.0f, 0.0f);
  if (engine::Transform* bg = background.Get()) bg->SetLocalScale(engine::Vector3(BackgroundScale));
}

void CameraControl::UpdateCamera(bool trackable, float ballX, float ballY) {
  if (!isInitialized) return;
  const float smoothDt = engine::Time::SmoothDeltaTime();
  const float dt = engine::Time::DeltaTime();
  if (isShaking) UpdateShake(smoothDt);
  engine::Transform* group = mainCamGroup.Get();

  if (trackable) {
    // A ball at x 4.5 gives the target 4.5 + (2.5 - 4.5) * 0.25 = 4.0.
    camPosX.SetTarget(ballX + (TrackCentre - ballX) * 0.25f);
    camPosX.Update(smoothDt);
    float back = 3.5f;
    float height = 4.0f;
    // While paused the camera still follows, in the pose the blend starts from, and the timer
    // stands still, so the blend begins at StartCamera. A portal start then goes from height 5 to
    // 4.
    if (isPaused) {
      back = 3.0f;
      height = camPosZStart;
    } else if (camPosTimer >= 0.0f) {
      camPosTimer -= dt;
      // Runs from 1 at the first touch to 0 a second later.
      const float w = FloatAnim::Smooth(camPosTimer / StartBlendSeconds, true, true);
      back = MathUtils::Lerp(3.5f, 3.0f, w);
      height = MathUtils::Lerp(4.0f, camPosZStart, w);
    }
    if (group) {
      group->SetPosition(engine::Vector3(camPosX.SmoothValue(), ballY - back, -height));
      const engine::Vector3 p = group->Position();
      // Movement per update, not per second, so the glide adds it without a time factor. The first
      // follow update has no earlier height and records nothing.
      if (lastCamPosY) camSpeedBuffer.Add(p.y - *lastCamPosY);
      lastCamPosY = p.y;
      lastCamPosX = p.x;
    } else {
      Debuger::Log("CMCT: DEBUG: mainCamGroup null!");
    }
  } else if (!isStopped) {
    // Taken when the glide begins: the average of the recorded movements becomes its speed, or 0
    // when there are none.
    if (!isSlowing) {
      camSpeed = camSpeedBuffer.IsEmpty() ? 0.0f : camSpeedBuffer.GetAverage();
      slowTimer = GlideSeconds;
      isSlowing = true;
    }
    slowTimer -= smoothDt;
    // Falls from about 1 to 0: with 1 of the 2 seconds left, an update moves half of camSpeed.
    // When centring, the same share draws x from its last followed value to TrackCentre.
    const float p = slowTimer / GlideSeconds;
    if (slowTimer <= 0.0f) {
      isStopped = true;
    } else if (group) {
      engine::Vector3 pos = group->Position();
      pos.y += camSpeed * p;
      pos.x = isCentering ? MathUtils::Lerp(TrackCentre, lastCamPosX, FloatAnim::Smooth(p, true, true)) : lastCamPosX;
      group->SetPosition(pos);
    }
  }

  if (isShaking) {
    if (engine::Transform* shaker = mainCamShaker.Get()) shaker->SetLocalPosition(engine::Vector3(0.0f, 0.0f, shakeAmmount));
  }
  UpdateFieldOfView(dt);
}

void CameraControl::UpdateShake(float smoothDt) {
  shakeTimer -= smoothDt;
  if (shakeTimer < 0.0f) {
    shakeTimer = 0.0f;
    isShaking = false;
  }
  // The share still to run, which ShakeCamera compares with new requests: a 0.8 second shake with
  // 0.2 left gives 0.25, so a request of 0.3 replaces it. At the end it is 0, and any positive
  // request gets through.
  shakePercent = shakeTimerStarting > 0.0f ? shakeTimer / shakeTimerStarting : 0.0f;
  shakeAmmount = FloatAnim::Wave11(shakePercent * 7.0f) * 0.5f * shakePercentStarting;
  if (!isShaking) {
    // The shaker returns to rest once the shake is over.
    shakeAmmount = 0.0f;
    if (engine::Transform* shaker = mainCamShaker.Get()) shaker->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  }
}

void CameraControl::UpdateFieldOfView(float dt) {
  engine::Camera* camera = m_camera.Get();
  if (!camera || mCameraState == CameraState::Normal) return;
  engine::Transform* bg = background.Get();
  const float scaleX = bg ? bg->LocalScale().x : 0.0f;
  if (mCameraState == CameraState::OpenDoubleBall) {
    if (camera->fieldOfView >= mChangeFieldOfViewValues) {
      camera->fieldOfView = mChangeFieldOfViewValues;
      mCameraState = CameraState::Normal;
      return;
    }
    camera->fieldOfView += FieldOfViewSpeed * dt;
    // Grows by 1 per call, whatever the frame time: from 41.5 it stops at 60.5, the first value
    // above 60.
    if (bg && scaleX <= 60.0f) bg->SetLocalScale(bg->LocalScale() + engine::Vector3(1.0f));
  } else {
    if (camera->fieldOfView <= mChangeFieldOfViewValues) {
      camera->fieldOfView = mChangeFieldOfViewValues;
      mCameraState = CameraState::Normal;
      return;
    }
    camera->fieldOfView -= FieldOfViewSpeed * dt;
    // Stepping down from 60.5 ends at 41.5, the first value below 42, which is BackgroundScale
    // again.
    if (bg && scaleX >= 42.0f) bg->SetLocalScale(bg->LocalScale() - engine::Vector3(1.0f));
  }
}

void CameraControl::PostEffectShake() {
  if (postEffectManager) postEffectManager->ActivateEffect();
}

// Keeps what it finds, so the main camera is searched only while the pointer is null. The result
// can still be null, and callers must check it.
CameraPostEffectManager* CameraControl::FindPostEffectManager() {
  if (!postEffectManager) {
    if (engine::Camera* camera = engine::Camera::Main()) postEffectManager = camera->GetComponent<CameraPostEffectManager>();
  }
  return postEffectManager;
}

void CameraControl::TurnOnFog() {
  if (!engine::RenderSettings::Fog()) engine::RenderSettings::SetFog(true);
}

void CameraControl::TurnOffFog() {
  if (engine::RenderSettings::Fog()) engine::RenderSettings::SetFog(false);
}

// The fog goes off even when no manager is found. The other looks are left as they are;
// TurnOffPostEffects clears them together.
void CameraControl::TurnOnFilmGrainPostEffects() {
  TurnOffFog();
  if (CameraPostEffectManager* m = FindPostEffectManager()) m->TurnOnFilmGrain();
}

void CameraControl::TurnOnGreenMonitorPostEffects() {
  TurnOffFog();
  if (CameraPostEffectManager* m = FindPostEffectManager()) m->TurnOnGreenMonitor();
}

void CameraControl::TurnOnColorMonitorPostEffects() {
  TurnOffFog();
  if (CameraPostEffectManager* m = FindPostEffectManager()) m->TurnOnColorMonitor();
}

void CameraControl::TurnOnRetroPostEffects() {
  TurnOffFog();
  if (CameraPostEffectManager* m = FindPostEffectManager()) m->TurnOnRetro();
}

void CameraControl::TurnOffPostEffects() {
  // Tells the log where a failure happened: 0 in the fog, 1 in the manager lookup, 2 with no
  // manager or inside TurnOff. The fog comes first, so it is back even without a manager.
  int step = 0;
  try {
    TurnOnFog();
    step = 1;
    if (!postEffectManager) {
      engine::Camera* camera = m_camera.Get() ? m_camera.Get() : engine::Camera::Main();
      if (camera) postEffectManager = camera->GetComponent<CameraPostEffectManager>();
    }
    step = 2;
    if (!postEffectManager) throw std::runtime_error("no post-effect manager on the run camera");
    postEffectManager->TurnOff();
  } catch (const std::exception& e) {
    engine::Camera* main = engine::Camera::Main();
    Debuger::LogErrorFormat("==>TurnOffPostEffects==>{0}==>have camera?{1}:{2}==>postEffectManagerNull:{3}==>{4}", step,
                            main != nullptr, main ? main->GetTransform()->ChildCount() : 0, postEffectManager == nullptr,
                            e.what());
  }
}
