/*
 * Counts the revives of the current attempt, the purchases and the stocked props, and changes them
 * as messages arrive. PropsDataModule registers itself on the event bus in SubscribeEvents; from
 * then on its HandleEvent passes each message but one to Archiving, whose switch picks the counter
 * to change. The revive count and both limit flags live in memory, while the purchase and prop
 * counts go through PlayerPrefences on each call.
 */
#include "save/records/props_data_module.h"

#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "save/player_prefences.h"
#include "save/records/record_events.h"
#include "save/records/record_services.h"

namespace User::Props::Data {

std::string Archiving::ToString() const {
  return "Archiving: revives " + std::to_string(m_reviveCount) + ", bought " + std::to_string(BuyCount()) + ", props " +
         std::to_string(PropCount());
}

// An absent entry reads as m_propDefaultCount, so a new player holds 2 with nothing written yet;
// the first prop spent stores 1.
int Archiving::PropCount() const { return PlayerPrefences::GetInt(kPropCountKey, m_propDefaultCount); }
void Archiving::PropCount(int value) { PlayerPrefences::SetInt(kPropCountKey, value); }

int Archiving::BuyCount() const { return PlayerPrefences::GetInt(kBuyCountKey, 0); }
void Archiving::BuyCount(int value) {
  PlayerPrefences::SetInt(kBuyCountKey, value);
  // With a maximum of 2, storing 1 tests 1 > 1 and leaves the flag false; storing 2 tests 2 > 1
  // and sets it.
  m_isBuyUpperLimit = value > m_buyMaxCount - 1;
}

void Archiving::Refresh() {
  if (RecordScreenServices::Current().IsSameDay()) return;
  BuyCount(0);
}

void Archiving::HandleEvent(const EventObject& eventObject) {
  switch (eventObject.Type()) {
    case LocalMessageType::CC_REFRESH_PROPSDATAMODULE:
      Refresh();
      break;
    case LocalMessageType::CC_ENTER_LEVEL:
      m_reviveCount = 0;
      m_isReviveUpperLimit = false;
      break;
    case LocalMessageType::CC_SET_REVIVEONCE:
      ++m_reviveCount;
      // The count is raised first, so the third revive tests 3 > 2 and reaches the limit.
      m_isReviveUpperLimit = m_reviveCount > m_reviveMaxCount - 1;
      break;
    case LocalMessageType::CC_RESET_SHOWBUYREVIVECOUNT:
      BuyCount(0);
      break;
    case LocalMessageType::CC_EXPEND_REVIVEPROP:
      if (PropCount() > 0) PropCount(PropCount() - 1);
      break;
    case LocalMessageType::CC_SET_REVIVEPROP:
      // A null answer from PayloadAs leaves the stock as it is.
      if (const int* added = eventObject.PayloadAs<int>()) PropCount(PropCount() + *added);
      break;
    default:
      break;
  }
}

}  // namespace User::Props::Data

PropsDataModule::~PropsDataModule() {
  // The bus holds a pointer to this object, so each id taken in SubscribeEvents is given back
  // here; the two lists must stay the same.
  if (!m_subscribed) return;
  EventSystem& bus = Singleton<EventSystem>::GetSingleton();
  for (LocalMessageType id : {LocalMessageType::CC_REFRESH_PROPSDATAMODULE, LocalMessageType::CC_ENTER_LEVEL,
                              LocalMessageType::CC_SET_REVIVEONCE, LocalMessageType::CC_RESET_SHOWBUYREVIVECOUNT,
                              LocalMessageType::CC_SET_SHOWBUYREVIVEONCE, LocalMessageType::CC_EXPEND_REVIVEPROP,
                              LocalMessageType::CC_SET_REVIVEPROP}) {
    bus.UnSubscribeEvent(id, this);
  }
}

void PropsDataModule::SubscribeEvents() {
  if (m_subscribed) return;
  m_subscribed = true;
  EventSystem& bus = Singleton<EventSystem>::GetSingleton();
  for (LocalMessageType id : {LocalMessageType::CC_REFRESH_PROPSDATAMODULE, LocalMessageType::CC_ENTER_LEVEL,
                              LocalMessageType::CC_SET_REVIVEONCE, LocalMessageType::CC_RESET_SHOWBUYREVIVECOUNT,
                              LocalMessageType::CC_SET_SHOWBUYREVIVEONCE, LocalMessageType::CC_EXPEND_REVIVEPROP,
                              LocalMessageType::CC_SET_REVIVEPROP}) {
    bus.SubscribeEvent(id, this);
  }
}

void PropsDataModule::HandleEvent(const EventObject& eventObject) {
  // The shop opens on this event by its own listener (the shell's wiring); the revive counters are not told.
  if (eventObject.Is(LocalMessageType::CC_SET_SHOWBUYREVIVEONCE)) return;
  m_archiving.HandleEvent(eventObject);
}
