/*
 * Each effect sets its shader values on a material and then draws the source into the destination
 * with one blit. The effects built on ImageEffectBase first ask PassThrough whether a plain copy
 * is enough, while ImageOverlay owns its material and makes that test itself. Both monitors run
 * the same drawing code, and SetOwnProperties is the hook through which ColorMonitor adds its
 * colour before the blit.
 */
#include "render/effects/camera_effects.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/random/random.h"
#include "engine/time/time.h"

namespace {

// The engine's approximate equality: within a millionth of the larger size, or a few float steps of zero.
bool IsZero(float value) {
  // No nonzero value is below a millionth of itself, so the second term decides: a strength of
  // 0.001 is compared with 0.000000001 and counts as nonzero. Zero and a few of the smallest
  // denormals pass.
  return std::fabs(value) < std::max(0.000001f * std::fabs(value), 8.0f * std::numeric_limits<float>::denorm_min());
}

// Copies the picture through when the effect has no material (its shader is missing) or no strength.
bool PassThrough(float strength, engine::Material* material, engine::RenderTexture* source,
                 engine::RenderTexture* destination) {
  // False means that nothing has been drawn and the caller must blit with a material known to be
  // non-null; true means the picture is already in the destination.
  if (material && !IsZero(strength)) return false;
  engine::Graphics::Blit(source, destination);
  return true;
}

}  // namespace

void MonitorEffect::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
  engine::Material* m = GetEffectMaterial();
  if (PassThrough(EffectIntensity, m, source, destination)) return;
  m->SetFloat("_GreenIntensity", GreenIntensity);
  m->SetFloat("_BackgroundIntensity", BackgroundIntensity);
  m->SetFloat("_EffectIntensity", EffectIntensity);
  SetOwnProperties(*m);
  engine::Graphics::Blit(source, destination, m);
}

void MonitorEffect::Properties(engine::PropertyIO& io) {
  ImageEffectBase::Properties(io);
  io.Field("GreenIntensity", GreenIntensity);
  io.Field("BackgroundIntensity", BackgroundIntensity);
  io.Field("EffectIntensity", EffectIntensity);
}

void ColorMonitor::SetOwnProperties(engine::Material& material) { material.SetColor("_MainColor", m_color); }

void ColorMonitor::Properties(engine::PropertyIO& io) {
  MonitorEffect::Properties(io);
  io.Field("m_color", m_color);
}

void ScanLines::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
  engine::Material* m = GetEffectMaterial();
  if (PassThrough(LineBlend, m, source, destination)) return;
  // Scaling by the frame time keeps the scroll speed independent of the frame rate: at a
  // VerticalSpeed of 0.1 the offset grows by 1 in ten seconds.
  timer += engine::Time::DeltaTime() * VerticalSpeed;
  m->SetColor("_LineColor", LineColor);
  m->SetFloat("_LineBlend", LineBlend);
  m->SetFloat("_LineVertFreq", VertLineFreq);
  m->SetFloat("_VerticalOffset", timer);
  engine::Graphics::Blit(source, destination, m);
}

void ScanLines::Properties(engine::PropertyIO& io) {
  ImageEffectBase::Properties(io);
  io.Field("LineColor", LineColor);
  io.Field("LineBlend", LineBlend);
  io.Field("VertLineFreq", VertLineFreq);
  io.Field("VerticalSpeed", VerticalSpeed);
}

void ColorOffset::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
  engine::Material* m = GetEffectMaterial();
  if (PassThrough(Intensity, m, source, destination)) return;
  // With a cooldown_time of 0, AddJitter leaves the timer at 0, so the division below is not
  // reached.
  if (timer > 0.0f) {
    timer = std::max(0.0f, timer - engine::Time::DeltaTime());
    // The fade is cubic, slow at first and steep at the end. With 0.75 seconds in total and 0.375
    // left, t is 0.5 and k is 0.875; with 0.15 left, t is 0.8 and k is 0.488. At 0 left k is 0,
    // which meets the resting offsets of the other branch without a jump.
    const float t = 1.0f - timer / cooldown_time;
    const float k = 1.0f - t * t * t;
    m->SetFloat("_VertOffset", color_jitter_amount * color_jitter_dir.x * k + VertOffset);
    m->SetFloat("_HoriOffset", color_jitter_amount * color_jitter_dir.y * k + HorizOffset);
  } else {
    m->SetFloat("_VertOffset", VertOffset);
    m->SetFloat("_HoriOffset", HorizOffset);
  }
  m->SetFloat("_ColorDistance", ColorDistance);
  m->SetFloat("_BlendEffect", Intensity);
  engine::Graphics::Blit(source, destination, m);
}

// A call during a running jitter restarts it at full size in the new direction; jitters do not add
// up.
void ColorOffset::AddJitter() {
  timer = cooldown_time;
  color_jitter_dir = engine::Random::InsideUnitCircle();
}

void ColorOffset::Properties(engine::PropertyIO& io) {
  ImageEffectBase::Properties(io);
  io.Field("VertOffset", VertOffset);
  io.Field("HorizOffset", HorizOffset);
  io.Field("ColorDistance", ColorDistance);
  io.Field("Intensity", Intensity);
  io.Field("cooldown_time", cooldown_time);
  io.Field("color_jitter_amount", color_jitter_amount);
}

void ImageOverlay::Awake() {
  material = engine::Material::Create(kShader, "ImageOverlay");
  // A texture that is already set wins over the path.
  if (!scanline_texture && !scanlineTexturePath.empty()) scanline_texture = engine::Texture::Load(scanlineTexturePath);
}

void ImageOverlay::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
  // Comes before the strength test, so a missing material is asked for again on every call, even
  // at intensity 0.
  if (!material) material = engine::Material::Create(kShader, "ImageOverlay");
  if (IsZero(intensity) || !material || !material->GetShader()) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  material->SetTexture("_MaskTex", scanline_texture);
  material->SetFloat("_MaskBlend", intensity);
  material->SetFloat("_MaskSize", size);
  engine::Graphics::Blit(source, destination, material.get());
}

// The key "scanline_texture" carries the path, not the texture. Awake turns it into a texture, so
// the properties have to be read before Awake runs.
void ImageOverlay::Properties(engine::PropertyIO& io) {
  io.Field("intensity", intensity);
  io.Field("size", size);
  io.Field("scanline_texture", scanlineTexturePath);
}
