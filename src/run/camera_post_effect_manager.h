#pragma once
// CameraPostEffectManager: on the run camera, the sets of full-screen effects that make the film-grain,
// green-monitor, colour-monitor and retro looks, switched on and off as a whole. The low-end sets are the
// ones that show on devices above the lowest tier; the high-end sets are kept switched off.
//
// Template properties: "HighEndPostEffectFilmGrainComponents", "LowEndPostEffectFilmGrainComponents",
// "HighEndPostEffectRetroComponents", "LowEndPostEffectRetroComponents",
// "HighEndPostEffectGreenMonitorComponents", "LowEndPostEffectGreenMonitorComponents" and
// "HighEndPostEffectColorMonitorComponents": lists of components of the camera's tree.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class PropertyIO;
}

class CameraPostEffectManager : public engine::Component {
 public:
  using Set = std::vector<engine::Handle<engine::Component>>;

  Set HighEndPostEffectFilmGrainComponents;
  Set LowEndPostEffectFilmGrainComponents;
  Set HighEndPostEffectRetroComponents;
  Set LowEndPostEffectRetroComponents;
  Set HighEndPostEffectGreenMonitorComponents;
  Set LowEndPostEffectGreenMonitorComponents;
  Set HighEndPostEffectColorMonitorComponents;

  bool FilmGrain_On = false;
  bool Retro_On = false;
  bool GreenMonitor_On = false;
  bool ColorMonitor_On = false;

  void TurnOnFilmGrain();
  void TurnOnGreenMonitor();
  // The colour monitor in the current world theme's tint.
  void TurnOnColorMonitor();
  void TurnOnColorMonitorFor(int themeNumber);
  void TurnOnRetro();
  void TurnOff();
  // The camera shake's hook; the looks do not shake.
  void ActivateEffect() {}
  bool HighEffectDeviceCheck() const { return true; }

  void Properties(engine::PropertyIO& io);

 private:
  static void SetAll(const Set& set, bool enabled);
};
