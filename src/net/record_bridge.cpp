#include "net/record_bridge.h"

#include <string>
#include <vector>

#include "app/core/debuger.h"
#include "engine/platform/vibration.h"
#include "net/analytics_helper.h"
#include "save/number_format.h"
#include "save/records/prop_util.h"
#include "save/records/record_services.h"

void RecordBridge::Connect() {
  RecordServices& services = RecordServices::Current();
  services.shakePhone = [] { engine::Vibration::Vibrate(); };
  services.reportAttribution = [](const std::string&, const std::string&) {};
  services.logEventTwice = [](const std::string& table, const std::string& query) {
    AnalyticsHelper::Instance().LogEventTwice(table, query);
  };
  services.sendPrize = [](const std::string& prize) { SendPrize(prize); };
}

void RecordBridge::SendPrize(std::string_view prize) {
  std::vector<int> numbers;
  size_t start = 0;
  while (true) {
    const size_t bar = prize.find('|', start);
    int value = 0;
    if (!save_format::ParseInt(prize.substr(start, bar == std::string_view::npos ? bar : bar - start), value)) break;
    numbers.push_back(value);
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  if (numbers.size() != 3) {
    Debuger::LogErrorFormat("NTUT: ERROR: a prize must be three numbers joined by \"|\", not \"{0}\"", prize);
    return;
  }
  Debuger::Log(numbers[0]);
  Debuger::Log(numbers[1]);
  Debuger::Log(numbers[2]);
  PropUtil::addProp(numbers[1], numbers[2]);
}
