#pragma once
// TransformUtils: the game's static scene-graph helpers.
//
// Two halves share the class. The axis half (transform_utils_axes.cpp) changes one or more coordinates of
// a position, scale or rotation without touching the rest, moves at a speed, aligns, turns towards a
// target and measures distances. The search half (transform_utils_search.cpp) lists descendants, finds
// nodes by name, numbered prefix or tag, re-parents and copies nodes, and hides and shows them by moving
// them 100000 units along their local X axis instead of deactivating them.
//
// Subjects: every operation that takes a "subject" accepts a game object, any component (a Transform
// included) or a weak handle to one of them, and works on that object's transform. A missing subject (a
// null pointer, or a handle whose object was destroyed) makes the operation do nothing; hold handles
// across frames so that a destroyed object reads as missing instead of dangling.
//
// Positions are world positions unless `local` is set; scales are always local; angles are Euler angles
// in degrees as the engine reads them (each in [0, 360)). `reverse` negates every amount before use.
// Absent arrays are empty optionals, distinct from empty arrays. Main thread only.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "collections/list.h"
#include "engine/math/types.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

// A game object, a component, a handle to either, or null.
template <class S>
concept TransformSubject =
    std::is_convertible_v<S, engine::GameObject*> || std::is_convertible_v<S, engine::Component*>;

class TransformUtils {
 public:
  using TransformArray = std::vector<engine::Transform*>;

  // ---- Hiding by moving -------------------------------------------------------------------------------
  static constexpr float hideDistance = 100000.0f;      // units moved along local X to hide
  static constexpr float hideCheckDistance = -50000.0f;  // local X below which a node counts as hidden

  // A transform found by the sorted prefix search, with its sort key. Text form "{Number}. {name}".
  struct NumberedTransform {
    engine::Transform* Transform = nullptr;
    int Number = 0;
    NumberedTransform() = default;
    NumberedTransform(engine::Transform* transform, int number) : Transform(transform), Number(number) {}
    std::string ToString() const;
    friend bool operator==(const NumberedTransform&, const NumberedTransform&) = default;
  };

  // ---- Conversions -------------------------------------------------------------------------------------
  static engine::Transform* ToTransform(std::nullptr_t) { return nullptr; }
  static engine::Transform* ToTransform(const engine::GameObject* object) {
    return object ? object->GetTransform() : nullptr;
  }
  static engine::Transform* ToTransform(const engine::Component* component) {
    return component ? component->GetTransform() : nullptr;
  }
  // Handles (and anything else that converts to an object or a component).
  template <TransformSubject S>
    requires(!std::is_pointer_v<S> && !std::is_null_pointer_v<S>)
  static engine::Transform* ToTransform(const S& subject) {
    if constexpr (std::is_convertible_v<S, engine::GameObject*>) {
      return ToTransform(static_cast<engine::GameObject*>(subject));
    } else {
      return ToTransform(static_cast<engine::Component*>(subject));
    }
  }
  // Element by element, missing elements giving null entries; an absent array gives an absent result.
  template <TransformSubject S>
  static TransformArray ToTransforms(std::span<const S> items) {
    TransformArray out;
    out.reserve(items.size());
    for (const S& item : items) out.push_back(ToTransform(item));
    return out;
  }
  template <TransformSubject S>
  static TransformArray ToTransforms(const std::vector<S>& items) {
    return ToTransforms(std::span<const S>(items));
  }
  template <TransformSubject S>
  static std::optional<TransformArray> ToTransforms(const std::vector<S>* items) {
    if (!items) return std::nullopt;
    return ToTransforms(std::span<const S>(*items));
  }
  // A growable list copied into an array; absent for an absent list.
  static std::optional<TransformArray> ToArray(const ArrayUtils::List<engine::Transform*>* list);

  // =======================================================================================================
  // Axis helpers
  // =======================================================================================================
  //
  // One family per property. Pair members take a two-float vector (its x and y), a three-float vector
  // (the components the axes name), one float for both axes, or two floats; the all-axes members take a
  // three-float vector, one float for all three, or three floats.
  //   Set*       replace position coordinates           (local)
  //   Move*      add to position coordinates             (local, reverse)
  //   Speed*     Move* by velocity × smoothed frame time (local, reverse)
  //   SetScale*  replace local-scale components          (reverse)
  //   Scale*     multiply local-scale components         (reverse)
  //   SetAngle*  replace Euler angles                    (local)

  // Set
  template <TransformSubject S>
  static void SetX(S subject, float newX, bool local = false) {
    ApplyPosition(ToTransform(subject), kX, newX, 0.0f, 0.0f, local);
  }
  template <TransformSubject S>
  static void SetY(S subject, float newY, bool local = false) {
    ApplyPosition(ToTransform(subject), kY, 0.0f, newY, 0.0f, local);
  }
  template <TransformSubject S>
  static void SetZ(S subject, float newZ, bool local = false) {
    ApplyPosition(ToTransform(subject), kZ, 0.0f, 0.0f, newZ, local);
  }
  template <TransformSubject S>
  static void SetXY(S subject, engine::Vector2 newXY, bool local = false) {
    ApplyPosition(ToTransform(subject), kXY, newXY.x, newXY.y, 0.0f, local);
  }
  template <TransformSubject S>
  static void SetXY(S subject, const engine::Vector3& newXY, bool local = false) {
    ApplyPosition(ToTransform(subject), kXY, newXY.x, newXY.y, 0.0f, local);
  }
  template <TransformSubject S>
  static void SetXY(S subject, float newXY, bool local = false) {
    ApplyPosition(ToTransform(subject), kXY, newXY, newXY, 0.0f, local);
  }
  template <TransformSubject S>
  static void SetXY(S subject, float newX, float newY, bool local = false) {
    ApplyPosition(ToTransform(subject), kXY, newX, newY, 0.0f, local);
  }
  template <TransformSubject S>
  static void SetXZ(S subject, engine::Vector2 newXZ, bool local = false) {
    ApplyPosition(ToTransform(subject), kXZ, newXZ.x, 0.0f, newXZ.y, local);
  }
  template <TransformSubject S>
  static void SetXZ(S subject, const engine::Vector3& newXZ, bool local = false) {
    ApplyPosition(ToTransform(subject), kXZ, newXZ.x, 0.0f, newXZ.z, local);
  }
  template <TransformSubject S>
  static void SetXZ(S subject, float newXZ, bool local = false) {
    ApplyPosition(ToTransform(subject), kXZ, newXZ, 0.0f, newXZ, local);
  }
  template <TransformSubject S>
  static void SetXZ(S subject, float newX, float newZ, bool local = false) {
    ApplyPosition(ToTransform(subject), kXZ, newX, 0.0f, newZ, local);
  }
  template <TransformSubject S>
  static void SetYZ(S subject, engine::Vector2 newYZ, bool local = false) {
    ApplyPosition(ToTransform(subject), kYZ, 0.0f, newYZ.x, newYZ.y, local);
  }
  template <TransformSubject S>
  static void SetYZ(S subject, const engine::Vector3& newYZ, bool local = false) {
    ApplyPosition(ToTransform(subject), kYZ, 0.0f, newYZ.y, newYZ.z, local);
  }
  template <TransformSubject S>
  static void SetYZ(S subject, float newYZ, bool local = false) {
    ApplyPosition(ToTransform(subject), kYZ, 0.0f, newYZ, newYZ, local);
  }
  template <TransformSubject S>
  static void SetYZ(S subject, float newY, float newZ, bool local = false) {
    ApplyPosition(ToTransform(subject), kYZ, 0.0f, newY, newZ, local);
  }
  template <TransformSubject S>
  static void Set(S subject, const engine::Vector3& newXYZ, bool local = false) {
    ApplyPosition(ToTransform(subject), kXYZ, newXYZ.x, newXYZ.y, newXYZ.z, local);
  }
  template <TransformSubject S>
  static void Set(S subject, float newXYZ, bool local = false) {
    ApplyPosition(ToTransform(subject), kXYZ, newXYZ, newXYZ, newXYZ, local);
  }
  template <TransformSubject S>
  static void Set(S subject, float newX, float newY, float newZ, bool local = false) {
    ApplyPosition(ToTransform(subject), kXYZ, newX, newY, newZ, local);
  }

  // Move
  template <TransformSubject S>
  static void MoveX(S subject, float moveByX, bool local = false, bool reverse = false) {
    ApplyMove(ToTransform(subject), kX, moveByX, 0.0f, 0.0f, local, reverse);
  }
  template <TransformSubject S>
  static void MoveY(S subject, float moveByY, bool local = false, bool reverse = false) {
    ApplyMove(ToTransform(subject), kY, 0.0f, moveByY, 0.0f, local, reverse);
  }
  template <TransformSubject S>
  static void MoveZ(S subject, float moveByZ, bool local = false, bool reverse = false) {
    ApplyMove(ToTransform(subject), kZ, 0.0f, 0.0f, moveByZ, local, reverse);
  }
  template <TransformSubject S>
  static void MoveXY(S subject, engine::Vector2 moveByXY, bool local = false, bool reverse = false) {
    ApplyMove(ToTransform(subject), kXY, moveByXY.x, moveByXY.y, 0.0f, local, reverse);
  }
  template <TransformSubject S>
  static void MoveXY(S subject, const engine::Vector3& moveByXY, bool local = false, bool reverse = false) {
    ApplyMove(ToTransform(subject), kXY, moveByXY.x, moveByXY.y, 0.0f, local, reverse);
  }
  template <TransformSubject S>
  static void MoveXY(S subject, float moveByXY, bool local = false, bool reverse = false) {
    ApplyMove(ToTransform(subject), kXY, moveByXY, moveByXY, 0.0f, local, reverse);
  }
  template <TransformSubject S>
  static void MoveXY(S subject, float moveByX, float moveByY, bool local = false, bool reverse = false) {
    ApplyMove(ToTransform(subject), kXY, moveByX, moveByY, 0.0f, local, reverse);
  }
  template <TransformSubject S>
  static void MoveXZ(S subject, engine::Vector2 moveByXZ, bool local = false, bool reverse = false) {
    ApplyMove(ToTransform(subject), kXZ, moveByXZ.x, 0.0f, moveByXZ.y, local, reverse);
  }
  template <TransformSubject S>
  static void MoveXZ(S subject, const engine::Vector3& moveByXZ, bool local = false, bool reverse = false) {
    ApplyMove(ToTransform(subject), kXZ, moveByXZ.x, 0.0f, moveByXZ.z, local, reverse);
  }
  template <TransformSubject S>
  static void MoveXZ(S subject, float moveByXZ, bool local = false, bool reverse = false) {
    ApplyMove(ToTransform(subject), kXZ, moveByXZ, 0.0f, moveByXZ, local, reverse);
  }
  template <TransformSubject S>
  static void MoveXZ(S subject, float moveByX, float moveByZ, bool local = false, bool reverse = false) {
    ApplyMove(ToTransform(subject), kXZ, moveByX, 0.0f, moveByZ, local, reverse);
  }
  template <TransformSubject S>
  static void MoveYZ(S subject, engine::Vector2 moveByYZ, bool local = false, bool reverse = false) {
    ApplyMove(ToTransform(subject), kYZ, 0.0f, moveByYZ.x, moveByYZ.y, local, reverse);
  }
  template <TransformSubject S>
  static void MoveYZ(S subject, const engine::Vector3& moveByYZ, bool local = false, bool reverse = false) {
    ApplyMove(ToTransform(subject), kYZ, 0.0f, moveByYZ.y, moveByYZ.z, local, reverse);
  }
  template <TransformSubject S>
  static void MoveYZ(S subject, float moveByYZ, bool local = false, bool reverse = false) {
    ApplyMove(ToTransform(subject), kYZ, 0.0f, moveByYZ, moveByYZ, local, reverse);
  }
  template <TransformSubject S>
  static void MoveYZ(S subject, float moveByY, float moveByZ, bool local = false, bool reverse = false) {
    ApplyMove(ToTransform(subject), kYZ, 0.0f, moveByY, moveByZ, local, reverse);
  }
  template <TransformSubject S>
  static void Move(S subject, const engine::Vector3& moveBy, bool local = false, bool reverse = false) {
    ApplyMove(ToTransform(subject), kXYZ, moveBy.x, moveBy.y, moveBy.z, local, reverse);
  }
  template <TransformSubject S>
  static void Move(S subject, float moveBy, bool local = false, bool reverse = false) {
    ApplyMove(ToTransform(subject), kXYZ, moveBy, moveBy, moveBy, local, reverse);
  }
  template <TransformSubject S>
  static void Move(S subject, float moveByX, float moveByY, float moveByZ, bool local = false, bool reverse = false) {
    ApplyMove(ToTransform(subject), kXYZ, moveByX, moveByY, moveByZ, local, reverse);
  }

  // Speed
  template <TransformSubject S>
  static void SpeedX(S subject, float velocityX, bool local = false, bool reverse = false) {
    ApplySpeed(ToTransform(subject), kX, velocityX, 0.0f, 0.0f, local, reverse);
  }
  template <TransformSubject S>
  static void SpeedY(S subject, float velocityY, bool local = false, bool reverse = false) {
    ApplySpeed(ToTransform(subject), kY, 0.0f, velocityY, 0.0f, local, reverse);
  }
  template <TransformSubject S>
  static void SpeedZ(S subject, float velocityZ, bool local = false, bool reverse = false) {
    ApplySpeed(ToTransform(subject), kZ, 0.0f, 0.0f, velocityZ, local, reverse);
  }
  template <TransformSubject S>
  static void SpeedXY(S subject, engine::Vector2 velocityXY, bool local = false, bool reverse = false) {
    ApplySpeed(ToTransform(subject), kXY, velocityXY.x, velocityXY.y, 0.0f, local, reverse);
  }
  template <TransformSubject S>
  static void SpeedXY(S subject, const engine::Vector3& velocityXY, bool local = false, bool reverse = false) {
    ApplySpeed(ToTransform(subject), kXY, velocityXY.x, velocityXY.y, 0.0f, local, reverse);
  }
  template <TransformSubject S>
  static void SpeedXY(S subject, float velocityXY, bool local = false, bool reverse = false) {
    ApplySpeed(ToTransform(subject), kXY, velocityXY, velocityXY, 0.0f, local, reverse);
  }
  template <TransformSubject S>
  static void SpeedXY(S subject, float velocityX, float velocityY, bool local = false, bool reverse = false) {
    ApplySpeed(ToTransform(subject), kXY, velocityX, velocityY, 0.0f, local, reverse);
  }
  template <TransformSubject S>
  static void SpeedXZ(S subject, engine::Vector2 velocityXZ, bool local = false, bool reverse = false) {
    ApplySpeed(ToTransform(subject), kXZ, velocityXZ.x, 0.0f, velocityXZ.y, local, reverse);
  }
  template <TransformSubject S>
  static void SpeedXZ(S subject, const engine::Vector3& velocityXZ, bool local = false, bool reverse = false) {
    ApplySpeed(ToTransform(subject), kXZ, velocityXZ.x, 0.0f, velocityXZ.z, local, reverse);
  }
  template <TransformSubject S>
  static void SpeedXZ(S subject, float velocityXZ, bool local = false, bool reverse = false) {
    ApplySpeed(ToTransform(subject), kXZ, velocityXZ, 0.0f, velocityXZ, local, reverse);
  }
  template <TransformSubject S>
  static void SpeedXZ(S subject, float velocityX, float velocityZ, bool local = false, bool reverse = false) {
    ApplySpeed(ToTransform(subject), kXZ, velocityX, 0.0f, velocityZ, local, reverse);
  }
  template <TransformSubject S>
  static void SpeedYZ(S subject, engine::Vector2 velocityYZ, bool local = false, bool reverse = false) {
    ApplySpeed(ToTransform(subject), kYZ, 0.0f, velocityYZ.x, velocityYZ.y, local, reverse);
  }
  template <TransformSubject S>
  static void SpeedYZ(S subject, const engine::Vector3& velocityYZ, bool local = false, bool reverse = false) {
    ApplySpeed(ToTransform(subject), kYZ, 0.0f, velocityYZ.y, velocityYZ.z, local, reverse);
  }
  template <TransformSubject S>
  static void SpeedYZ(S subject, float velocityYZ, bool local = false, bool reverse = false) {
    ApplySpeed(ToTransform(subject), kYZ, 0.0f, velocityYZ, velocityYZ, local, reverse);
  }
  template <TransformSubject S>
  static void SpeedYZ(S subject, float velocityY, float velocityZ, bool local = false, bool reverse = false) {
    ApplySpeed(ToTransform(subject), kYZ, 0.0f, velocityY, velocityZ, local, reverse);
  }
  template <TransformSubject S>
  static void Speed(S subject, const engine::Vector3& velocity, bool local = false, bool reverse = false) {
    ApplySpeed(ToTransform(subject), kXYZ, velocity.x, velocity.y, velocity.z, local, reverse);
  }
  template <TransformSubject S>
  static void Speed(S subject, float velocity, bool local = false, bool reverse = false) {
    ApplySpeed(ToTransform(subject), kXYZ, velocity, velocity, velocity, local, reverse);
  }
  template <TransformSubject S>
  static void Speed(S subject, float velocityX, float velocityY, float velocityZ, bool local = false, bool reverse = false) {
    ApplySpeed(ToTransform(subject), kXYZ, velocityX, velocityY, velocityZ, local, reverse);
  }

  // SetScale
  template <TransformSubject S>
  static void SetScaleX(S subject, float newScaleX, bool reverse = false) {
    ApplyScale(ToTransform(subject), kX, newScaleX, 0.0f, 0.0f, reverse);
  }
  template <TransformSubject S>
  static void SetScaleY(S subject, float newScaleY, bool reverse = false) {
    ApplyScale(ToTransform(subject), kY, 0.0f, newScaleY, 0.0f, reverse);
  }
  template <TransformSubject S>
  static void SetScaleZ(S subject, float newScaleZ, bool reverse = false) {
    ApplyScale(ToTransform(subject), kZ, 0.0f, 0.0f, newScaleZ, reverse);
  }
  template <TransformSubject S>
  static void SetScaleXY(S subject, engine::Vector2 newScaleXY, bool reverse = false) {
    ApplyScale(ToTransform(subject), kXY, newScaleXY.x, newScaleXY.y, 0.0f, reverse);
  }
  template <TransformSubject S>
  static void SetScaleXY(S subject, const engine::Vector3& newScaleXY, bool reverse = false) {
    ApplyScale(ToTransform(subject), kXY, newScaleXY.x, newScaleXY.y, 0.0f, reverse);
  }
  template <TransformSubject S>
  static void SetScaleXY(S subject, float newScaleXY, bool reverse = false) {
    ApplyScale(ToTransform(subject), kXY, newScaleXY, newScaleXY, 0.0f, reverse);
  }
  template <TransformSubject S>
  static void SetScaleXY(S subject, float newScaleX, float newScaleY, bool reverse = false) {
    ApplyScale(ToTransform(subject), kXY, newScaleX, newScaleY, 0.0f, reverse);
  }
  template <TransformSubject S>
  static void SetScaleXZ(S subject, engine::Vector2 newScaleXZ, bool reverse = false) {
    ApplyScale(ToTransform(subject), kXZ, newScaleXZ.x, 0.0f, newScaleXZ.y, reverse);
  }
  template <TransformSubject S>
  static void SetScaleXZ(S subject, const engine::Vector3& newScaleXZ, bool reverse = false) {
    ApplyScale(ToTransform(subject), kXZ, newScaleXZ.x, 0.0f, newScaleXZ.z, reverse);
  }
  template <TransformSubject S>
  static void SetScaleXZ(S subject, float newScaleXZ, bool reverse = false) {
    ApplyScale(ToTransform(subject), kXZ, newScaleXZ, 0.0f, newScaleXZ, reverse);
  }
  template <TransformSubject S>
  static void SetScaleXZ(S subject, float newScaleX, float newScaleZ, bool reverse = false) {
    ApplyScale(ToTransform(subject), kXZ, newScaleX, 0.0f, newScaleZ, reverse);
  }
  template <TransformSubject S>
  static void SetScaleYZ(S subject, engine::Vector2 newScaleYZ, bool reverse = false) {
    ApplyScale(ToTransform(subject), kYZ, 0.0f, newScaleYZ.x, newScaleYZ.y, reverse);
  }
  template <TransformSubject S>
  static void SetScaleYZ(S subject, const engine::Vector3& newScaleYZ, bool reverse = false) {
    ApplyScale(ToTransform(subject), kYZ, 0.0f, newScaleYZ.y, newScaleYZ.z, reverse);
  }
  template <TransformSubject S>
  static void SetScaleYZ(S subject, float newScaleYZ, bool reverse = false) {
    ApplyScale(ToTransform(subject), kYZ, 0.0f, newScaleYZ, newScaleYZ, reverse);
  }
  template <TransformSubject S>
  static void SetScaleYZ(S subject, float newScaleY, float newScaleZ, bool reverse = false) {
    ApplyScale(ToTransform(subject), kYZ, 0.0f, newScaleY, newScaleZ, reverse);
  }
  template <TransformSubject S>
  static void SetScale(S subject, const engine::Vector3& newScale, bool reverse = false) {
    ApplyScale(ToTransform(subject), kXYZ, newScale.x, newScale.y, newScale.z, reverse);
  }
  template <TransformSubject S>
  static void SetScale(S subject, float newScale, bool reverse = false) {
    ApplyScale(ToTransform(subject), kXYZ, newScale, newScale, newScale, reverse);
  }
  template <TransformSubject S>
  static void SetScale(S subject, float newScaleX, float newScaleY, float newScaleZ, bool reverse = false) {
    ApplyScale(ToTransform(subject), kXYZ, newScaleX, newScaleY, newScaleZ, reverse);
  }

  // Scale
  template <TransformSubject S>
  static void ScaleX(S subject, float scaleByX, bool reverse = false) {
    ApplyScaleBy(ToTransform(subject), kX, scaleByX, 0.0f, 0.0f, reverse);
  }
  template <TransformSubject S>
  static void ScaleY(S subject, float scaleByY, bool reverse = false) {
    ApplyScaleBy(ToTransform(subject), kY, 0.0f, scaleByY, 0.0f, reverse);
  }
  template <TransformSubject S>
  static void ScaleZ(S subject, float scaleByZ, bool reverse = false) {
    ApplyScaleBy(ToTransform(subject), kZ, 0.0f, 0.0f, scaleByZ, reverse);
  }
  template <TransformSubject S>
  static void ScaleXY(S subject, engine::Vector2 scaleByXY, bool reverse = false) {
    ApplyScaleBy(ToTransform(subject), kXY, scaleByXY.x, scaleByXY.y, 0.0f, reverse);
  }
  template <TransformSubject S>
  static void ScaleXY(S subject, const engine::Vector3& scaleByXY, bool reverse = false) {
    ApplyScaleBy(ToTransform(subject), kXY, scaleByXY.x, scaleByXY.y, 0.0f, reverse);
  }
  template <TransformSubject S>
  static void ScaleXY(S subject, float scaleByXY, bool reverse = false) {
    ApplyScaleBy(ToTransform(subject), kXY, scaleByXY, scaleByXY, 0.0f, reverse);
  }
  template <TransformSubject S>
  static void ScaleXY(S subject, float scaleByX, float scaleByY, bool reverse = false) {
    ApplyScaleBy(ToTransform(subject), kXY, scaleByX, scaleByY, 0.0f, reverse);
  }
  template <TransformSubject S>
  static void ScaleXZ(S subject, engine::Vector2 scaleByXZ, bool reverse = false) {
    ApplyScaleBy(ToTransform(subject), kXZ, scaleByXZ.x, 0.0f, scaleByXZ.y, reverse);
  }
  template <TransformSubject S>
  static void ScaleXZ(S subject, const engine::Vector3& scaleByXZ, bool reverse = false) {
    ApplyScaleBy(ToTransform(subject), kXZ, scaleByXZ.x, 0.0f, scaleByXZ.z, reverse);
  }
  template <TransformSubject S>
  static void ScaleXZ(S subject, float scaleByXZ, bool reverse = false) {
    ApplyScaleBy(ToTransform(subject), kXZ, scaleByXZ, 0.0f, scaleByXZ, reverse);
  }
  template <TransformSubject S>
  static void ScaleXZ(S subject, float scaleByX, float scaleByZ, bool reverse = false) {
    ApplyScaleBy(ToTransform(subject), kXZ, scaleByX, 0.0f, scaleByZ, reverse);
  }
  template <TransformSubject S>
  static void ScaleYZ(S subject, engine::Vector2 scaleByYZ, bool reverse = false) {
    ApplyScaleBy(ToTransform(subject), kYZ, 0.0f, scaleByYZ.x, scaleByYZ.y, reverse);
  }
  template <TransformSubject S>
  static void ScaleYZ(S subject, const engine::Vector3& scaleByYZ, bool reverse = false) {
    ApplyScaleBy(ToTransform(subject), kYZ, 0.0f, scaleByYZ.y, scaleByYZ.z, reverse);
  }
  template <TransformSubject S>
  static void ScaleYZ(S subject, float scaleByYZ, bool reverse = false) {
    ApplyScaleBy(ToTransform(subject), kYZ, 0.0f, scaleByYZ, scaleByYZ, reverse);
  }
  template <TransformSubject S>
  static void ScaleYZ(S subject, float scaleByY, float scaleByZ, bool reverse = false) {
    ApplyScaleBy(ToTransform(subject), kYZ, 0.0f, scaleByY, scaleByZ, reverse);
  }
  template <TransformSubject S>
  static void Scale(S subject, const engine::Vector3& scaleBy, bool reverse = false) {
    ApplyScaleBy(ToTransform(subject), kXYZ, scaleBy.x, scaleBy.y, scaleBy.z, reverse);
  }
  template <TransformSubject S>
  static void Scale(S subject, float scaleBy, bool reverse = false) {
    ApplyScaleBy(ToTransform(subject), kXYZ, scaleBy, scaleBy, scaleBy, reverse);
  }
  template <TransformSubject S>
  static void Scale(S subject, float scaleByX, float scaleByY, float scaleByZ, bool reverse = false) {
    ApplyScaleBy(ToTransform(subject), kXYZ, scaleByX, scaleByY, scaleByZ, reverse);
  }

  // SetAngle
  template <TransformSubject S>
  static void SetAngleX(S subject, float newX, bool local = false) {
    ApplyAngles(ToTransform(subject), kX, newX, 0.0f, 0.0f, local);
  }
  template <TransformSubject S>
  static void SetAngleY(S subject, float newY, bool local = false) {
    ApplyAngles(ToTransform(subject), kY, 0.0f, newY, 0.0f, local);
  }
  template <TransformSubject S>
  static void SetAngleZ(S subject, float newZ, bool local = false) {
    ApplyAngles(ToTransform(subject), kZ, 0.0f, 0.0f, newZ, local);
  }
  template <TransformSubject S>
  static void SetAngleXY(S subject, engine::Vector2 newXY, bool local = false) {
    ApplyAngles(ToTransform(subject), kXY, newXY.x, newXY.y, 0.0f, local);
  }
  template <TransformSubject S>
  static void SetAngleXY(S subject, const engine::Vector3& newXY, bool local = false) {
    ApplyAngles(ToTransform(subject), kXY, newXY.x, newXY.y, 0.0f, local);
  }
  template <TransformSubject S>
  static void SetAngleXY(S subject, float newXY, bool local = false) {
    ApplyAngles(ToTransform(subject), kXY, newXY, newXY, 0.0f, local);
  }
  template <TransformSubject S>
  static void SetAngleXY(S subject, float newX, float newY, bool local = false) {
    ApplyAngles(ToTransform(subject), kXY, newX, newY, 0.0f, local);
  }
  template <TransformSubject S>
  static void SetAngleXZ(S subject, engine::Vector2 newXZ, bool local = false) {
    ApplyAngles(ToTransform(subject), kXZ, newXZ.x, 0.0f, newXZ.y, local);
  }
  template <TransformSubject S>
  static void SetAngleXZ(S subject, const engine::Vector3& newXZ, bool local = false) {
    ApplyAngles(ToTransform(subject), kXZ, newXZ.x, 0.0f, newXZ.z, local);
  }
  template <TransformSubject S>
  static void SetAngleXZ(S subject, float newXZ, bool local = false) {
    ApplyAngles(ToTransform(subject), kXZ, newXZ, 0.0f, newXZ, local);
  }
  template <TransformSubject S>
  static void SetAngleXZ(S subject, float newX, float newZ, bool local = false) {
    ApplyAngles(ToTransform(subject), kXZ, newX, 0.0f, newZ, local);
  }
  template <TransformSubject S>
  static void SetAngleYZ(S subject, engine::Vector2 newYZ, bool local = false) {
    ApplyAngles(ToTransform(subject), kYZ, 0.0f, newYZ.x, newYZ.y, local);
  }
  template <TransformSubject S>
  static void SetAngleYZ(S subject, const engine::Vector3& newYZ, bool local = false) {
    ApplyAngles(ToTransform(subject), kYZ, 0.0f, newYZ.y, newYZ.z, local);
  }
  template <TransformSubject S>
  static void SetAngleYZ(S subject, float newYZ, bool local = false) {
    ApplyAngles(ToTransform(subject), kYZ, 0.0f, newYZ, newYZ, local);
  }
  template <TransformSubject S>
  static void SetAngleYZ(S subject, float newY, float newZ, bool local = false) {
    ApplyAngles(ToTransform(subject), kYZ, 0.0f, newY, newZ, local);
  }
  template <TransformSubject S>
  static void SetAngle(S subject, const engine::Vector3& newXYZ, bool local = false) {
    ApplyAngles(ToTransform(subject), kXYZ, newXYZ.x, newXYZ.y, newXYZ.z, local);
  }
  template <TransformSubject S>
  static void SetAngle(S subject, float newXYZ, bool local = false) {
    ApplyAngles(ToTransform(subject), kXYZ, newXYZ, newXYZ, newXYZ, local);
  }
  template <TransformSubject S>
  static void SetAngle(S subject, float newX, float newY, float newZ, bool local = false) {
    ApplyAngles(ToTransform(subject), kXYZ, newX, newY, newZ, local);
  }

  // Copies of a vector with the named components replaced.
  static engine::Vector3 GetSetX(engine::Vector3 oldVector, float newX) { return {newX, oldVector.y, oldVector.z}; }
  static engine::Vector3 GetSetY(engine::Vector3 oldVector, float newY) { return {oldVector.x, newY, oldVector.z}; }
  static engine::Vector3 GetSetZ(engine::Vector3 oldVector, float newZ) { return {oldVector.x, oldVector.y, newZ}; }
  static engine::Vector3 GetSetXY(engine::Vector3 oldVector, engine::Vector2 newXY) { return {newXY.x, newXY.y, oldVector.z}; }
  static engine::Vector3 GetSetXY(engine::Vector3 oldVector, const engine::Vector3& newXY) { return {newXY.x, newXY.y, oldVector.z}; }
  static engine::Vector3 GetSetXY(engine::Vector3 oldVector, float newX, float newY) { return {newX, newY, oldVector.z}; }
  static engine::Vector3 GetSetXZ(engine::Vector3 oldVector, engine::Vector2 newXZ) { return {newXZ.x, oldVector.y, newXZ.y}; }
  static engine::Vector3 GetSetXZ(engine::Vector3 oldVector, const engine::Vector3& newXZ) { return {newXZ.x, oldVector.y, newXZ.z}; }
  static engine::Vector3 GetSetXZ(engine::Vector3 oldVector, float newX, float newZ) { return {newX, oldVector.y, newZ}; }
  static engine::Vector3 GetSetYZ(engine::Vector3 oldVector, engine::Vector2 newYZ) { return {oldVector.x, newYZ.x, newYZ.y}; }
  static engine::Vector3 GetSetYZ(engine::Vector3 oldVector, const engine::Vector3& newYZ) { return {oldVector.x, newYZ.y, newYZ.z}; }
  static engine::Vector3 GetSetYZ(engine::Vector3 oldVector, float newY, float newZ) { return {oldVector.x, newY, newZ}; }

  // ---- Resetting -----------------------------------------------------------------------------------------
  // Local position (0, 0, 0), local Euler angles (0, 0, 0) and local scale (1, 1, 1), as asked. Unless
  // preVerified, a missing transform ends the call.
  static void FreezeTransform(engine::Transform* transform, bool preVerified, bool freezeTranslation,
                              bool freezeRotation, bool freezeScaling);
  static void FreezeTransform(engine::Transform* transform, bool preVerified) {
    FreezeTransform(transform, preVerified, true, true, false);
  }
  // Translation and rotation, not scaling, unless asked otherwise.
  template <TransformSubject S>
  static void Freeze(S subject) {
    FreezeTransform(ToTransform(subject), false, true, true, false);
  }
  template <TransformSubject S>
  static void Freeze(S subject, bool freezeTranslation, bool freezeRoation, bool freezeScaling) {
    FreezeTransform(ToTransform(subject), false, freezeTranslation, freezeRoation, freezeScaling);
  }

  // ---- Alignment ------------------------------------------------------------------------------------------
  // With alignOnly the zero vector: the subject takes the target's world position and rotation (it is
  // parented under the target and zeroed, then returned to its own parent unless leaveParented). With a
  // unit axis (either sign): only that world coordinate is set, to the target's plus offset. Any other
  // vector is logged and changes nothing. The scale is never touched. A missing subject or target is
  // logged and changes nothing.
  static void Align(engine::Transform* subject, engine::Transform* target, engine::Vector3 alignOnly, float offset,
                    bool leaveParented);
  template <TransformSubject S, TransformSubject T>
  static void Align(S subject, T target) {
    Align(ToTransform(subject), ToTransform(target), engine::Vector3(0.0f), 0.0f, false);
  }
  template <TransformSubject S, TransformSubject T>
  static void Align(S subject, T target, engine::Vector3 alignOnly) {
    Align(ToTransform(subject), ToTransform(target), alignOnly, 0.0f, false);
  }
  template <TransformSubject S, TransformSubject T>
  static void Align(S subject, T target, engine::Vector3 alignOnly, float offset) {
    Align(ToTransform(subject), ToTransform(target), alignOnly, offset, false);
  }
  template <TransformSubject S, TransformSubject T>
  static void Align(S subject, T target, bool leaveParented) {
    Align(ToTransform(subject), ToTransform(target), engine::Vector3(0.0f), 0.0f, leaveParented);
  }

  // ---- Placing in front -----------------------------------------------------------------------------------
  // The point `distance` ahead horizontally along the yaw (rotations.y), at the height where the pitch
  // line (rotations.x) meets it; the roll is not used.
  static engine::Vector3 GetPositionBefore(engine::Vector3 position, engine::Vector3 rotations, float distance = 1.0f);
  // The same from the target's world position with its own world angles, or with forwardFacer's. A
  // missing transform is logged and answers (0, 0, 0).
  static engine::Vector3 GetPositionBefore(engine::Transform* target, float distance = 1.0f);
  static engine::Vector3 GetPositionBefore(engine::Transform* target, engine::Transform* forwardFacer,
                                           float distance = 1.0f);
  // Moves the subject to the point distanceBefore in front of the target; nothing when either is missing.
  template <TransformSubject S, TransformSubject T>
  static void PositionBefore(S subject, T target, float distanceBefore = 1.0f) {
    engine::Transform* s = ToTransform(subject);
    engine::Transform* t = ToTransform(target);
    if (!s || !t) return;
    s->SetPosition(GetPositionBefore(t, distanceBefore));
  }

  // ---- Facing -------------------------------------------------------------------------------------------------
  // The Euler angles (pitch, yaw, 0) that face, from lookPos, the point weight of the way from fromTarget
  // to toTarget. The yaw is an arc sine, so it stays within [-90, 90]. A point straight above or below
  // answers a pitch of -90 or 90 with yaw 0; the looker's own position answers (0, 0, 0).
  static engine::Vector3 GetLookAt(engine::Vector3 lookPos, engine::Vector3 fromTarget, engine::Vector3 toTarget,
                                   float weight);
  // From the looker's position towards the target's. Below weight 1 the blend starts from the point one
  // unit in front of the looker. A missing transform is logged and answers (0, 0, 0).
  static engine::Vector3 GetLookAt(engine::Transform* looker, engine::Transform* target, float lookWeight = 1.0f);
  // Turns the looker towards the target; below weight 1, that fraction of the way from its parent's facing
  // (a parent named "<name>'s Parent" is made, aligned with the looker, when it has none).
  static void LookAt(engine::Transform* looker, engine::Transform* target, float weight = 1.0f);
  // Sets the looker's world angles to GetLookAt from its own position; nothing for a missing transform.
  static void LookFromTo(engine::Transform* looker, engine::Vector3 from, engine::Vector3 to, float weight);
  static void LookFromTo(engine::Transform* looker, engine::Transform* from, engine::Vector3 to, float weight);
  static void LookFromTo(engine::Transform* looker, engine::Vector3 from, engine::Transform* to, float weight);
  static void LookFromTo(engine::Transform* looker, engine::Transform* from, engine::Transform* to, float weight);
  // The looker's world angles x and y minus those that face the target; (0, 0) for a missing transform
  // unless preVerified.
  static engine::Vector2 GetLookAtXY(engine::Transform* looker, engine::Transform* target, bool preVerified = false);
  // How many degrees the looker is turned away from facing the target; -1 for a missing transform.
  static float GetLookAtDegrees(engine::Transform* looker, engine::Transform* target);
  // A heading in degrees for a planar offset: (0, -1) gives 0, (1, 0) -90, (-1, 0) 90, (0, 1) 180.
  static float GetLookAtAngle(float xDistance, float yDistance);

  // ---- Rotating about a point ------------------------------------------------------------------------------
  // Turns the world position about the centre in the XY plane, counter-clockwise for positive degrees;
  // z stays. Nothing for a missing centre or subject.
  static void RotateAroundXY(engine::Transform* toRotate, engine::Transform* center, float degrees);
  static void RotateAroundXY(engine::Transform* toRotate, float centerX, float centerY, float degrees);

  // ---- Distances --------------------------------------------------------------------------------------------
  // First minus second on one world axis, or its magnitude with returnAbs; -1 for a missing transform
  // unless preVerified.
  static float DistanceX(engine::Transform* firstTransform, engine::Transform* secondTransform, bool returnAbs = true,
                         bool preVerified = false);
  static float DistanceY(engine::Transform* firstTransform, engine::Transform* secondTransform, bool returnAbs = true,
                         bool preVerified = false);
  static float DistanceZ(engine::Transform* firstTransform, engine::Transform* secondTransform, bool returnAbs = true,
                         bool preVerified = false);
  // The magnitudes of the world differences on the asked axes, 0 on the others; all 0 for a missing
  // transform unless preVerified.
  static engine::Vector3 GetDistances(engine::Transform* firstTransform, engine::Transform* secondTransform, bool calcX,
                                      bool calcY, bool calcZ, bool preVerified = false);
  static engine::Vector3 DistanceXandY(engine::Transform* firstTransform, engine::Transform* secondTransform) {
    return GetDistances(firstTransform, secondTransform, true, true, false);
  }
  static engine::Vector3 DistanceXandZ(engine::Transform* firstTransform, engine::Transform* secondTransform) {
    return GetDistances(firstTransform, secondTransform, true, false, true);
  }
  static engine::Vector3 DistanceYandZ(engine::Transform* firstTransform, engine::Transform* secondTransform) {
    return GetDistances(firstTransform, secondTransform, false, true, true);
  }
  static engine::Vector3 DistanceXYandZ(engine::Transform* firstTransform, engine::Transform* secondTransform) {
    return GetDistances(firstTransform, secondTransform, true, true, true);
  }
  // The straight-line distance in one plane; 0 for a missing transform.
  static float DistanceXY(engine::Transform* firstTransform, engine::Transform* secondTransform);
  // Kept without a caller: one of the operations TransformUtils offers; nothing in the game uses it yet.
  static float DistanceXZ(engine::Transform* firstTransform, engine::Transform* secondTransform);
  static float DistanceYZ(engine::Transform* firstTransform, engine::Transform* secondTransform);

  // ---- Screen corners ---------------------------------------------------------------------------------------
  // Multiplies the local x by (screen width / screen height) / workingAspectRatio, so that a HUD element
  // laid out for that ratio keeps its place on a narrower or wider screen. It scales whatever x it finds:
  // a second call scales again.
  static void SetRelativeToCorner(engine::Transform* transform, float workingAspectRatio, bool preVerified);
  template <TransformSubject S>
  static void SetRelativeToCorner(S subject, float workingAspectRatio) {
    SetRelativeToCorner(ToTransform(subject), workingAspectRatio, false);
  }

  // =======================================================================================================
  // Search and visibility
  // =======================================================================================================
  //
  // The subtree list of a node is the node itself, then each child followed by its own subtree, in
  // sibling order, listing only objects active in the hierarchy. Nodes hidden by moving stay active and
  // stay listed; deactivated nodes are never found.

  // ---- Children and parents ----
  // The subtree list without the parent; absent for a missing parent or one without listed descendants.
  static std::optional<TransformArray> GetChildren(engine::Transform* parentTransform);
  // For each transform of GetChildren, its component of type T (those without one skipped).
  template <class T>
  static std::optional<std::vector<T*>> GetChildrenAs(engine::Transform* parentTransform) {
    const std::optional<TransformArray> children = GetChildren(parentTransform);
    if (!children) return std::nullopt;
    std::vector<T*> out;
    for (engine::Transform* child : *children) {
      if (T* component = child->GetGameObject()->GetComponent<T>()) out.push_back(component);
    }
    return out;
  }
  // True for a missing parent or one without listed descendants.
  static bool IsBarren(engine::Transform* parentTransform);
  // The parent itself when its name is childName, else the first listed descendant with exactly that name.
  static engine::Transform* FindChild(engine::Transform* parentTransform, std::string_view childName);
  // Re-parents every listed descendant of oldParent directly under newParent (keeping world placement), so
  // the old subtree arrives flattened. A missing parent is logged.
  static void TransferChildren(engine::Transform* oldParent, engine::Transform* newParent);
  // The two nodes exchange parents (and, with transferSiblings, oldParent's descendants move under
  // newParent). Nothing when both already share a parent; a missing node is logged.
  static void SwitchParents(engine::Transform* oldParent, engine::Transform* newParent, bool transferSiblings = true);

  // ---- Copies ----
  // An engine copy of the template object at the scene root; null (logged) for a missing template.
  static engine::Transform* InstantiatePrefab(const engine::GameObject* prefab);
  // A copy under the source's parent with the source's world position, rotation and local scale, named
  // newName when one is given. Null (logged) for a missing source.
  static engine::GameObject* Duplicate(engine::GameObject* source, std::string_view newName = {});
  static engine::Transform* Duplicate(engine::Transform* source, std::string_view newName = {});

  // ---- Name tests ----
  // Whether text begins with query (exact, case-sensitive). `remaining` is what follows the query's
  // length, absent when nothing follows or when either text is absent or empty or text is the shorter.
  static bool StartsWith(std::optional<std::string_view> text, std::optional<std::string_view> query) {
    return StartsWith(text, query, nullptr);
  }
  static bool StartsWith(std::optional<std::string_view> text, std::optional<std::string_view> query,
                         std::optional<std::string>* remaining);
  static bool StartsNotWith(std::optional<std::string_view> text, std::optional<std::string_view> query) {
    return !StartsWith(text, query, nullptr);
  }
  static bool StartsNotWith(std::optional<std::string_view> text, std::optional<std::string_view> query,
                            std::optional<std::string>* remaining) {
    return !StartsWith(text, query, remaining);
  }

  // ---- Searches by name ----
  // Scene-wide: the active object named transformName, else its lower-case, else its upper-case form.
  static engine::Transform* Find(std::string_view transformName);
  static bool TryFind(engine::Transform** foundTransform, std::string_view transformName);
  // Among the parent's listed descendants (the parent itself not tested), ignoring case; a missing parent
  // falls back to the scene-wide search. A parent without children writes "Woo" to the log.
  static engine::Transform* Find(std::string_view transformName, engine::Transform* parent);
  static bool TryFind(engine::Transform** foundTransform, std::string_view transformName, engine::Transform* parent);
  // Every transform of the parent's subtree list, the parent included, whose name starts with the prefix
  // (case-sensitive), in subtree order or sorted by the number after the prefix. No match: absent. A
  // missing parent is logged and answers absent.
  static std::optional<TransformArray> FindAll(std::string_view transformName, engine::Transform* parent,
                                               bool sortByNumber = false);
  // Sorted ascending by the signed number after the prefix; names without one sort as their position in
  // the subtree list plus 1000, so they follow the numbered ones in found order. Equal numbers keep their
  // found order. A missing parent is logged and answers absent.
  static std::optional<TransformArray> SortedSearch(std::string_view transformName, engine::Transform* parent);
  static std::optional<TransformArray> UnsortedSearch(std::string_view transformName, engine::Transform* parent);
  // The same prefix test over the given transforms themselves (not their descendants).
  static std::optional<TransformArray> UnsortedSearch(std::string_view transformName, std::span<engine::Transform* const> transforms);

  // ---- Searches by tag ----
  static engine::Transform* FindWithTag(std::string_view transformName, std::string_view tag);
  static engine::Transform* FindChildWithTag(std::string_view transformName, std::string_view tag,
                                             engine::Transform* parent);
  // Without matchCase the name and the tag are tried as given, in lower case and in upper case.
  static bool TryFindWithTag(engine::Transform** foundTransform, std::string_view transformName, std::string_view tag,
                             bool matchCase = false);
  static bool TryFindChildWithTag(engine::Transform** foundTransform, std::string_view transformName,
                                  std::string_view tag, engine::Transform* parent, bool matchCase = false);
  // The search itself. Without a parent: the active objects carrying tag (without matchCase, then
  // tagLower, then tagUpper, while none carry the previous form), the first whose name equals one of the
  // given name forms exactly. With a parent: its first listed descendant whose tag and name equal tag and
  // transformName (exactly with matchCase, else ignoring case). Forms not given never match.
  static bool SearchForTagged(engine::Transform** foundTransform, std::string_view transformName,
                              std::optional<std::string_view> transformNameLower,
                              std::optional<std::string_view> transformNameUpper, std::string_view tag,
                              std::optional<std::string_view> tagLower, std::optional<std::string_view> tagUpper,
                              engine::Transform* parent = nullptr, bool matchCase = false);
  // The transforms of every active object carrying the tag.
  static TransformArray FindAllTagged(std::string_view tag);

  // ---- Visibility ----
  // Hide moves a node 100000 units along -X unless its local x is already at or below -50000; Show moves
  // it back when its local x is below -50000. Nothing else changes, so the calls can be repeated freely.
  // A missing item is ignored, unless preVerified says it was checked already.
  static void SetVisibility(engine::Transform* item, bool show, bool preVerified);
  template <TransformSubject S>
  static void SetVisibility(S item, bool show) {
    SetVisibility(ToTransform(item), show, false);
  }
  template <TransformSubject S>
  static void Hide(S item) {
    SetVisibility(ToTransform(item), false, false);
  }
  template <TransformSubject S>
  static void Show(S item) {
    SetVisibility(ToTransform(item), true, false);
  }
  template <TransformSubject S>
  static void Hide(const std::vector<S>& items) {
    for (const S& item : items) SetVisibility(ToTransform(item), false, false);
  }
  template <TransformSubject S>
  static void Show(const std::vector<S>& items) {
    for (const S& item : items) SetVisibility(ToTransform(item), true, false);
  }
  // Whether a node counts as hidden by the rule above.
  static bool IsHidden(const engine::Transform* item) { return item && item->LocalPosition().x < hideCheckDistance; }

 private:
  enum Axes : uint8_t { kX = 1, kY = 2, kZ = 4, kXY = 3, kXZ = 5, kYZ = 6, kXYZ = 7 };

  static void ApplyPosition(engine::Transform* t, uint8_t axes, float x, float y, float z, bool local);
  static void ApplyMove(engine::Transform* t, uint8_t axes, float x, float y, float z, bool local, bool reverse);
  static void ApplySpeed(engine::Transform* t, uint8_t axes, float x, float y, float z, bool local, bool reverse);
  static void ApplyScale(engine::Transform* t, uint8_t axes, float x, float y, float z, bool reverse);
  static void ApplyScaleBy(engine::Transform* t, uint8_t axes, float x, float y, float z, bool reverse);
  static void ApplyAngles(engine::Transform* t, uint8_t axes, float x, float y, float z, bool local);
};
