#pragma once
// AnalyticsHelper: the one front to the analytics service, a scene component on the boot scene's
// "AnalyticsHelper" object (the first awake one is the instance, a later one removes itself; with none in
// the scene a process-wide one answers). A report line (table name, query text) goes out either as a custom
// event ("try song" with "LogEventTwice 1" = table, "LogEventTwice 2" = query) or as a transaction of the
// table name (amount 0, "USD"; the query is not sent). Each event carries only its own parameters.
//
// A desktop has no analytics service: each event is written to the log as the service would receive it,
// and a test (or a tool) may install a sink to see the events.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

class AnalyticsHelper : public engine::Component {
 public:
  using Parameters = std::map<std::string, std::string>;
  using Sink = std::function<void(const std::string& eventName, const Parameters& parameters)>;

  static AnalyticsHelper& Instance();

  AnalyticsHelper() = default;
  ~AnalyticsHelper() override;
  void Awake() override;

  // The custom event "LogEventOne" with the one parameter "LogEventOne" = logName.
  void LogEventOne(std::string_view logName);
  // One custom event "try song" whose parameters "LogEventTwice 1" and "LogEventTwice 2" carry the
  // reporting table's name and the query text.
  void LogEventTwice(std::string_view table, std::string_view query);
  // A transaction "transaction" of the product itemName, amount 0, currency "USD". Reports sent this way
  // pass (table name, query text); the item type, and so the query, is not sent.
  void LogTransaction(std::string_view itemName, std::string_view itemType);

  // Replaces the desktop's logging (empty: back to logging). The sink is shared by every instance.
  static void SetSink(Sink sink) { s_sink = std::move(sink); }

 private:
  void Send(const std::string& eventName);
  // Reused for every event and emptied before each one.
  static inline Parameters parameters;
  static inline Sink s_sink;
};

// Classes of the analytics service's own interface that nothing uses.
class AnalyticsLogEvent {};
class AnalyticsManager {};
