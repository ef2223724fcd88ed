#pragma once
// The keyed host of time-sliced routines: one host object per (type, key), used by the resource and
// asset-bundle loaders for their keyed asynchronous loads.
//
// The objects form a small tree kept across scene loads:
//   "CoroutinesParent"
//     "Coroutine_<type>"              one per type
//       "Coroutine_<type>_<key>"      one per key, carrying the host component
// Removing a key destroys its host object, which stops its routines at once; the next start for that key
// makes a new host. A host destroyed by other means (a scene clear) is remade on the next start.
// A routine may remove its own key, its type or everything from inside one of its steps.

#include <map>
#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace MyCoroutine {

enum class CoroutineType : int { UI = 1, WWW = 2, Resources = 3, AssetBundle = 4 };
enum class CoroutineWWWType : int { Default = 0, Thumbnails = -1, HttpLoad = -2 };
enum class CoroutineResourcesType : int { Default = 0 };
enum class CoroutineAssetBundleType : int { Default = 0 };

// A host with no state of its own, alone on its object.
class CoroutineScript : public engine::Component {
 public:
  // Stops the host's routines and destroys its object.
  void DestroyCoroutine();
};

// What the manager keeps of one type.
class CoroutineData {
 public:
  int m_type = 0;
  engine::Handle<engine::GameObject> m_parent;
  engine::Handle<engine::GameObject> m_gameObject;
  std::map<int, engine::Handle<CoroutineScript>> m_coroutinesScript;

  // The key's live host, made when missing or destroyed.
  CoroutineScript* GetCoroutineScript(int key);
  // Destroys every live host of the type and forgets them.
  void DestroyAllCoroutine();
};

class CoroutineManager {
 public:
  static engine::RoutineHandle CreateCoroutine(int type, int key, engine::Routine routine);
  static engine::RoutineHandle CreateCoroutine(CoroutineType type, int key, engine::Routine routine) {
    return CreateCoroutine(static_cast<int>(type), key, std::move(routine));
  }

  // Makes "CoroutinesParent" when it does not exist.
  static void CreateParent();
  // The type's record, made when missing.
  static CoroutineData& GetCoroutineData(int type);
  // The (type, key) host, made when missing.
  static CoroutineScript* GetCoroutineScript(int type, int key);

  // Stops the (type, key) host's routines by destroying its object, and forgets it.
  static void DestroyCoroutine(int type, int key);
  // Destroys every host of the type and the type's object, and forgets the type.
  static void DestroyCoroutine(int type);
  static void DestroyAllCoroutine();

  // The parent object, or null before first use.
  static engine::GameObject* Parent() { return m_gameObject.Get(); }

 private:
  static inline engine::Handle<engine::GameObject> m_gameObject;
  static inline std::map<int, CoroutineData> m_coroutineDatas;
};

}  // namespace MyCoroutine
