#pragma once
// Everything that handles events on the bus: screens, data modules, the top-level states, the menu
// controller.

class EventObject;

class EventObserver {
 public:
  virtual ~EventObserver() = default;
  virtual void HandleEvent(const EventObject& eventObject) = 0;
};
