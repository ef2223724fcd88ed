#pragma once
// The interfaces every screen and every screen-less state holder implements. A module is registered by
// name, hears the event ids it subscribes to from registration on, and lives for the whole process.
//
// A screen (ViewModule) is opened and closed only through the screen registry (ViewModuleManager):
//   OnCreate  builds or fetches the screen's widget tree and answers its root; called at the first
//             opening and again at an opening that finds the tree destroyed. Answer null when the tree
//             cannot be made (a missing template): the registry logs it and does not open the screen.
//   OnOpen    runs at every opening, after the tree has its depth and sits in front.
//   OnClose   runs at every closing, after the tree has moved out of sight; screens that rebuild their tree
//             at each opening destroy it here.
// A data module (DataModule) has no operations of its own beyond the shared ones.

#include <string>

#include "app/core/event_observer.h"

class EventSystem;

namespace engine {
class GameObject;
}

class Module : public EventObserver {
 public:
  // The registry name.
  virtual std::string GetName() const = 0;
  // Subscribes the module to the event ids it hears.
  virtual void SubscribeEvents(EventSystem& eventSystem) = 0;
};

class ViewModule : public Module {
 public:
  virtual engine::GameObject* OnCreate() = 0;
  virtual void OnOpen() = 0;
  virtual void OnClose() = 0;
};

class DataModule : public Module {};
