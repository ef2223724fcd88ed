/*
 * Switches sets of effect components on the run camera, one look at a time or all off together. A
 * look is shown only when DeviceQualityChecker allows it, but its flag is set either way, so a
 * flag means requested, not visible. Turning one look on does not turn the others off. The colour
 * monitor also takes its tint from a table keyed by the current world theme.
 */
#include "run/camera_post_effect_manager.h"

#include <array>

#include "app/device/device_quality_checker.h"
#include "engine/templates/property_io.h"
#include "render/effects/camera_effects.h"
#include "track/level_designer.h"

namespace {

// The colour monitor's tint per world theme number; other themes keep the effect's own values.
struct ColorMonitorLook {
  int theme;
  engine::Color color;
  float green;
  float background;
  float effect;
};
// The size is fixed at 5, so a new row needs a new count. Colour channels run from 0 to 1: 189 /
// 255 is about 0.74.
constexpr std::array<ColorMonitorLook, 5> kColorMonitorLooks = {{
    {16, engine::Color(1.0f, 189.0f / 255.0f, 0.0f, 1.0f), 0.43f, 0.0f, 0.679f},
    {17, engine::Color(1.0f, 0.0f, 0.0f, 1.0f), 0.43f, 0.0f, 0.679f},
    {19, engine::Color(1.0f, 142.0f / 255.0f, 0.0f, 1.0f), 0.43f, 0.0f, 0.679f},
    {20, engine::Color(1.0f, 79.0f / 255.0f, 0.0f, 1.0f), 0.43f, 0.0f, 0.75f},
    {22, engine::Color(1.0f, 207.0f / 255.0f, 122.0f / 255.0f, 1.0f), 0.5f, 0.054f, 0.5f},
}};

// Null for a theme without a row, such as 18; the caller then leaves the monitor's values as they
// are.
const ColorMonitorLook* LookFor(int theme) {
  for (const ColorMonitorLook& look : kColorMonitorLooks) {
    if (look.theme == theme) return &look;
  }
  return nullptr;
}

}  // namespace

void CameraPostEffectManager::SetAll(const Set& set, bool enabled) {
  for (const auto& handle : set) {
    if (engine::Component* c = handle.Get()) c->SetEnabled(enabled);
  }
}

// The high-end set goes first, so a component listed in both sets ends in the state given to the
// low-end set.
void CameraPostEffectManager::TurnOnFilmGrain() {
  SetAll(HighEndPostEffectFilmGrainComponents, false);
  SetAll(LowEndPostEffectFilmGrainComponents, DeviceQualityChecker::QualityIsNotPour());
  FilmGrain_On = true;
}

void CameraPostEffectManager::TurnOnGreenMonitor() {
  SetAll(HighEndPostEffectGreenMonitorComponents, false);
  SetAll(LowEndPostEffectGreenMonitorComponents, DeviceQualityChecker::QualityIsNotPour());
  GreenMonitor_On = true;
}

void CameraPostEffectManager::TurnOnColorMonitor() { TurnOnColorMonitorFor(LevelDesigner::CurrentWorldThemeNumber()); }

// This look has no low-end set, so here the high-end set is the one shown.
void CameraPostEffectManager::TurnOnColorMonitorFor(int themeNumber) {
  if (DeviceQualityChecker::QualityIsNotPour()) {
    const ColorMonitorLook* look = LookFor(themeNumber);
    for (const auto& handle : HighEndPostEffectColorMonitorComponents) {
      engine::Component* c = handle.Get();
      if (!c) continue;
      // Off while the tint is written and on again afterwards, so the effect is not enabled with
      // only part of its new values. Components that are not a ColorMonitor are just switched off
      // and on.
      c->SetEnabled(false);
      if (auto* monitor = dynamic_cast<ColorMonitor*>(c); monitor && look) {
        monitor->m_color = look->color;
        monitor->GreenIntensity = look->green;
        monitor->BackgroundIntensity = look->background;
        monitor->EffectIntensity = look->effect;
      }
      c->SetEnabled(true);
    }
  } else {
    SetAll(HighEndPostEffectColorMonitorComponents, false);
  }
  ColorMonitor_On = true;
}

void CameraPostEffectManager::TurnOnRetro() {
  SetAll(HighEndPostEffectRetroComponents, false);
  SetAll(LowEndPostEffectRetroComponents, DeviceQualityChecker::QualityIsNotPour());
  Retro_On = true;
}

void CameraPostEffectManager::TurnOff() {
  // Pointers, because a braced list of the sets themselves would copy the vectors.
  for (const Set* set : {&HighEndPostEffectFilmGrainComponents, &LowEndPostEffectFilmGrainComponents,
                         &HighEndPostEffectRetroComponents, &LowEndPostEffectRetroComponents,
                         &HighEndPostEffectGreenMonitorComponents, &LowEndPostEffectGreenMonitorComponents,
                         &HighEndPostEffectColorMonitorComponents}) {
    SetAll(*set, false);
  }
  FilmGrain_On = Retro_On = GreenMonitor_On = ColorMonitor_On = false;
}

// The strings are the template keys, so they must stay as they are if a member is renamed.
void CameraPostEffectManager::Properties(engine::PropertyIO& io) {
  io.Field("HighEndPostEffectFilmGrainComponents", HighEndPostEffectFilmGrainComponents);
  io.Field("LowEndPostEffectFilmGrainComponents", LowEndPostEffectFilmGrainComponents);
  io.Field("HighEndPostEffectRetroComponents", HighEndPostEffectRetroComponents);
  io.Field("LowEndPostEffectRetroComponents", LowEndPostEffectRetroComponents);
  io.Field("HighEndPostEffectGreenMonitorComponents", HighEndPostEffectGreenMonitorComponents);
  io.Field("LowEndPostEffectGreenMonitorComponents", LowEndPostEffectGreenMonitorComponents);
  io.Field("HighEndPostEffectColorMonitorComponents", HighEndPostEffectColorMonitorComponents);
}
