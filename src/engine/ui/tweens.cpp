/*
 * Animates values of an object: a shared base advances a factor between 0 and 1, shapes it by a
 * curve or an easing method, and hands the result to a subclass, which writes a blend of from and
 * to. A frame runs through Update, Step, Sample, Ease and OnUpdate; SetTweenFactor and
 * ResetToBeginning join that path at Sample. The Begin functions pick a starting value and pass it
 * to BeginTween, which configures, plays and rewinds the tween. The component's enabled flag
 * decides whether it runs: Play sets it and Step clears it at the end.
 */
#include "engine/ui/tweens.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/log.h"
#include "engine/render/color_target.h"
#include "engine/templates/property_io.h"
#include "engine/time/time.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"

namespace engine {

namespace {
// Both name lists must keep the order of the enums in tweens.h, because an enumerator's value is
// used directly as the index, in both directions.
constexpr std::array<const char*, 3> kStyleNames{"Once", "Loop", "PingPong"};
constexpr std::array<const char*, 6> kMethodNames{"Linear", "EaseIn", "EaseOut", "EaseInOut", "BounceIn", "BounceOut"};
constexpr double kEndSlack = 1e-6;  // sums of float frame times land a hair short of the end
constexpr float kPi = 3.14159265358979f;

// Matches the exact spelling, case included. An unknown name gives the fallback, so a misspelt
// style plays Once.
template <class E, size_t N>
E FromName(const std::array<const char*, N>& names, const std::string& name, E fallback) {
  for (size_t i = 0; i < N; ++i) {
    if (name == names[i]) return static_cast<E>(i);
  }
  return fallback;
}

// Four arcs of one parabola that meet at 1. Since 2.75 squared is 7.5625, the first reaches 1 at t
// = 1/2.75; the later ones dip to 0.75, 0.9375 and 0.984375, and the last ends at 1 for t = 1.
float BounceOut(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

// The colour of an object without a widget: a component of the toolkit's colour kind, else a renderer's
// animated colour. False when it has neither.
bool ReadColor(GameObject* object, Color& color) {
  // Two separate passes, so that a UIColorTarget anywhere on the object wins over a ColorTarget
  // listed before it.
  for (Component* c : object->AllComponents()) {
    if (auto* target = dynamic_cast<UIColorTarget*>(c)) {
      color = target->TweenColorValue();
      return true;
    }
  }
  for (Component* c : object->AllComponents()) {
    if (auto* target = dynamic_cast<ColorTarget*>(c)) {
      color = target->AnimatedColor();
      return true;
    }
  }
  return false;
}

// Searches in the same order as ReadColor, so a colour that is read, changed and written back
// lands on the component it came from. Does nothing when there is no target.
void WriteColor(GameObject* object, const Color& color) {
  for (Component* c : object->AllComponents()) {
    if (auto* target = dynamic_cast<UIColorTarget*>(c)) return target->SetTweenColorValue(color);
  }
  for (Component* c : object->AllComponents()) {
    if (auto* target = dynamic_cast<ColorTarget*>(c)) return target->SetAnimatedColor(color);
  }
}
}  // namespace

// A negative duration becomes 0, which Step treats as finishing in a single update.
void UITweener::SetDuration(float seconds) { m_duration = std::max(0.0f, seconds); }

// Leaves the delay, direction and enabled flag alone, and runs no finish callbacks, even at factor
// 1.
void UITweener::SetTweenFactor(float factor) {
  m_factor = std::clamp(static_cast<double>(factor), 0.0, 1.0);
  Sample(static_cast<float>(m_factor), false);
}

void UITweener::Play(bool forward) {
  m_direction = forward ? Direction::Forward : Direction::Reverse;
  SetEnabled(true);
}

// Continues from the current factor: at 0.3 going forward, it heads back from 0.3. A new tween
// counts as Forward, so its first Toggle plays in reverse.
void UITweener::Toggle() { Play(m_direction != Direction::Forward); }

// Reads the direction, so set that first. It also counts as the first start, so a later OnEnable
// does not set the delay again.
void UITweener::ResetToBeginning() {
  m_factor = m_direction == Direction::Reverse ? 1.0 : 0.0;
  m_delayLeft = m_delay;
  m_playedOnce = true;
  Sample(static_cast<float>(m_factor), false);
}

// Only the input is held to 0..1; a curve's values may lie outside it, and OnUpdate then goes past
// from or to.
void UITweener::Sample(float factor, bool isFinished) { OnUpdate(Ease(std::clamp(factor, 0.0f, 1.0f)), isFinished); }

float UITweener::Ease(float t) const {
  // Expects keys in ascending time: Properties sorts the ones it reads, while SetCurve keeps the
  // order it is given. Before the first key and after the last the value stays flat.
  if (!m_curve.empty()) {
    if (t <= m_curve.front().x) return m_curve.front().y;
    for (size_t i = 1; i < m_curve.size(); ++i) {
      const Vector2 &a = m_curve[i - 1], &b = m_curve[i];
      // With keys (0, 0), (0.5, 2), (1, 1), t = 0.75 falls in the second span and gives 2 - 1 *
      // 0.25 / 0.5 = 1.5. The b.x > a.x test keeps a span of no length from dividing by zero.
      if (t <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (t - a.x) / (b.x - a.x) : b.y;
    }
    return m_curve.back().y;
  }
  // At t = 0.5 EaseIn gives about 0.29, EaseOut about 0.71 and EaseInOut 0.5.
  switch (m_method) {
    case Method::Linear: return t;
    case Method::EaseIn: return 1.0f - std::cos(t * kPi * 0.5f);
    case Method::EaseOut: return std::sin(t * kPi * 0.5f);
    case Method::EaseInOut: return 0.5f - 0.5f * std::cos(t * kPi);
    // BounceOut mirrored in both time and value, so the bounces come at the start.
    case Method::BounceIn: return 1.0f - BounceOut(1.0f - t);
    case Method::BounceOut: return BounceOut(t);
  }
  return t;
}

std::vector<UITweener*> UITweener::OfObject(GameObject* object, int group, bool includeChildren) {
  std::vector<UITweener*> out;
  if (!object) return out;
  std::vector<UITweener*> all =
      includeChildren ? object->GetComponentsInChildren<UITweener>(true) : object->GetComponents<UITweener>();
  for (UITweener* t : all) {
    if (group < 0 || t->m_tweenGroup == group) out.push_back(t);
  }
  return out;
}

// The delay is set on the first enable only. A tween that is disabled and enabled again carries on
// from its factor and whatever delay was left.
void UITweener::OnEnable() {
  if (!m_playedOnce) {
    m_playedOnce = true;
    m_delayLeft = m_delay;
  }
}

void UITweener::Update() {
  double dt = m_ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  if (m_delayLeft > 0) {
    m_delayLeft -= dt;
    if (m_delayLeft > 0) return;
    // With 0.010 s of delay left and a 0.016 s frame, m_delayLeft falls to -0.006 and the tween
    // advances by 0.006 s, so its timing does not depend on where frames fall.
    dt = -m_delayLeft;  // the part of the frame after the delay ran out
    m_delayLeft = 0;
  }
  Step(dt);
}

void UITweener::Step(double dt) {
  double dir = m_direction == Direction::Reverse ? -1.0 : 1.0;
  // A 0.5 s step of a 2 s tween adds 0.25. A zero duration takes the whole way at once instead of
  // dividing by zero.
  double amount = m_duration > 0 ? dt / m_duration : 1.0;
  m_factor += dir * amount;
  if (m_style == Style::Loop) {
    // Taking off the floor keeps the overshoot: 1.25 becomes 0.25, and in reverse -0.25 becomes
    // 0.75, as its floor is -1.
    if (m_factor > 1.0) m_factor -= std::floor(m_factor);
    else if (m_factor < 0.0) m_factor -= std::floor(m_factor);
  } else if (m_style == Style::PingPong) {
    // The overshoot is reflected: 1.2 becomes 0.8 heading back, and -0.2 becomes 0.2 heading
    // forward. The floor keeps a very long step in range, as 2.3 becomes 0.7.
    if (m_factor > 1.0) {
      m_factor = 1.0 - (m_factor - std::floor(m_factor));
      m_direction = Direction::Reverse;
    } else if (m_factor < 0.0) {
      m_factor = -m_factor;
      m_factor -= std::floor(m_factor);
      m_direction = Direction::Forward;
    }
  }
  // The end depends on the direction of travel, 1 going forward and 0 in reverse. The slack lets
  // 0.9999995 count as arrived rather than costing another frame.
  bool finished = m_style == Style::Once && (dir > 0 ? m_factor >= 1.0 - kEndSlack : m_factor <= kEndSlack);
  if (!finished) {
    Sample(static_cast<float>(m_factor), false);
    return;
  }
  // Drops overshoot and slack, so the last sample is taken exactly at the end, before the
  // callbacks look at the object.
  m_factor = dir > 0 ? 1.0 : 0.0;
  Sample(static_cast<float>(m_factor), true);
  // Switched off before the callbacks, so a callback can play the tween again.
  SetEnabled(false);
  // Saved and restored, so that if a callback makes another tween finish inside it, Current()
  // returns to this one afterwards.
  UITweener* previous = s_current;
  s_current = this;
  m_onFinished.Invoke();
  s_current = previous;
}

// Style and method travel as text: the names are filled in before writing and turned back into
// enumerators after reading. Subclasses call this first, then add their own fields.
void UITweener::Properties(PropertyIO& io) {
  if (!io.IsReading()) {
    m_styleName = kStyleNames[static_cast<int>(m_style)];
    m_methodName = kMethodNames[static_cast<int>(m_method)];
  }
  io.Field("duration", m_duration);
  io.Field("delay", m_delay);
  io.Field("style", m_styleName);
  io.Field("method", m_methodName);
  io.Field("curve", m_curve);
  io.Field("ignoreTimeScale", m_ignoreTimeScale);
  io.Field("tweenGroup", m_tweenGroup);
  if (io.IsReading()) {
    m_style = FromName(kStyleNames, m_styleName, Style::Once);
    m_method = FromName(kMethodNames, m_methodName, Method::Linear);
    // Reading fills the fields directly, bypassing SetDuration, so its lower limit is applied
    // again here.
    m_duration = std::max(0.0f, m_duration);
    std::sort(m_curve.begin(), m_curve.end(), [](const Vector2& a, const Vector2& b) { return a.x < b.x; });
  }
}

namespace {
// Sets up a tween started from code: from the current value to the given one, from the beginning.
template <class T, class V>
T* BeginTween(GameObject* object, float duration, const V& from, const V& to) {
  if (!object) {
    LogWarning("UIKT: a tween was started on no object");
    return nullptr;
  }
  // An existing tween of the same type is reused, so two never compete for one value. Its style,
  // method, curve, delay and callbacks stay as they were.
  T* tween = object->GetComponent<T>();
  if (!tween) tween = object->AddComponent<T>();
  tween->from = from;
  tween->to = to;
  tween->SetDuration(duration);
  // Must come before the reset, which rewinds according to direction: a tween last played in
  // reverse would otherwise go to factor 1 and show the target value at once.
  tween->PlayForward();
  tween->ResetToBeginning();
  // Shows the end value immediately. The tween stays enabled, so its finish callbacks still wait
  // for a later Update.
  if (duration <= 0.0f) tween->SetTweenFactor(1.0f);
  return tween;
}
}  // namespace

// --- TweenPosition ---

Vector3 TweenPosition::Value() const {
  return worldSpace ? GetTransform()->Position() : GetTransform()->LocalPosition();
}
void TweenPosition::SetValue(const Vector3& v) {
  if (worldSpace) GetTransform()->SetPosition(v);
  else GetTransform()->SetLocalPosition(v);
}
// The eased factor may pass 1 with a custom curve: from 0 to 10 at factor 1.2 gives 12.
void TweenPosition::OnUpdate(float f, bool) { SetValue(from + (to - from) * f); }
TweenPosition* TweenPosition::Begin(GameObject* object, float duration, const Vector3& position) {
  Vector3 current = object ? object->GetTransform()->LocalPosition() : Vector3(0);
  // An existing tween may work in world space; its Value() reads the space that SetValue will
  // write. A null object goes on to BeginTween, which logs it and returns null.
  if (auto* existing = object ? object->GetComponent<TweenPosition>() : nullptr) current = existing->Value();
  return BeginTween<TweenPosition>(object, duration, current, position);
}
void TweenPosition::Properties(PropertyIO& io) {
  UITweener::Properties(io);
  io.Field("from", from);
  io.Field("to", to);
  io.Field("worldSpace", worldSpace);
}

// --- TweenScale ---

Vector3 TweenScale::Value() const { return GetTransform()->LocalScale(); }
void TweenScale::SetValue(const Vector3& v) { GetTransform()->SetLocalScale(v); }
void TweenScale::OnUpdate(float f, bool) { SetValue(from + (to - from) * f); }
TweenScale* TweenScale::Begin(GameObject* object, float duration, const Vector3& scale) {
  Vector3 current = object ? object->GetTransform()->LocalScale() : Vector3(1);
  return BeginTween<TweenScale>(object, duration, current, scale);
}
void TweenScale::Properties(PropertyIO& io) {
  UITweener::Properties(io);
  io.Field("from", from);
  io.Field("to", to);
}

// --- TweenRotation ---

void TweenRotation::OnUpdate(float f, bool) {
  // Angles are not taken the short way round: from 350 to 10, the halfway point is 180.
  Vector3 e = from + (to - from) * f;
  if (worldSpace) GetTransform()->SetEulerAngles(e);
  else GetTransform()->SetLocalEulerAngles(e);
}
TweenRotation* TweenRotation::Begin(GameObject* object, float duration, const Vector3& eulerDegrees) {
  Vector3 current = object ? object->GetTransform()->LocalEulerAngles() : Vector3(0);
  return BeginTween<TweenRotation>(object, duration, current, eulerDegrees);
}
void TweenRotation::Properties(PropertyIO& io) {
  UITweener::Properties(io);
  io.Field("from", from);
  io.Field("to", to);
  io.Field("worldSpace", worldSpace);
}

// --- TweenAlpha ---

float TweenAlpha::Value() const {
  // A widget comes first, then a panel, then a colour target; with none of them the object counts
  // as opaque. SetValue follows the same order.
  GameObject* o = GetGameObject();
  if (auto* w = o->GetComponent<UIWidget>()) return w->Alpha();
  if (auto* p = o->GetComponent<UIPanel>()) return p->Alpha();
  Color color;
  return ReadColor(o, color) ? color.a : 1.0f;
}
void TweenAlpha::SetValue(float alpha) {
  GameObject* o = GetGameObject();
  if (auto* w = o->GetComponent<UIWidget>()) {
    w->SetAlpha(alpha);
  } else if (auto* p = o->GetComponent<UIPanel>()) {
    p->SetAlpha(alpha);
  } else {
    Color color;
    // The colour is read first because only its alpha is replaced; without a target there is
    // nothing to write.
    if (!ReadColor(o, color)) return;
    color.a = alpha;
    WriteColor(o, color);
  }
}
void TweenAlpha::OnUpdate(float f, bool) { SetValue(from + (to - from) * f); }
TweenAlpha* TweenAlpha::Begin(GameObject* object, float duration, float alpha) {
  float current = 1.0f;
  if (object) {
    if (auto* w = object->GetComponent<UIWidget>()) current = w->Alpha();
    else if (auto* p = object->GetComponent<UIPanel>()) current = p->Alpha();
  }
  return BeginTween<TweenAlpha>(object, duration, current, alpha);
}
void TweenAlpha::Properties(PropertyIO& io) {
  UITweener::Properties(io);
  io.Field("from", from);
  io.Field("to", to);
}

// --- TweenColor ---

Color TweenColor::Value() const {
  GameObject* o = GetGameObject();
  if (auto* w = o->GetComponent<UIWidget>()) return w->GetColor();
  // ReadColor leaves its argument alone when it finds nothing, so white remains the answer.
  Color color(1, 1, 1, 1);
  ReadColor(o, color);
  return color;
}
void TweenColor::SetValue(const Color& color) {
  GameObject* o = GetGameObject();
  if (auto* w = o->GetComponent<UIWidget>()) w->SetColor(color);
  else WriteColor(o, color);
}
void TweenColor::OnUpdate(float f, bool) { SetValue(from + (to - from) * f); }
TweenColor* TweenColor::Begin(GameObject* object, float duration, const Color& color) {
  Color current(1, 1, 1, 1);
  if (object) {
    if (auto* w = object->GetComponent<UIWidget>()) current = w->GetColor();
  }
  return BeginTween<TweenColor>(object, duration, current, color);
}
void TweenColor::Properties(PropertyIO& io) {
  UITweener::Properties(io);
  io.Field("from", from);
  io.Field("to", to);
}

// --- TweenWidth ---

void TweenWidth::OnUpdate(float f, bool) {
  // Rounds to the nearest whole unit, halves away from zero: from 100 to 105 at factor 0.5 is
  // 102.5, giving 103. Without a widget the tween still runs but changes nothing.
  if (auto* w = GetComponent<UIWidget>()) w->SetWidth(static_cast<int>(std::lround(from + (to - from) * f)));
}
TweenWidth* TweenWidth::Begin(GameObject* object, float duration, int width) {
  // Used as the starting width when the object has no widget to ask.
  int current = 100;
  if (object) {
    if (auto* w = object->GetComponent<UIWidget>()) current = w->Width();
  }
  return BeginTween<TweenWidth>(object, duration, current, width);
}
void TweenWidth::Properties(PropertyIO& io) {
  UITweener::Properties(io);
  io.Field("from", from);
  io.Field("to", to);
}

}  // namespace engine
