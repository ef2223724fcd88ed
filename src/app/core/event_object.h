#pragma once
// The record passed on the bus: an event id and an optional payload.
//
// Value payloads (numbers, truth values, enumeration values) travel boxed in a std::any, which keeps
// small values inline, so sending one allocates nothing. A receiver reads the payload through PayloadAs,
// which checks the type: a missing payload or one of another type is logged through the logging gate and
// answers null, and the receiver then ignores that event.
//
//   void HandleEvent(const EventObject& e) override {
//     if (e.Type() == LocalMessageType::CC_PROP_REFRESH) {
//       if (const int* propId = e.PayloadAs<int>()) Refresh(*propId);
//     }
//   }

#include <any>
#include <string>
#include <typeinfo>
#include <utility>

#include "app/core/local_message_type.h"

class EventObject {
 public:
  // A text given as a character pointer travels as a std::string (a null pointer as no payload), so
  // receivers read every text payload as std::string.
  EventObject(int eventid, std::any eventObject = {})
      : m_eventId(eventid), m_eventObject(TextAsString(std::move(eventObject))) {}
  EventObject(LocalMessageType eventid, std::any eventObject = {})
      : EventObject(static_cast<int>(eventid), std::move(eventObject)) {}

  LocalMessageType Type() const { return static_cast<LocalMessageType>(m_eventId); }
  bool Is(LocalMessageType type) const { return m_eventId == static_cast<int>(type); }
  bool HasPayload() const { return m_eventObject.has_value(); }

  // The payload as T, or null (with one log line) when there is none or it holds another type.
  template <class T>
  const T* PayloadAs() const {
    if (const T* value = std::any_cast<T>(&m_eventObject)) return value;
    ReportWrongPayload(typeid(T));
    return nullptr;
  }

  // The payload as T when it holds one, null otherwise, without a log line: for events whose payload
  // may rightly be absent.
  template <class T>
  const T* PayloadIf() const {
    return std::any_cast<T>(&m_eventObject);
  }

  int m_eventId;
  std::any m_eventObject;

 private:
  static std::any TextAsString(std::any payload) {
    if (payload.type() == typeid(const char*) || payload.type() == typeid(char*)) return CharsToString(payload);
    return payload;
  }
  static std::any CharsToString(const std::any& chars);
  void ReportWrongPayload(const std::type_info& wanted) const;
};
