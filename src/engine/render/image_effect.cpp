/*
 * Draws full-screen effects through the active render device, creating shader and material on
 * demand. The support check finds the shader by name and caches it, and the material is built from
 * that cached shader. Without a device, blits do nothing and the check rests on the shader alone.
 */
#include "engine/render/image_effect.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/render/render_device.h"
#include "engine/render/texture.h"
#include "engine/templates/property_io.h"

namespace engine {

void Graphics::Blit(Texture* source, RenderTexture* destination, const Material* material) {
  if (RenderDevice* device = ActiveRenderDevice()) device->Blit(source, destination, material);
}

bool Graphics::SupportsImageEffects() {
  RenderDevice* device = ActiveRenderDevice();
  return device ? device->SupportsImageEffects() : true;
}

std::shared_ptr<Shader> ImageEffectBase::GetEffectShader() {
  if (!m_shader && !shaderName.empty()) m_shader = Shader::Find(shaderName);
  return m_shader;
}

Material* ImageEffectBase::GetEffectMaterial() {
  if (!m_material) {
    auto shader = GetEffectShader();
    if (!shader) return nullptr;
    m_material = std::make_shared<Material>(shader, Name() + " effect");
  }
  // The component keeps ownership: this pointer dangles once OnDisable has run, so callers must
  // not store it.
  return m_material.get();
}

bool ImageEffectBase::CheckSupport() {
  if (!Graphics::SupportsImageEffects()) {
    LogWarning(fmt::format("RNDR: image effects are not supported here; {0} switches its effect off", Name()));
    SetEnabled(false);
    return false;
  }
  auto shader = GetEffectShader();
  bool supported = shader && shader->IsSupported();
  if (shader && supported) {
    // The device has the last word: a shader that reports itself supported still fails if Prepare
    // returns false.
    if (RenderDevice* device = ActiveRenderDevice()) supported = device->Prepare(*shader);
  }
  if (!supported) {
    LogWarning(fmt::format(
        "RNDR: the effect shader \"{0}\" is not supported; {1} switches its effect off",
        shaderName, Name()));
    SetEnabled(false);
    return false;
  }
  return true;
}

void ImageEffectBase::Start() { CheckSupport(); }

void ImageEffectBase::OnEnable() {
  // Checked again at each enabling after the first start, so an effect switched back on where it cannot
  // run goes off again.
  if (m_shader) CheckSupport();
}

// Values set on the material are lost here, while m_shader stays because OnEnable tests it.
void ImageEffectBase::OnDisable() { m_material.reset(); }

void ImageEffectBase::Properties(PropertyIO& io) {
  io.Field("shader", shaderName);
  // Drops the cached shader, since GetEffectShader would otherwise go on returning the one found
  // under the previous name.
  if (io.IsReading()) m_shader.reset();
}

void CopyEffect::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
  Graphics::Blit(source, destination, nullptr);
}

}  // namespace engine
