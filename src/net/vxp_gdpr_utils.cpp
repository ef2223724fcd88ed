#include "net/vxp_gdpr_utils.h"

#include "app/core/debuger.h"
#include "engine/platform/ad_network.h"
#include "net/advertisements.h"
#include "net/eea_checker.h"

bool VXPGDPRUtils::CheckIsGDPREnforcedCountry() { return EEAChecker::IsGDPRApplicable(); }

void VXPGDPRUtils::SetGDPRCensent() {
  Advertisements::Instance().SetUserConsent(false);
  // The stored refusal reaches a network that is not initialised yet only at its start; pass it now.
  engine::AdNetwork::SetConsent(false);
  Debuger::Log("GDPR: the player refused data collection");
}
