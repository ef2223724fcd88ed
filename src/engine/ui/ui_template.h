#pragma once
// UI templates and the toolkit's helpers for screens.
//
// A UI template is an engine template (docs/templates.md, section "UI templates") whose objects carry the
// toolkit's components; it is loaded and built like any other template (InstantiateUI adds the toolkit's
// defaults: it registers the component types and parents the tree under the UI root). Properties that
// refer to other objects accept an id reference ({"object": id}) or a child path from the component's
// own object (the "...Path" properties).
//
// The name map: screens find their widgets by object name over the whole tree of a screen, inactive
// objects included, visited depth first, parents before children; a later object of the same name
// replaces an earlier one.

#include <string>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "engine/scene/game_object.h"

namespace engine {

class UIRoot;

// Registers every component type of the toolkit with the template registry (once; later calls do nothing).
void RegisterUIComponents();

// Builds the UI template at a package path under `parent` (null: the first UI root's object, else the
// scene root), keeping the template's local placement and scale. Null (logged) when there is no template.
GameObject* InstantiateUI(std::string_view path, Transform* parent = nullptr);

// Builds the toolkit's standard root: an object "UI Root" with a UIRoot and a first child "Camera" with
// the UI camera (the same tree as the template "UI/UIRoot").
UIRoot* CreateUIRoot(std::string_view name = "UI Root");

using UINameMap = std::unordered_map<std::string, GameObject*>;
// The name map of a tree (see above); empty for a null root.
UINameMap CollectObjectsByName(GameObject* root);

// Small helpers screens use.
class UITools {
 public:
  // Activates or deactivates an object; a widget tree that becomes active is laid out again before the
  // next draw.
  static void SetActive(GameObject* object, bool active);
  // Adds a callback to the click callbacks of the object's button (logged when it has none).
  static bool AddClick(GameObject* object, std::function<void()> callback);
  // A child path's object, from `from` (inactive children count); null (not logged) when missing.
  static GameObject* FindChild(GameObject* from, std::string_view path);
};

}  // namespace engine
