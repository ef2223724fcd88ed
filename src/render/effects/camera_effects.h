#pragma once
// The camera's full-screen looks for some themes: a colour monitor, a green monitor, scan lines, a colour
// offset with a fading jitter, and an overlay texture. Each is a component on the run camera, switched on
// and off in groups by the camera's post-effect manager. An effect whose strength is 0 copies the picture
// through unchanged and leaves its timers as they are.

#include <memory>
#include <string>

#include "engine/math/types.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/templates/property_io.h"

// The green and background mix both monitors draw with, at the strength EffectIntensity.
class MonitorEffect : public engine::ImageEffectBase {
 public:
  float GreenIntensity = 0.5f;
  float BackgroundIntensity = 0.5f;
  float EffectIntensity = 1.0f;
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
  void Properties(engine::PropertyIO& io);

 protected:
  // What a monitor sends beyond the mix, after it.
  virtual void SetOwnProperties(engine::Material&) {}
};

// Tints the picture toward a monitor colour.
class ColorMonitor : public MonitorEffect {
 public:
  engine::Color m_color{0.0f, 1.0f, 0.0f, 1.0f};
  void Properties(engine::PropertyIO& io);

 protected:
  void SetOwnProperties(engine::Material& material) override;
};

// The colour monitor in its fixed green.
class GreenMonitor : public MonitorEffect {};

// Horizontal lines scrolling steadily over the picture.
class ScanLines : public engine::ImageEffectBase {
 public:
  engine::Color LineColor{1.0f, 1.0f, 1.0f, 1.0f};
  float LineBlend = 0.2f;
  float VertLineFreq = 1000.0f;
  float VerticalSpeed = 0.1f;
  float timer = 0.0f;  // grows without bound: the lines' offset
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
  void Properties(engine::PropertyIO& io);
};

// The colour channels drawn apart, with a jitter that starts at full size and fades out.
class ColorOffset : public engine::ImageEffectBase {
 public:
  float VertOffset = 0.05f;
  float HorizOffset = 0.05f;
  float ColorDistance = 0.01f;
  float Intensity = 0.5f;
  float cooldown_time = 0.75f;  // seconds a jitter lasts
  float timer = 0.0f;           // jitter time left
  engine::Vector2 color_jitter_dir{0.0f, 0.0f};
  float color_jitter_amount = 0.05f;
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
  // Starts a jitter in a new direction drawn from the engine's generator (not the run's seeded one).
  void AddJitter();
  void Properties(engine::PropertyIO& io);
};

// A texture laid over the picture, on its own material of "Brindlefox/ImageOverlay".
class ImageOverlay : public engine::ImageEffect {
 public:
  static constexpr const char* kShader = "Brindlefox/ImageOverlay";
  float intensity = 0.0f;
  float size = 0.0f;
  // The overlay texture, and the package path it is loaded from when the object names one.
  std::shared_ptr<engine::Texture> scanline_texture;
  std::string scanlineTexturePath;
  std::shared_ptr<engine::Material> material;
  void Awake() override;
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
  void Properties(engine::PropertyIO& io);
};
