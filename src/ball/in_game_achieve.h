#pragma once
// InGameAchieve: the HUD group that shows the run's crown, ball and shield counters for a few seconds
// after a gain. Each time it is shown it is fully opaque for 2.5 seconds, then fades and hides itself at
// 3.5 seconds; showing it again while it is shown changes nothing, so the time counts from the first of
// several gains.

#include <vector>

#include "engine/math/types.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class PropertyIO;
}  // namespace engine

class InGameAchieve : public engine::Component {
 public:
  static constexpr const char* colorName = "_Color";
  static constexpr float opaqueTime = 2.5f;  // seconds
  static constexpr float shownTime = 3.5f;   // seconds
  static constexpr float fadeRate = 5.0f;    // per second
  static constexpr int drivenEntries = 3;    // the crown, ball and shield

  engine::Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
  std::vector<engine::Handle<engine::MeshRenderer>> m_Icon;  // set in the scene
  std::vector<engine::Handle<engine::TextMesh>> m_Num;       // their counters
  float time = 0.0f;
  float alpha = 1.0f;

  void OnEnable() override;
  void Update() override;
  void Properties(engine::PropertyIO& io);

 private:
  void Apply();
};
