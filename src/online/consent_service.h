#pragma once
// What the settings screen asks of the consent layer: whether the data-protection consent rules apply to
// the player (inside the EEA, or not known yet), and the player's opt-out of data collection. The online
// side installs its answer from the shell's wiring place; until then the rules apply, as they do while the
// region is unknown, and an opt-out does nothing.

#include "app/core/seam.h"

class DataConsent : public Seam<DataConsent> {
 public:
  virtual ~DataConsent() = default;
  virtual bool CheckIsGDPREnforcedCountry() const { return true; }
  virtual void SetGDPRCensent() const {}
};
