#pragma once
// The device's tier as the tile animations ask it during the frame's pass over the animated tiles.
//
// The tier is read from the player's stored choice at each query (a search of the preference store by key),
// and a pass asks it for nearly every tile it animates, though nothing in the pass can change it. A pass
// therefore reads it once, at the first tile that asks, and answers every later tile of the same pass from
// that; outside a pass (a routine called on its own) each query reads afresh as before.

#include <optional>

#include "app/device/device_quality_checker.h"

namespace tile_anim {

inline bool inPass = false;
inline std::optional<bool> passHighQuality;

inline bool HighQuality() {
  if (!inPass) return DeviceQualityChecker::QualityIsHigh();
  if (!passHighQuality) passHighQuality = DeviceQualityChecker::QualityIsHigh();
  return *passHighQuality;
}

// The span of one pass: the tier asked inside it is read at most once.
class QualityPass {
 public:
  QualityPass() {
    inPass = true;
    passHighQuality.reset();
  }
  ~QualityPass() {
    inPass = false;
    passHighQuality.reset();
  }
  QualityPass(const QualityPass&) = delete;
  QualityPass& operator=(const QualityPass&) = delete;
};

}  // namespace tile_anim
