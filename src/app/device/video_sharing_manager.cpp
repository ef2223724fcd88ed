/*
 * Supplies the state's name and two quality numbers, the device's from DeviceQualityChecker and
 * the player's from the stored preferences.
 */
#include "app/device/video_sharing_manager.h"

#include "app/device/device_quality_checker.h"
#include "save/player_prefences.h"

std::string_view VideoSharingManager::CurrentStateAsString() {
  switch (state) {
    case State::Configuring: return "Configuring";
    case State::Waiting: return "Waiting";
    case State::Recording: return "Recording";
    case State::Paused: return "Paused";
    case State::HasRecorded: return "HasRecorded";
  }
  // Reached only when state holds a number outside the enum, since its five values return above.
  return "Configuring";
}

int VideoSharingManager::GetDeviceQuality() { return DeviceQualityChecker::GetDeviceQualityAsInt(); }

int VideoSharingManager::GetUserChosenQuality() {
  return PlayerPrefences::GetInt(userChosenQualityTag, defaultChosenSharingQuality);
}
