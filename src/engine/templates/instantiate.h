#pragma once
// Building scene objects from templates, and copying live objects.
//
// Instantiation builds the whole tree first, with its root held inactive, so that no component sees a
// half-built tree: objects, then components (by registered type name, engine/templates/component_registry.h),
// then every property, references included, each resolved to the new copy's own objects and components.
// Then the root takes the active flag its template gives it, which runs awake and on-enable for the tree
// (engine/scene/lifecycle.h); start follows before the first frame as usual. Each instance is a tree of its
// own: changing it changes neither its template nor any other instance.
//
// The root of an instance is named like its template's root with "(Clone)" after it; objects made by a
// scene load keep their names. Faults (an unknown component type, a nested template that is missing or
// nests itself, a reference to an id the template lacks) are logged and that part is left out; the rest
// of the tree is built.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/asset.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/templates/template.h"

namespace engine {

struct InstantiateOptions {
  // The new root's parent; null places it at the root of `scene`.
  Transform* parent = nullptr;
  // The scene to build in when there is no parent; null means Scene::Active().
  Scene* scene = nullptr;
  // Appends "(Clone)" to the name of each root built.
  bool cloneSuffix = true;
  // The game cannot run without this template's nested templates (the boot scene's screens): one that is
  // missing or damaged ends the start (Application::FailStart) instead of being left out.
  bool nestedRequired = false;
};

// Builds the template's first root (an object template has exactly one); null when it has none.
GameObject* Instantiate(const Template& tmpl, const InstantiateOptions& options = {});
GameObject* Instantiate(const TemplateAsset& asset, const InstantiateOptions& options = {});
// Builds every root of the template (a scene has several), in order.
std::vector<GameObject*> InstantiateAll(const Template& tmpl, const InstantiateOptions& options = {});
// Loads the template at a package path (engine/resources/resources.h) and builds it; null (logged) when
// there is no such template.
GameObject* InstantiatePath(std::string_view path, const InstantiateOptions& options = {});

// Copies a live object with its children and components. References among the copied objects and
// components point into the copy; references to anything outside the copied tree stay as they are.
// Components of types that are not registered are left out of the copy with a logged warning. The copy
// takes the original's local pose under the given parent, or its world pose at the root.
GameObject* Instantiate(const GameObject& original, const InstantiateOptions& options = {});

// The template form of a live tree: what a copy is built from. References to objects outside the tree are
// written as null.
std::shared_ptr<const Template> TemplateOf(const GameObject& root);

// Makes Scene::Load read scenes as templates: the scene "Boot" is the template "<folder>/Boot" of the
// package, its roots built at the root of the scene with their own names.
void UseTemplateScenes(std::string folder = "Scenes");

// The scene the engine loads at start.
inline constexpr const char* kBootSceneName = "Boot";

}  // namespace engine
