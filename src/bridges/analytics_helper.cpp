/*
 * Fills one static parameter map per report and passes it to Send, which gives it to the sink or,
 * with none set, writes a log line. The map is shared, so each report method clears it before
 * filling it.
 */
#include "bridges/analytics_helper.h"

#include "app/core/debuger.h"
#include "engine/scene/scene.h"

namespace {

AnalyticsHelper* s_instance = nullptr;

}  // namespace

AnalyticsHelper& AnalyticsHelper::Instance() {
  if (s_instance) return *s_instance;
  if (engine::Scene* scene = engine::Scene::Active()) {
    // Remembering the found component here lets its own later Awake recognise itself and stay.
    if (auto* inScene = scene->FindObjectOfType<AnalyticsHelper>(true)) return *(s_instance = inScene);
  }
  // Not stored in s_instance, so a component that appears later still takes over.
  static AnalyticsHelper processWide;
  return processWide;
}

AnalyticsHelper::~AnalyticsHelper() {
  if (s_instance == this) s_instance = nullptr;
}

void AnalyticsHelper::Awake() {
  if (!s_instance) {
    s_instance = this;
  } else if (s_instance != this) {
    engine::Object::Destroy(this);
  }
}

void AnalyticsHelper::LogEventOne(std::string_view logName) {
  parameters.clear();
  parameters.emplace("LogEventOne", std::string(logName));
  Send("LogEventOne");
}

void AnalyticsHelper::LogEventTwice(std::string_view table, std::string_view query) {
  parameters.clear();
  parameters.emplace("LogEventTwice 1", std::string(table));
  parameters.emplace("LogEventTwice 2", std::string(query));
  Send("try song");
}

void AnalyticsHelper::LogTransaction(std::string_view itemName, std::string_view) {
  parameters.clear();
  parameters.emplace("productId", std::string(itemName));
  parameters.emplace("amount", "0");
  parameters.emplace("currency", "USD");
  Send("transaction");
}

void AnalyticsHelper::Send(const std::string& eventName) {
  if (s_sink) {
    s_sink(eventName, parameters);
    return;
  }
  std::string line = "Analytics: " + eventName;
  // The map orders parameters by name, so a transaction logs amount, then currency, then
  // productId.
  for (const auto& [name, value] : parameters) line += " | " + name + " = " + value;
  Debuger::Log(line);
}
