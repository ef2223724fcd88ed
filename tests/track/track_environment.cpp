// Settles the device tier before anything in this program can build the world catalogue, whose world 37
// theme list depends on it.
#include <gtest/gtest.h>

#include "app/device/device_quality_checker.h"
#include "run/game_manager.h"

namespace {

class TrackEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    DeviceQualityChecker::DebugQuality = DeviceQualityChecker::Quality::High;
    DeviceQualityChecker::ResetCache();
  }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TrackEnvironment);

}  // namespace
