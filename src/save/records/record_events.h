#pragma once
// What the player records announce on the event bus for the parts of the game that show it: the ball and
// its look, the run's HUD and debug switch, and the screens. The records hold the values and their rules;
// what happens on screen when one changes is the listener's (the shell's wiring subscribes the game's
// listeners, a test its own). Each is dispatched at the moment of the change, synchronously, so a listener
// acts exactly where the change is made.
//
// The ids lie past the game's message ids (LocalMessageType, 0 to 87), so they never meet one; the changes
// announced with message ids keep them (CC_PROP_REFRESH, CC_SHIELD_ADD, CC_HEALTH_CHANGE,
// CC_REFRESH_PROP_BY_DIAMOND).

#include <any>
#include <utility>

#include "app/core/event_system.h"
#include "app/core/local_message_type.h"
#include "app/core/singleton.h"

// In number order, without gaps, from kFirstRecordEvent to kLastRecordEvent (ListenToAll walks them).
enum class RecordEvent : int {
  ShieldShown = 1000,        // the armed shield shows on the ball
  ShieldHidden = 1001,       // the shield's blink is over: the shield leaves the ball
  ShieldSounded = 1002,      // the shield fired with sounds on: the ball's shield sound plays
  ShieldBlink = 1003,        // boxed int: the blink colour index (PropsShield::colorSet) the ball wears now
  ShieldBlinkOver = 1004,    // the ball wears its own texture or colour again
  NotDeathChanged = 1005,    // boxed bool: the debug switch that keeps the ball alive
  SavesChanged = 1006,       // SavesShown: the lives for the HUD's saves display
  RechargeStarted = 1007,    // a lives recharge started: the HUD's recharge notifications
  DiamondPriceAsked = 1008,  // boxed int: the price of the purchase under way, for the gem top-up page
};
inline constexpr RecordEvent kFirstRecordEvent = RecordEvent::ShieldShown;
inline constexpr RecordEvent kLastRecordEvent = RecordEvent::DiamondPriceAsked;
static_assert(static_cast<int>(kFirstRecordEvent) >= kLocalMessageTypeCount, "record events never meet a message id");

// The payload of RecordEvent::SavesChanged.
struct SavesShown {
  float saves = 0.0f;
  int savesAsInt = 0;
};

namespace record_events {

inline void Announce(RecordEvent event, std::any payload = {}) {
  Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(static_cast<int>(event), std::move(payload)));
}

// Subscribes the listener to every record event, once each however often it is called.
inline void ListenToAll(EventObserver* listener) {
  EventSystem& bus = Singleton<EventSystem>::GetSingleton();
  for (int id = static_cast<int>(kFirstRecordEvent); id <= static_cast<int>(kLastRecordEvent); ++id) {
    bus.UnSubscribeEvent(id, listener);
    bus.SubscribeEvent(id, listener);
  }
}

inline bool Is(const EventObject& e, RecordEvent event) { return e.m_eventId == static_cast<int>(event); }

}  // namespace record_events
