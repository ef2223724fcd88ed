#include "app/core/event_system.h"

#include <exception>
#include <string>

#include "app/core/debuger.h"

bool EventObserverList::Remove(EventObserver* observer) {
  for (size_t i = 0; i < m_entries.size(); ++i) {
    Entry& entry = m_entries[i];
    if (!entry.subscribed || entry.observer != observer) continue;
    if (m_walking > 0) {
      // A walk is reading positions: leave the place empty so nobody after it shifts down.
      entry.subscribed = false;
      m_hasHoles = true;
    } else {
      m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return true;
  }
  return false;
}

std::vector<EventObserver*> EventObserverList::Observers() const {
  std::vector<EventObserver*> out;
  for (const Entry& entry : m_entries) {
    if (entry.subscribed) out.push_back(entry.observer);
  }
  return out;
}

int EventObserverList::Count() const {
  int count = 0;
  for (const Entry& entry : m_entries) count += entry.subscribed ? 1 : 0;
  return count;
}

void EventObserverList::Sweep() {
  if (!m_hasHoles) return;
  std::erase_if(m_entries, [](const Entry& e) { return !e.subscribed; });
  m_hasHoles = false;
}

void EventSystem::SubscribeEvent(int eventId, EventObserver* observer) {
  EventObserverList* list = Find(eventId);
  if (!list) {
    Register(eventId, EventObserverList{});
    list = Find(eventId);
  }
  list->Add(observer);
}

void EventSystem::UnSubscribeEvent(int eventId, EventObserver* observer) {
  if (EventObserverList* list = Find(eventId)) list->Remove(observer);
}

void EventSystem::UnSubscribeAll(EventObserver* observer) {
  for (int id : GetAllKeys()) {
    EventObserverList* list = Find(id);
    while (list && list->Remove(observer)) {
    }
  }
}

void EventSystem::DispatchEvent(const EventObject& eventObject) {
  // The list's node never moves while its id stays registered, and lists are never unregistered by the
  // bus, so the pointer stays good through handlers that subscribe to other ids.
  EventObserverList* list = Find(eventObject.m_eventId);
  if (!list) return;

  ++list->m_walking;
  // The length is read again at every step, so observers added by a handler are reached in this walk.
  for (size_t i = 0; i < list->m_entries.size(); ++i) {
    const EventObserverList::Entry entry = list->m_entries[i];
    if (!entry.subscribed || !entry.observer) continue;
    try {
      entry.observer->HandleEvent(eventObject);
    } catch (const std::exception& error) {
      Debuger::LogErrorFormat("EVSY: ERROR: a handler of event {0} failed: {1}", eventObject.m_eventId, error.what());
    } catch (...) {
      Debuger::LogErrorFormat("EVSY: ERROR: a handler of event {0} failed with an unknown error",
                              eventObject.m_eventId);
    }
  }
  if (--list->m_walking == 0) list->Sweep();
}
