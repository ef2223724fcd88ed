#pragma once
// VXPGDPRUtils: what the settings screen asks of the consent layer (through DataConsent, online/).
//   CheckIsGDPREnforcedCountry  whether the data-protection consent rules apply (EEAChecker: inside the EEA
//                               or unknown, which is also the answer until the region question has come back).
//   SetGDPRCensent              the player's opt-out of data collection: stores the refusal (2 under
//                               "UserConsent", kept across restarts) and hands it to the ad network at once.

class VXPGDPRUtils {
 public:
  static bool CheckIsGDPREnforcedCountry();
  static void SetGDPRCensent();
};
