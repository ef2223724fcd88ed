#pragma once
// The analytics front. A desktop has no analytics service: each event is written to the log as the
// service would receive it, and a test (or a tool) may install a sink to see the events.

#include <functional>
#include <map>
#include <string>
#include <string_view>

class AnalyticsHelper {
 public:
  using Parameters = std::map<std::string, std::string>;
  using Sink = std::function<void(const std::string& eventName, const Parameters& parameters)>;

  static AnalyticsHelper& Instance();

  // One custom event "try song" whose parameters "LogEventTwice 1" and "LogEventTwice 2" carry the
  // reporting table's name and the query text.
  void LogEventTwice(std::string_view table, std::string_view query);
  // A transaction "transaction" of the product itemName, amount 0, currency "USD". Reports sent this way
  // pass (table name, query text); the item type, and so the query, is not sent.
  void LogTransaction(std::string_view itemName, std::string_view itemType);

  // Replaces the desktop's logging (empty: back to logging).
  void SetSink(Sink sink) { m_sink = std::move(sink); }

 private:
  AnalyticsHelper() = default;
  void Send(const std::string& eventName, const Parameters& parameters);
  Sink m_sink;
};
