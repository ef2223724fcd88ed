/*
 * Answers which quality tier the device runs at and whether it counts as a tablet, keeping decided
 * answers in static fields that all callers share. A tier query weighs the cached tier, the
 * override and the player's choice, which it asks of DeviceQualityUtil. That class calls back into
 * GetDeviceQuality from DefaultQuality, but StoredQuality does not, so the two never recurse.
 */
#include "app/device/device_quality_checker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/core/debuger.h"
#include "app/device/device_quality_util.h"
#include "engine/device/device.h"

namespace {

// The game's near-equality rule against 0: within eight of the smallest positive float.
bool ApproximatelyZero(float value) { return std::fabs(value) < 8.0f * std::numeric_limits<float>::denorm_min(); }

}  // namespace

void DeviceQualityChecker::CopyOverrideOnce() {
  if (s_overrideCopied) return;
  // Once this is set, a later change to DebugQuality goes unseen until ResetCache.
  s_overrideCopied = true;
  debugQuality = DebugQuality;
}

DeviceQualityChecker::Quality DeviceQualityChecker::GetDeviceQuality() {
  CopyOverrideOnce();
  std::optional<Quality> stored = DeviceQualityUtil::StoredQuality();
  if (quality && !stored) return *quality;
  if (debugQuality) {
    quality = debugQuality;
    return *quality;
  }
  if (stored) return *stored;
  // The comparison is strict: with the minimum at 1024, a device reporting exactly 1024 is Pour
  // and one reporting 1025 is High.
  quality = engine::Device::SystemMemoryMb() > androidHighQualityMemoryMinimum ? Quality::High : Quality::Pour;
  return *quality;
}

bool DeviceQualityChecker::CanShowVideoAdsOnDevice() {
  return !(DontShowVideosPoorQualityDevice && QualityIsPour());
}

bool DeviceQualityChecker::CanGetPhysicalScreenWidth(float& physicalWidth) {
  float pixelWidth = 0.0f;
  return CanGetPhysicalScreenWidth(physicalWidth, pixelWidth);
}

bool DeviceQualityChecker::CanGetPhysicalScreenWidth(float& physicalWidth, float& pixelWidth) {
  // Taking the smaller side gives the same width in portrait and landscape; it is filled in even
  // when the density is unknown.
  pixelWidth = static_cast<float>(std::min(engine::Device::ScreenWidth(), engine::Device::ScreenHeight()));
  const float dpi = engine::Device::Dpi();
  if (ApproximatelyZero(dpi)) {
    physicalWidth = -1.0f;
    return false;
  }
  physicalWidth = pixelWidth / dpi;
  return true;
}

bool DeviceQualityChecker::IsPad(bool alsoCheckScreenSize) {
  if (isPad) return *isPad;
  isPad = false;
  Debuger::LogWarning(
      "DEVICE QUALITY: This class is not yet setup to detect Android tablets/pads - so returning false for IsPad");
  float physicalWidth = 0.0f;
  // A 1200 by 1920 screen at 320 dpi is 3.75 inches wide, above 3, so it is a tablet.
  if (alsoCheckScreenSize && CanGetPhysicalScreenWidth(physicalWidth)) isPad = physicalWidth > padScreenWidthMinimum;
  return *isPad;
}

std::optional<DeviceQualityChecker::Quality> DeviceQualityChecker::QualityFromInt(int value) {
  if (value < static_cast<int>(Quality::Pour) || value > static_cast<int>(Quality::High)) return std::nullopt;
  return static_cast<Quality>(value);
}

void DeviceQualityChecker::ResetCache() {
  s_overrideCopied = false;
  debugQuality.reset();
  quality.reset();
  isPad.reset();
}
