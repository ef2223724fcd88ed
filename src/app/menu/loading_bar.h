#pragma once
// A bar drawn by its renderers' material that fills over an estimated time and then loads the first
// scene. Each renderer's material float "_Ammount" is the filled fraction.
//
// Template properties: "EstimatedLoadingTime" (seconds).

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class PropertyIO;
class Renderer;
}  // namespace engine

class LoadingBar : public engine::Component {
 public:
  float EstimatedLoadingTime = 2.0f;  // seconds
  float loadingTimer = 0.0f;
  bool loaded = false;
  bool valid = false;
  std::vector<engine::Handle<engine::Renderer>> renderers;

  void ShowLoadingPercent(float fraction);

  void Start() override;
  void Update() override;
  void Properties(engine::PropertyIO& io);
};
