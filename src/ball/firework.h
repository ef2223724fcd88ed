#pragma once
// Firework: the burst sprite that explosion templates carry. Each time its explosion is detonated it turns
// its face to the main camera, grows to full size by half of its burst while its material's "_Ammount"
// runs from 0 to 1, then fades its "_Alpha" from 1 to 0 and rests invisible until the next detonation. A
// detonation while it is still bursting changes nothing.

#include "engine/scene/component.h"

namespace engine {
class Material;
class PropertyIO;
}  // namespace engine

class Firework : public engine::Component {
 public:
  static constexpr const char* explodeFloatName = "_Ammount";
  static constexpr const char* fadeFloatName = "_Alpha";

  float explodeTime = 1.0f;  // seconds
  float growRate = 0.5f;     // the share of the burst after which the sprite has its full size
  float fadeTime = 3.0f;     // seconds

  bool emit() const { return emitting; }
  // true starts a burst (Emit), false hides the sprite at once (Reset).
  void emit(bool on);
  void Emit();
  void Reset();
  float TotalAnimTime() const { return explodeTime + fadeTime; }

  void OnEnable() override;
  void Update() override;
  void Properties(engine::PropertyIO& io);

  bool emitting = false;
  bool exploding = false;
  bool growing = false;
  bool fading = false;
  float animTimer = 0.0f;
  float explodeSize = 1.0f;
  engine::Material* material = nullptr;
};
