/*
 * Holds the event record's two out-of-line steps: copying a character-pointer payload into an
 * owned string, and composing the log line for a payload that is absent or of another type.
 */
#include "app/core/event_object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/core/debuger.h"

namespace {

std::string ReadableTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

std::any EventObject::CharsToString(const std::any& chars) {
  // any_cast matches the exact type, so the two pointer kinds need separate casts; with any other
  // payload the second one throws.
  const char* text = chars.type() == typeid(char*) ? std::any_cast<char*>(chars) : std::any_cast<const char*>(chars);
  if (!text) return {};
  return std::string(text);
}

void EventObject::ReportWrongPayload(const std::type_info& wanted) const {
  std::string text = "EVSY: ERROR: event " + std::to_string(m_eventId);
  std::string_view name = LocalMessageTypeName(m_eventId);
  if (!name.empty()) text += " (" + std::string(name) + ")";
  text += " expected a payload of type " + ReadableTypeName(wanted);
  text += m_eventObject.has_value() ? " but carries " + ReadableTypeName(m_eventObject.type()) : " but carries none";
  text += "; the event is ignored by this observer";
  Debuger::LogError(text);
}
