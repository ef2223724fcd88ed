/*
 * Counts the fragment walls passed in the current run from two bus events: passing a wall adds
 * one, and entering a level sets the count to zero.
 */
#include "ui/home/receive_unlock_frag_data_module.h"

#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"

ReceiveUnlockFragDataModule::~ReceiveUnlockFragDataModule() {
  // Without a subscription there is nothing to remove, so the event system is not touched.
  if (!m_subscribed) return;
  auto& bus = Singleton<EventSystem>::GetSingleton();
  bus.UnSubscribeEvent(LocalMessageType::CC_PASS_LEVEL_FRAG_WALL, this);
  bus.UnSubscribeEvent(LocalMessageType::CC_ENTER_LEVEL, this);
}

void ReceiveUnlockFragDataModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_PASS_LEVEL_FRAG_WALL, this);
  eventSystem.SubscribeEvent(LocalMessageType::CC_ENTER_LEVEL, this);
  m_subscribed = true;
}

void ReceiveUnlockFragDataModule::HandleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::CC_PASS_LEVEL_FRAG_WALL)) {
    ++fragNum;
  } else if (eventObject.Is(LocalMessageType::CC_ENTER_LEVEL)) {
    Reset();
  }
}
