#pragma once
// Show and hide motion of a pop-up object: the show clip plays whenever the object is enabled; PlayHide
// plays the hide clip and destroys the object once the clip has run. The clips are states of the object's
// clip player, named by animationShow and animationHide. Without a player nothing plays and the object
// stays.
//
// Template properties: "animationController" (the clip player), "animationShow", "animationHide" (state
// names).

#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Animation;
class PropertyIO;
}  // namespace engine

class PopupMotion : public engine::Component {
 public:
  engine::Handle<engine::Animation> animationController;
  std::string animationShow;
  std::string animationHide;

  void PlayShow();
  void PlayHide();
  // The hide clip's length in seconds, 0 without one.
  float TimeHide() const;
  engine::Routine ClosePopUP(float seconds);

  void OnEnable() override;
  void Properties(engine::PropertyIO& io);
};
