#pragma once
// Starts the tweens of a group on a target object (and its children) when its own object is clicked,
// pressed or released, or when Play is called.
//
// Template properties: "tweenTarget" ({"object": id} or "tweenTargetPath"; default its own object),
// "tweenGroup" (int, -1 for every tween), "trigger" ("OnClick", "OnPress", "OnRelease", "Manual"),
// "playDirection" ("Forward", "Reverse", "Toggle"), "resetOnPlay" (bool), "includeChildren" (bool).

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_events.h"

namespace engine {

class UIPlayTween : public Component, public UIEventReceiver {
 public:
  enum class Trigger { OnClick, OnPress, OnRelease, Manual };

  GameObject* TweenTarget() const;
  void SetTweenTarget(GameObject* target) { m_tweenTarget = target; }
  int TweenGroup() const { return m_tweenGroup; }
  void SetTweenGroup(int group) { m_tweenGroup = group; }
  void SetTrigger(Trigger trigger) { m_trigger = trigger; }
  void SetPlayDirection(UITweener::Direction direction) { m_playDirection = direction; }
  void SetResetOnPlay(bool reset) { m_resetOnPlay = reset; }
  void SetIncludeChildren(bool include) { m_includeChildren = include; }

  // Plays the group forward (true) or reversed; the direction setting is applied to that (Reverse flips,
  // Toggle flips each tween's own direction). The finish callbacks run once, when the last tween started
  // this way finishes.
  void Play(bool forward);
  UICallbackList& OnFinishedList() { return m_onFinished; }

  void OnClick() override;
  void OnPress(bool pressed) override;
  void Properties(PropertyIO& io);

 private:
  Handle<GameObject> m_tweenTarget;
  std::string m_tweenTargetPath;
  int m_tweenGroup = 0;
  Trigger m_trigger = Trigger::OnClick;
  UITweener::Direction m_playDirection = UITweener::Direction::Forward;
  bool m_resetOnPlay = false;
  bool m_includeChildren = false;
  std::string m_triggerName = "OnClick", m_directionName = "Forward";
  int m_running = 0;
  uint64_t m_playId = 0;
  UICallbackList m_onFinished;
};

}  // namespace engine
