/*
 * Measures the frame rate and shows it as a debug overlay line, on an object that survives scene
 * loads. ShowFPS attaches the component when the native build flag allows it; from then on Update
 * passes the current time to CountFrame and refreshes the line.
 */
#include "app/device/fps_manager.h"

#include "app/core/date_time_tool.h"
#include "bridges/native_utils.h"
#include "engine/render/debug_overlay.h"
#include "engine/scene/game_object.h"

void FPSManager::CountFrame(int64_t nowMilliseconds) {
  ++mFrameCount;
  if (mLastFrameTime == 0) mLastFrameTime = nowMilliseconds;
  const int64_t elapsed = nowMilliseconds - mLastFrameTime;
  if (elapsed >= 1000) {
    const float seconds = static_cast<float>(elapsed) / 1000.0f;
    // 30 frames counted over 1500 ms give 30 / 1.5 = 20.
    mLastFps = static_cast<int64_t>(static_cast<float>(mFrameCount) / seconds);
    mFrameCount = 0;
    mLastFrameTime = nowMilliseconds;
  }
}

void FPSManager::OnEnable() {
  if (m_test && m_test.Get() != this) {
    engine::Object::Destroy(GetGameObject());
    return;
  }
  m_test = this;
}

void FPSManager::Start() { engine::GameObject::DontDestroyOnLoad(GetGameObject()); }

// The count is drawn over the frame as one line of the engine's debug overlay.
void FPSManager::Update() {
  CountFrame(TickToMilliSec(DateTimeTool::NowTime().time_since_epoch().count()));
  engine::DebugOverlay::SetLine(kOverlayKey, Label());
}

void FPSManager::OnDestroy() {
  // A duplicate that OnEnable destroyed also ends here; it must not remove the line the kept
  // instance still draws.
  if (m_test.Get() != this) return;
  m_test.Reset();
  engine::DebugOverlay::RemoveLine(kOverlayKey);
}

void FPSController::ShowFPS(engine::GameObject* object) {
  if (!object || !getBuildConfig() || object->GetComponent<FPSManager>()) return;
  object->AddComponent<FPSManager>();
}

bool FPSController::getBuildConfig() { return NativeUtils::Instance().Call_bool("getBuildConfig"); }
