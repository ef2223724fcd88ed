#pragma once
// The event bus: observers subscribe per event id; a dispatch calls them synchronously, in subscription
// order, on the main thread. Reach it through Singleton<EventSystem>::GetSingleton().
//
// Dispatch rules:
//   - an observer subscribed twice is called twice; one unsubscribe removes one of the two;
//   - a null observer is skipped;
//   - an observer subscribed to the id during its dispatch is called later in that same dispatch;
//   - an observer unsubscribed during a dispatch is not called once it is gone, and every observer that is
//     still subscribed when the dispatch reaches its place is called: removing one never makes the walk
//     skip its neighbour (the states unsubscribe from inside their own handlers);
//   - a dispatch made from inside a handler runs to its end before the outer one continues;
//   - a handler that throws is logged and the dispatch goes on with the next observer.
// A dispatch allocates nothing: it walks the id's list in place. Removals made while the list is being
// walked leave an empty place that is swept out when the outermost walk of that list ends.

#include <vector>

#include "app/core/event_object.h"
#include "app/core/event_observer.h"
#include "app/core/register_able.h"

class EventObserverList {
 public:
  // Observers in subscription order, removed places included while a walk is on.
  struct Entry {
    EventObserver* observer;
    bool subscribed;
  };

  void Add(EventObserver* observer) { m_entries.push_back({observer, true}); }
  // Removes the first subscribed occurrence; answers whether there was one.
  bool Remove(EventObserver* observer);
  // Observers still subscribed, duplicates and nulls included, in order.
  std::vector<EventObserver*> Observers() const;
  int Count() const;

 private:
  friend class EventSystem;
  void Sweep();

  std::vector<Entry> m_entries;
  int m_walking = 0;     // dispatches of this list now under way (nested ones count)
  bool m_hasHoles = false;
};

class EventSystem : public RegisterAble<int, EventObserverList> {
 public:
  EventSystem() = default;

  void SubscribeEvent(int eventId, EventObserver* observer);
  void SubscribeEvent(LocalMessageType eventId, EventObserver* observer) {
    SubscribeEvent(static_cast<int>(eventId), observer);
  }
  void UnSubscribeEvent(int eventId, EventObserver* observer);
  void UnSubscribeEvent(LocalMessageType eventId, EventObserver* observer) {
    UnSubscribeEvent(static_cast<int>(eventId), observer);
  }

  // Removes every subscription of the observer, on every id (a module leaving the registries).
  void UnSubscribeAll(EventObserver* observer);

  void DispatchEvent(const EventObject& eventObject);
  // Builds the record and dispatches it.
  void DispatchEvent(LocalMessageType eventId, std::any payload = {}) {
    DispatchEvent(EventObject(eventId, std::move(payload)));
  }

 private:
  // Lists are made by SubscribeEvent and never removed: a dispatch may be walking one.
  using RegisterAble::Register;
  using RegisterAble::UnRegister;
};
