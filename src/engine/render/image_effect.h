#pragma once
// Full-screen image effects: components on a camera's object. After the camera has drawn, each enabled
// effect, in component order, receives the image drawn so far (source) and the image to fill
// (destination); the last destination is the screen. An effect must fill its destination, with
// Graphics::Blit through a material or as a plain copy.
//
// ImageEffectBase holds an effect's shader by name ("shader" in templates), makes the effect's material
// from it on first use, switches itself off (logged) where image effects or that shader are not supported,
// and releases the material when switched off.

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

class PropertyIO;

class ImageEffect : public Component {
 public:
  virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;
};

class ImageEffectBase : public ImageEffect {
 public:
  std::string shaderName;  // the effect's shader

  // The effect's material, made from the shader on first use; null when the shader is missing.
  Material* GetEffectMaterial();
  std::shared_ptr<Shader> GetEffectShader();

  // Switches itself off when image effects or the shader are not supported.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Properties(PropertyIO& io);

 protected:
  // False (and the component switched off) when the effect cannot run here.
  bool CheckSupport();

 private:
  std::shared_ptr<Shader> m_shader;
  std::shared_ptr<Material> m_material;
};

// A plain copy, for tests and as the smallest effect.
class CopyEffect : public ImageEffect {
 public:
  void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;
};

class Graphics {
 public:
  // Draws `source` through `material` (null: a plain copy) into `destination` (null: the screen). The
  // source reaches the shader as "_MainTex". Does nothing without a window backend.
  static void Blit(Texture* source, RenderTexture* destination, const Material* material = nullptr);
  // Whether image effects can run. Without a window backend this answers true, so that a headless run
  // keeps the same components switched on as a window run would.
  static bool SupportsImageEffects();
};

}  // namespace engine
