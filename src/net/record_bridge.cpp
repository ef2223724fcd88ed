#include "net/record_bridge.h"

#include <string>

#include "bridges/analytics_helper.h"
#include "bridges/native_utils.h"
#include "engine/platform/vibration.h"
#include "save/records/record_services.h"

void RecordBridge::Connect() {
  RecordServices& services = RecordServices::Current();
  services.shakePhone = [] { engine::Vibration::Vibrate(); };
  services.reportAttribution = [](const std::string& eventName, const std::string& json) {
    NativeUtils::reportAttribution(eventName, json);
  };
  services.logEventTwice = [](const std::string& table, const std::string& query) {
    AnalyticsHelper::Instance().LogEventTwice(table, query);
  };
  services.sendPrize = [](const std::string& prize) { NativeUtils::sendPrize(prize); };
}
