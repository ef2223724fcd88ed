#pragma once
// Tweens: components that move one value of their object from `from` to `to` over `duration` seconds,
// after `delay` seconds, along a curve. They work on widgets and on plain 3D objects alike (position,
// scale and rotation act on the Transform; alpha and colour on the object's widget, else its panel
// (alpha), else the colour of the first component that implements UIColorTarget, else a renderer's
// animated colour (engine/render/color_target.h)), and can be put in any template, 3D ones included.
//
// Time. Every tween runs on unscaled time by default (ignoreTimeScale true), so screens animate while the
// game is paused or slowed; with ignoreTimeScale false it runs on game time (engine/time/time.h).
//
// Playing. An enabled tween plays; the component's enabled flag is the play switch. PlayForward and
// PlayReverse enable it and set the direction; ResetToBeginning puts it back to the start of its current
// direction (factor 0 forward, 1 reversed) and restarts the delay. Style Once stops at the end: the tween
// disables itself and runs its finish callbacks, once per play; Loop starts over, PingPong turns round
// (those never finish). Samples happen in Update; the value at factor f is from + (to - from) * curve(f).
//
// Groups. A tween's group number lets UIPlayTween (engine/ui/ui_play_tween.h) start several together.
//
// Template properties (all tweens): "from", "to" (the value's JSON shape), "duration", "delay" (seconds),
// "style" ("Once", "Loop", "PingPong"), "method" ("Linear", "EaseIn", "EaseOut", "EaseInOut", "BounceIn",
// "BounceOut"), "curve" ([[time, value], ...] keys 0..1, overriding method), "ignoreTimeScale" (bool),
// "tweenGroup" (int); TweenPosition and TweenRotation also "worldSpace" (bool).

#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_types.h"

namespace engine {

class PropertyIO;

// A colour a colour or alpha tween can drive on an object without a widget.
class UIColorTarget {
 public:
  virtual ~UIColorTarget() = default;
  virtual Color TweenColorValue() const = 0;
  virtual void SetTweenColorValue(const Color& color) = 0;
};

class UITweener : public Component {
 public:
  enum class Style { Once, Loop, PingPong };
  enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
  enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

  float Duration() const { return m_duration; }
  void SetDuration(float seconds);
  float Delay() const { return m_delay; }
  void SetDelay(float seconds) { m_delay = seconds; }
  Style GetStyle() const { return m_style; }
  void SetStyle(Style style) { m_style = style; }
  Method GetMethod() const { return m_method; }
  void SetMethod(Method method) { m_method = method; }
  // Keys (time, value) with times in 0..1; an empty list uses the method.
  void SetCurve(std::vector<Vector2> keys) { m_curve = std::move(keys); }
  bool IgnoreTimeScale() const { return m_ignoreTimeScale; }
  void SetIgnoreTimeScale(bool ignore) { m_ignoreTimeScale = ignore; }
  int TweenGroup() const { return m_tweenGroup; }
  void SetTweenGroup(int group) { m_tweenGroup = group; }

  // 0 at the start, 1 at the end, whatever the direction.
  float TweenFactor() const { return static_cast<float>(m_factor); }
  // Jumps to a factor and samples it.
  void SetTweenFactor(float factor);
  Direction GetDirection() const { return m_direction; }

  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Enables the tween and plays it in that direction from where it is.
  void Play(bool forward);
  // Flips the direction (and plays).
  void Toggle();
  // Back to the start of the current direction, with the delay again; samples that start at once.
  void ResetToBeginning();
  // Samples a factor without changing the tween's own (isFinished tells subclasses it is the last one).
  void Sample(float factor, bool isFinished);

  // Finish callbacks of Style Once. Add keeps the others; Set replaces them all.
  uint64_t AddOnFinished(UICallback callback, bool oneShot = false) { return m_onFinished.Add(std::move(callback), oneShot); }
  void SetOnFinished(UICallback callback) { m_onFinished.Set(std::move(callback)); }
  UICallbackList& OnFinishedList() { return m_onFinished; }
  // The tween whose finish callbacks are running now (null outside them).
  static UITweener* Current() { return s_current; }

  // The tweens of an object in a group (all of them for group < 0).
  static std::vector<UITweener*> OfObject(GameObject* object, int group, bool includeChildren);

  void OnEnable() override;
  void Update() override;
  void Properties(PropertyIO& io);

 protected:
  // Applies the value at an eased factor (0..1, maybe beyond for bouncing curves).
  virtual void OnUpdate(float factor, bool isFinished) = 0;
  float Ease(float factor) const;

 private:
  void Step(double delta);

  float m_duration = 1.0f;
  float m_delay = 0.0f;
  Style m_style = Style::Once;
  Method m_method = Method::Linear;
  std::vector<Vector2> m_curve;
  bool m_ignoreTimeScale = true;
  int m_tweenGroup = 0;
  std::string m_styleName = "Once", m_methodName = "Linear";

  double m_factor = 0.0;
  Direction m_direction = Direction::Forward;
  double m_delayLeft = 0.0;
  bool m_playedOnce = false;  // the first enable starts the delay
  UICallbackList m_onFinished;
  static inline UITweener* s_current = nullptr;
};

class TweenPosition : public UITweener {
 public:
  Vector3 from{0, 0, 0}, to{0, 0, 0};
  bool worldSpace = false;
  Vector3 Value() const;
  void SetValue(const Vector3& value);
  // Starts a tween on an object from its current value to `position` (adding the component if needed).
  static TweenPosition* Begin(GameObject* object, float duration, const Vector3& position);
  void Properties(PropertyIO& io);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

class TweenScale : public UITweener {
 public:
  Vector3 from{1, 1, 1}, to{1, 1, 1};
  Vector3 Value() const;
  void SetValue(const Vector3& value);
  static TweenScale* Begin(GameObject* object, float duration, const Vector3& scale);
  void Properties(PropertyIO& io);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

// Rotation by Euler angles in degrees, blended angle by angle (so 0 to 360 turns once round).
class TweenRotation : public UITweener {
 public:
  Vector3 from{0, 0, 0}, to{0, 0, 0};
  bool worldSpace = false;
  static TweenRotation* Begin(GameObject* object, float duration, const Vector3& eulerDegrees);
  void Properties(PropertyIO& io);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

class TweenAlpha : public UITweener {
 public:
  float from = 1.0f, to = 1.0f;
  float Value() const;
  void SetValue(float alpha);
  static TweenAlpha* Begin(GameObject* object, float duration, float alpha);
  void Properties(PropertyIO& io);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

class TweenColor : public UITweener {
 public:
  Color from{1, 1, 1, 1}, to{1, 1, 1, 1};
  Color Value() const;
  void SetValue(const Color& color);
  static TweenColor* Begin(GameObject* object, float duration, const Color& color);
  void Properties(PropertyIO& io);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

// The width of the object's widget (whole units).
class TweenWidth : public UITweener {
 public:
  int from = 100, to = 100;
  static TweenWidth* Begin(GameObject* object, float duration, int width);
  void Properties(PropertyIO& io);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
