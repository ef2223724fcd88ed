/*
 * Turns each report into an event name with text parameters and passes it to Send, which gives it
 * either to the installed sink or to the log, never to both.
 */
#include "net/analytics_helper.h"

#include "app/core/debuger.h"

AnalyticsHelper& AnalyticsHelper::Instance() {
  // Never deleted, so it can still be used while other static objects are destroyed at exit.
  static AnalyticsHelper* instance = new AnalyticsHelper();
  return *instance;
}

void AnalyticsHelper::LogEventTwice(std::string_view table, std::string_view query) {
  Send("try song", {{"LogEventTwice 1", std::string(table)}, {"LogEventTwice 2", std::string(query)}});
}

void AnalyticsHelper::LogTransaction(std::string_view itemName, std::string_view) {
  Send("transaction", {{"productId", std::string(itemName)}, {"amount", "0"}, {"currency", "USD"}});
}

void AnalyticsHelper::Send(const std::string& eventName, const Parameters& parameters) {
  if (m_sink) {
    m_sink(eventName, parameters);
    return;
  }
  std::string line = "Analytics: " + eventName;
  // The map yields parameters in name order: a transaction logs amount, then currency, then
  // productId.
  for (const auto& [name, value] : parameters) line += " | " + name + " = " + value;
  Debuger::Log(line);
}
