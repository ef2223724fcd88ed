/*
 * Sets how the run is drawn: the render scale, the texture decoder's render event, the overlay
 * shown while the ball flies, and the frame rate while the game idles. The scale is derived from
 * the window by DesignSize and applied by setDesignContentScale, whose caller keeps the two stored
 * numbers. The overlay functions share the handles mBallFlyTx and mBallFlyRenderer and do nothing
 * while the overlay is absent. The idle switch counts stopTime down in RunTimerUpdate, and
 * CancelRunTimer refills it.
 */
#include "run/game_display.h"

#include <algorithm>
#include <cmath>

#include "app/device/device_quality_checker.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/render_events.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "render/look/material_manager.h"
#include "render/look/material_tool.h"
#include "render/look/native_texture_plugin.h"
#include "run/camera_control.h"
#include "run/game_stop_run_manager.h"

namespace {
constexpr float kWideRatio = 16.0f / 9.0f;
bool HighClass() { return DeviceQualityChecker::GetDeviceQuality() == DeviceQualityChecker::Quality::High; }
}  // namespace

// One side keeps its design value and the other follows the screen's ratio, rounded down. A 2436 x
// 1125 screen has ratio 2.165, so the width becomes floor(1559.04) = 1559 and the height stays
// 720. A 1668 x 2388 screen has ratio 0.698, so the width stays 1280 and the height becomes 1832.
std::optional<GameDisplay::Size> GameDisplay::DesignSize(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return std::nullopt;
  const float ratio = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  Size design{kDesignWidth, kDesignHeight};
  if (ratio > kWideRatio) {
    design.width = static_cast<int>(std::floor(ratio * static_cast<float>(kDesignHeight)));
  } else if (ratio < kWideRatio) {
    design.height = static_cast<int>(std::floor(static_cast<float>(kDesignWidth) / ratio));
  }
  // The design has the screen's shape, so comparing widths is enough. A 1280 x 720 screen gives
  // exactly 1 and counts as not larger.
  if (static_cast<float>(design.width) / static_cast<float>(screenWidth) >= 1.0f) return std::nullopt;
  return design;
}

void GameDisplay::setDesignContentScale(int& scaleWidth, int& scaleHeight) {
  const int screenWidth = engine::Device::ScreenWidth();
  // A stored pair is kept even if the window has changed since; only 0 and 0 asks for a new one.
  if (scaleWidth == 0 && scaleHeight == 0) {
    if (const std::optional<Size> design = DesignSize(screenWidth, engine::Device::ScreenHeight())) {
      scaleWidth = design->width;
      scaleHeight = design->height;
    }
  }
  // The scale is the stored width over the present one: 1280 on a 1920 wide window gives 0.667.
  // The cap at 1 matters when the window has shrunk since the pair was stored: 1559 on 1280 would
  // give 1.22. The screenWidth test keeps the division away from 0.
  const bool stored = scaleWidth >= 1 && scaleHeight >= 1 && screenWidth > 0;
  engine::Display::SetRenderScale(stored ? std::min(1.0f, static_cast<float>(scaleWidth) / static_cast<float>(screenWidth))
                                         : 1.0f);
}

void GameDisplay::IssueRenderEvent() {
  if (!MaterialManager::bWorkInSpecTexture) return;
  if (engine::RenderEvents::Callback event = NativeTexturePlugin::GetRenderEventFunc()) {
    engine::RenderEvents::Issue(std::move(event), NativeTexturePlugin::kAheadEvent);
  }
}

void GameDisplay::OpenOrCloseBallFlyTx(bool isClose) {
  if (!HighClass()) return;
  // Fitted before it is shown, so that the overlay matches the camera's present view; hiding needs
  // no fitting.
  if (!isClose) ChangeWindowTxSize();
  if (engine::GameObject* overlay = mBallFlyTx.Get()) overlay->SetActive(!isClose);
}

// Sizes the overlay from the camera's own view instead of fixed numbers. It takes the depth of a
// point 2.5 units ahead, finds the view's bottom left and top right corners at that depth, and
// measures them in the camera's local space, where their differences are the view's width and
// height. The added 0.1 and 0.2 leave a margin past the edges: corners at x -1.5 and 1.5 give a
// scale of 3.1.
void GameDisplay::ChangeWindowTxSize() {
  engine::GameObject* overlay = mBallFlyTx.Get();
  engine::Transform* cameraTransform = CameraControl::MainCamera;
  engine::Camera* camera = cameraTransform ? cameraTransform->GetGameObject()->GetComponent<engine::Camera>() : nullptr;
  if (!overlay || !camera) return;
  const engine::Vector3 p = cameraTransform->TransformPoint(engine::Vector3(0.0f, 0.0f, 2.5f));
  const float depth = camera->WorldToViewportPoint(p).z;
  const engine::Vector3 bl = cameraTransform->InverseTransformPoint(camera->ViewportToWorldPoint({0.0f, 0.0f, depth}));
  const engine::Vector3 tr = cameraTransform->InverseTransformPoint(camera->ViewportToWorldPoint({1.0f, 1.0f, depth}));
  engine::Transform* t = overlay->GetTransform();
  // The parent is set first because the local rotation and scale below are relative to it, and the
  // corners were measured in the camera's space.
  t->SetParent(cameraTransform);
  t->SetPosition(p);
  t->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  t->SetLocalScale({tr.x - bl.x + 0.1f, tr.y - bl.y + 0.2f, 1.0f});
}

void GameDisplay::BallFlyTxAlpha(float alpha) {
  if (!HighClass()) return;
  engine::GameObject* overlay = mBallFlyTx.Get();
  engine::Renderer* renderer = mBallFlyRenderer.Get();
  // The cached renderer is looked up again when it is gone or belongs to an earlier overlay.
  // Without an overlay the cache is cleared and no alpha is set.
  if (!renderer || !overlay || renderer->GetGameObject() != overlay) {
    renderer = overlay ? overlay->GetComponent<engine::Renderer>() : nullptr;
    mBallFlyRenderer = renderer;
  }
  if (renderer) MaterialTool::SetMaterialFloat(*renderer, "_AlPha", alpha);
}

// ---- The idle switch ----

void GameStopRunManager::GameStopRun() {
  // One frame a second while idling; setTargetFrameRate below changes the same two settings back.
  engine::Display::SetVSyncCount(0);
  engine::Display::SetTargetFrameRate(1);
}

// Vertical sync on every frame, and the frame rate it allows: the idle rate of one frame a second does not
// outlast the idling.
void GameStopRunManager::setTargetFrameRate() {
  engine::Display::SetVSyncCount(1);
  engine::Display::SetTargetFrameRate(-1);
}

// Expiry is noticed on the call after the time has run out. With 1 s left and steps of 0.5 s, two
// calls bring stopTime to 0 and the third stops the game and refills the countdown.
void GameStopRunManager::RunTimerUpdate(float deltaTime) {
  if (stopTime <= 0.0f) {
    IsStopGame = true;
    stopTime = countDownTime;
    GameStopRun();
    isRun = false;
  } else {
    stopTime -= deltaTime;
    isRun = true;
  }
}

// A game that idles gets its frame rate back: clearing the idle flag first would leave it at one frame a
// second for good.
void GameStopRunManager::CancelRunTimer() {
  stopTime = countDownTime;
  const bool idling = IsStopGame;
  isRun = true;
  IsStopGame = false;
  if (idling) GameRun();
}
