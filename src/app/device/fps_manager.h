#pragma once
// The frame-rate monitor of development builds: counts frames per second and shows "fps:<count>" in the
// screen's top-left corner. FPSController attaches it to the launcher's object when the Android side
// reports a development build ("getBuildConfig"); release builds never get one.

#include <cstdint>
#include <string>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class GameObject;
}

class FPSManager : public engine::Component {
 public:
  // How the count is shown: red text of size 40 in a 400 x 400 pixel rectangle at the top-left corner.
  static constexpr float LabelX = 0.0f, LabelY = 0.0f, LabelWidth = 400.0f, LabelHeight = 400.0f;
  static constexpr int LabelFontSize = 40;
  static constexpr engine::Color LabelColor{1.0f, 0.0f, 0.0f, 1.0f};

  // The debug-overlay line the count is drawn on.
  static constexpr const char* kOverlayKey = "fps";

  // The instance in charge; a second one destroys its own object.
  static inline engine::Handle<FPSManager> m_test;

  int64_t mFrameCount = 0;     // frames counted in the current window
  int64_t mLastFrameTime = 0;  // milliseconds at the window's start; 0 before the first frame
  int64_t mLastFps = 0;        // the last whole second's result

  // 100-nanosecond ticks to milliseconds (integer division).
  static int64_t TickToMilliSec(int64_t ticks) { return ticks / 10000; }

  // Counts one frame at `nowMilliseconds`; a window closes once at least 1000 ms have passed since it
  // opened, and its frames over its length in seconds, truncated, become the shown count.
  void CountFrame(int64_t nowMilliseconds);
  // The text shown: "fps:" and the last count.
  std::string Label() const { return "fps:" + std::to_string(mLastFps); }

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

class FPSController {
 public:
  // Adds a monitor to the object when it is given, the build is a development build and it has none yet.
  void ShowFPS(engine::GameObject* object);
  // The Android side's answer to "getBuildConfig": true in a development build.
  bool getBuildConfig();
};
