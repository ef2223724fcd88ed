/*
 * Forwards each device service the player records ask for to the bridge that performs it, and
 * holds no state of its own. Side() hands out one shared object through the RecordDeviceServices
 * interface, so callers never see the bridges.
 */
#include "net/record_bridge.h"

#include <string>

#include "bridges/analytics_helper.h"
#include "bridges/native_utils.h"
#include "bridges/resources_manager.h"
#include "engine/platform/vibration.h"
#include "save/records/record_services.h"

namespace {

class BridgeForRecords final : public RecordDeviceServices {
 public:
  void ShakePhone() const override { engine::Vibration::Vibrate(); }
  void ReportAttribution(const std::string& eventName, const std::string& json) const override {
    NativeUtils::reportAttribution(eventName, json);
  }
  void LogEventTwice(const std::string& table, const std::string& query) const override {
    AnalyticsHelper::Instance().LogEventTwice(table, query);
  }
  void SendPrize(const std::string& prize) const override { NativeUtils::sendPrize(prize); }
  void UnloadResource(const std::string& path) const override { ResourcesManager::Unload({path}); }
};

}  // namespace

const RecordDeviceServices& RecordBridge::Side() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const BridgeForRecords bridge;
  return bridge;
}
