#pragma once
// CollectionTextAnimator: the "+N" text that rises from the ball and fades when a gem is taken. The run
// lends a text object from its pool and starts it; the text rises 2.5 units in one second, eased out,
// fading to transparent with the plate under it, then takes back its size and place and goes back to its
// pool by itself. Its place is kept in world space throughout.

#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "track/prefab_id.h"
#include "util/scene/time_peices.h"

namespace engine {
class Renderer;
class TextMesh;
class Transform;
}  // namespace engine

class CollectionTextAnimator : public engine::Component {
 public:
  enum class State : int { Activated = 0, DeActivated = 1 };

  static constexpr float riseTime = 1.0f;        // seconds
  static constexpr float riseDistance = 2.5f;    // units, upwards (−z)
  static constexpr float maxCharacterSize = 3.0f;
  static constexpr bool faceCamera = false;
  static constexpr const char* collectionTextParentName = "_Collection Text";
  static inline engine::Handle<engine::Transform> collectionTextParent;

  // Starts the text at the target showing "+" and the amount; an extra scale of 1 makes it
  // maxCharacterSize whatever its template's size, 0 leaves its size.
  void Initialize(engine::Transform* target, const PrefabID& prefabId, int oneUpAmmount, float oneUpExtraScale);
  void Update() override;

  State state = State::DeActivated;
  TimePeices::Timer riseTimer{riseTime};
  engine::Vector3 startPosition{0.0f};
  engine::Vector3 endPosition{0.0f};
  engine::Vector3 onEndPosition{0.0f};
  engine::Quaternion onEndRotation{1.0f, 0.0f, 0.0f, 0.0f};
  PrefabID prefabId;
  engine::TextMesh* collectionText = nullptr;
  engine::Color collectionTextColor{1.0f};
  float startingCharacterSize = 0.0f;
  // The plate under the text and its own colour: it fades with the text.
  std::vector<std::pair<engine::Renderer*, engine::Color>> plates;
  bool platesFound = false;
  engine::Handle<engine::Transform> mTransform;  // the main camera's, kept for a text that faces it
};
