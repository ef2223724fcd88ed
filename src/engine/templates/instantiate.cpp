/*
 * Turns template nodes into live objects, and live objects back into template nodes. Building
 * takes two passes: the first creates the tree, records ids and sets each component's properties
 * aside, the second reads those properties, so a reference may name something created later. Roots
 * stay inactive until both passes are done. Copying a live object joins the two directions: Writer
 * turns it into a temporary template, which is then built like one from a file. References that
 * leave the copied tree travel in a list of handles that Writer fills and Builder reads by index.
 */
#include "engine/templates/instantiate.h"

#include "engine/app/application.h"

#include <algorithm>
#include <map>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/resources/asset_bundle.h"
#include "engine/resources/resources.h"
#include "engine/scene/transform.h"
#include "engine/templates/component_registry.h"

namespace engine {
namespace {

using nlohmann::json;

// Nested templates deeper than this are taken for a loop.
constexpr int kMaxNesting = 16;

// Builds objects from template nodes and resolves the references of their properties.
class Builder final : public ReferenceMap {
 public:
  // The outermost source goes in first, so front() names the template the build began with and
  // back() the one being read. The externals list is not copied and must outlive the builder.
  Builder(Scene& scene, std::string source, const std::vector<Handle<Object>>* externals = nullptr,
          bool nestedRequired = false)
      : m_scene(scene), m_externals(externals), m_nestedRequired(nestedRequired) {
    m_sources.push_back(std::move(source));
  }

  // Builds one root node held inactive; answers it and the active flag it is to take.
  GameObject* BuildRoot(const TemplateNode& node, Transform* parent, bool& activeAfter) {
    GameObject* root = Build(node, parent, "", /*isRoot=*/true, activeAfter);
    return root;
  }

  // Sets every recorded property, now that every object and component of the tree exists.
  void ApplyProperties() {
    // Runs in recorded order. An override is recorded after the component's own properties, so it
    // is read later and its values win. m_scope and m_where are set for each entry because Resolve
    // is called back during the read and uses both.
    for (auto& p : m_pending) {
      if (!p.component) continue;
      m_scope = p.scope;
      m_where = p.where;
      PropertyIO io(PropertyIO::Mode::Read, p.properties, *this, p.where);
      p.entry->properties(*p.component, io);
    }
    m_pending.clear();
  }

  Object* Resolve(const json& reference) override {
    if (reference.is_object() && reference.size() == 1) {
      // Indexes come from Writer::Name, which counts from 0. An index past the end gives null
      // without a warning; without an externals list the reference falls through to the warning at
      // the end.
      if (auto it = reference.find("external"); it != reference.end() && it->is_number_unsigned() && m_externals) {
        const size_t index = it->get<size_t>();
        return index < m_externals->size() ? (*m_externals)[index].Get() : nullptr;
      }
      for (const char* kind : {"object", "component"}) {
        auto it = reference.find(kind);
        if (it == reference.end() || !it->is_string()) continue;
        // Ids are looked up in the scope the properties were written in: "label" read in scope
        // "button/" finds "button/label", and an outer template reaches the same object by writing
        // "button/label" itself.
        auto found = m_ids.find(m_scope + it->get<std::string>());
        const bool wantObject = kind[0] == 'o';
        // Objects and components share one id map, so the kind is checked too: a component's id
        // given as an "object" is warned about and answers null.
        if (found != m_ids.end() && (dynamic_cast<GameObject*>(found->second) != nullptr) == wantObject) {
          return found->second;
        }
        LogWarning(fmt::format("TMPL: {0}: the template has no {1} \"{2}\"", m_where, kind, it->get<std::string>()));
        return nullptr;
      }
    }
    LogWarning(fmt::format("TMPL: {0}: {1} is not a reference (use {{\"object\": id}} or {{\"component\": id}})",
                           m_where, reference.dump()));
    return nullptr;
  }

  // The builder runs PropertyIO in Read mode only, so it has no references to write.
  json Name(Object*) override { return nullptr; }

 private:
  // One read of properties that waits for ApplyProperties. The entry pointer belongs to the
  // registry, so the type must stay registered until then.
  struct Pending {
    Component* component;
    const ComponentRegistry::Entry* entry;
    json properties;
    std::string scope;
    std::string where;
    std::string id;  // the component's scoped id, for overrides from an outer template
  };

  // Creates the node's object, then its components, then its children, depth first. Null means a
  // nested template could not be built; the node's own components, children and overrides are then
  // dropped with it, while its siblings are still built.
  GameObject* Build(const TemplateNode& node, Transform* parent, const std::string& scope, bool isRoot,
                    bool& activeAfter) {
    GameObject* object = nullptr;
    std::string innerScope = scope;
    if (!node.templatePath.empty()) {
      // The object answered is the nested template's root. The fields set below are laid over it,
      // and a field the outer node leaves out keeps the nested template's value.
      object = BuildNested(node, parent, scope, isRoot, activeAfter, innerScope);
      if (!object) return nullptr;
    } else {
      object = m_scene.CreateObject(node.name.value_or("GameObject"), parent);
      activeAfter = node.active.value_or(true);
      // The root stays inactive until the whole tree is built; inner objects take their own flag at once,
      // which runs nothing while the root is inactive.
      object->SetActive(isRoot ? false : activeAfter);
    }
    if (!node.templatePath.empty()) {
      if (node.name) object->SetName(*node.name);
      if (node.active) {
        activeAfter = *node.active;
        // A root only passes its flag out through activeAfter, since switching it on here would
        // start the tree before its properties are read.
        if (!isRoot) object->SetActive(activeAfter);
      }
    }
    if (node.tag) object->SetTag(*node.tag);
    if (node.layer) object->SetLayer(*node.layer);
    Transform* t = object->GetTransform();
    if (node.position) t->SetLocalPosition(*node.position);
    if (node.rotation) t->SetLocalRotation(*node.rotation);
    if (node.scale) t->SetLocalScale(*node.scale);
    // A nested root can have two ids: with "button" on the nesting node and "root" inside the
    // template, both "button" and "button/root" lead to it.
    if (!node.id.empty()) m_ids[scope + node.id] = object;

    for (const auto& c : node.components) AddComponent(*object, c, scope);
    for (const auto& child : node.children) {
      // Needed only to fill the parameter: a child that is not a root has already taken its flag
      // inside Build.
      bool childActive = true;
      Build(child, t, scope, false, childActive);
    }
    // Values an outer template lays over the nested one's components, read in the outer template's scope.
    for (const auto& [componentId, properties] : node.overrides.items()) {
      // An override key may reach through several levels: on a node with id "button", the key
      // "icon/c1" looks for "button/icon/c1". The first match is the component's own record, as
      // records added for overrides carry no id.
      auto it = std::find_if(m_pending.begin(), m_pending.end(),
                             [&, id = innerScope + componentId](const Pending& p) { return p.id == id; });
      if (it == m_pending.end()) {
        LogWarning(fmt::format("TMPL: {0}: the template \"{1}\" has no component \"{2}\" to override", m_sources.back(),
                               node.templatePath, componentId));
        continue;
      }
      // Copied out of the found record before push_back, which may move the vector's storage and
      // leave the iterator dangling. Outer templates add theirs after inner ones, so the outermost
      // value is read last.
      Pending over{it->component, it->entry, properties, scope, it->where, ""};
      m_pending.push_back(std::move(over));
    }
    return object;
  }

  GameObject* BuildNested(const TemplateNode& node, Transform* parent, const std::string& scope, bool isRoot,
                          bool& activeAfter, std::string& innerScope) {
    const std::string& path = node.templatePath;
    // Only templates still being read are in the list, so one template may be nested many times
    // side by side, but not inside itself. The list also counts the outermost source, so 16 nested
    // levels pass and the 17th is refused.
    if (std::find(m_sources.begin(), m_sources.end(), path) != m_sources.end() ||
        static_cast<int>(m_sources.size()) > kMaxNesting) {
      LogError(fmt::format("TMPL: ERROR: {0}: the template \"{1}\" nests itself; left out", m_sources.back(), path));
      return nullptr;
    }
    // A template of an open bundle nests its unit's shared templates by their bundle path.
    auto asset = AssetBundle::FindOpenTemplate(path);
    if (!asset) asset = Resources::Instance().Load<TemplateAsset>(path);
    if (!asset || asset->GetTemplate()->Roots().empty()) {
      LogError(fmt::format("TMPL: ERROR: {0}: no template \"{1}\" to nest; left out", m_sources.back(), path));
      // With nestedRequired a missing part stops the start of the program, and the message names
      // the outermost template too.
      if (m_nestedRequired) {
        Application::FailStart(fmt::format("the template {0} (in {1}) is missing or damaged", path, m_sources.front()));
      }
      return nullptr;
    }
    // Ids inside the nested template live under the nesting object's id ("button/label").
    innerScope = scope;
    // A nesting node without an id gets a counted scope such as "#0/", then "#1/", so equal ids
    // inside two such templates do not overwrite each other.
    if (node.id.empty()) {
      innerScope += '#';
      innerScope += std::to_string(m_anonymous++);
    } else {
      innerScope += node.id;
    }
    innerScope += '/';
    m_sources.push_back(path);
    // Only the first root of a nested template is used. The path is on the source list just for
    // this call, which keeps the loop check and the messages right for the siblings that follow.
    GameObject* object = Build(asset->GetTemplate()->Roots().front(), parent, innerScope, isRoot, activeAfter);
    m_sources.pop_back();
    return object;
  }

  void AddComponent(GameObject& object, const TemplateComponent& c, const std::string& scope) {
    const auto* entry = ComponentRegistry::Instance().Find(c.type);
    if (!entry) {
      LogError(fmt::format("TMPL: ERROR: {0}: unknown component type \"{1}\" on \"{2}\"; left out", m_sources.back(),
                           c.type, object.Name()));
      return;
    }
    // The new component holds its constructor's values until ApplyProperties; the enabled flag is
    // set right away.
    Component* component = object.AddComponent(entry->create());
    if (!component) return;
    if (!c.enabled) component->SetEnabled(false);
    // A missing id stays empty rather than becoming the bare scope, which would register unnamed
    // components under one shared key.
    const std::string id = c.id.empty() ? "" : scope + c.id;
    if (!id.empty()) m_ids[id] = component;
    m_pending.push_back({component, entry, c.properties, scope,
                         fmt::format("{0}: {1} on \"{2}\"", m_sources.back(), c.type, object.Name()), id});
  }

  Scene& m_scene;
  const std::vector<Handle<Object>>* m_externals;
  bool m_nestedRequired;
  std::vector<std::string> m_sources;  // the template being read, innermost last
  std::map<std::string, Object*> m_ids;
  std::vector<Pending> m_pending;
  std::string m_scope;
  std::string m_where;
  int m_anonymous = 0;
};

// A parent decides the scene even when options.scene is set as well. With neither given there must
// be an active scene, as the result is dereferenced.
Scene& SceneFor(const InstantiateOptions& options) {
  if (options.parent) return *options.parent->GetGameObject()->GetScene();
  return options.scene ? *options.scene : *Scene::Active();
}

// Roots and their flags are stored in step, skipping any root that failed. With firstOnly the loop
// ends after the first node even if that one failed.
std::vector<GameObject*> Build(const Template& tmpl, const InstantiateOptions& options, bool firstOnly,
                               const std::vector<Handle<Object>>* externals) {
  std::vector<GameObject*> roots;
  std::vector<bool> active;
  Builder builder(SceneFor(options), tmpl.Source(), externals, options.nestedRequired);
  for (const auto& node : tmpl.Roots()) {
    bool activeAfter = true;
    if (GameObject* root = builder.BuildRoot(node, options.parent, activeAfter)) {
      if (options.cloneSuffix) root->SetName(root->Name() + "(Clone)");
      roots.push_back(root);
      active.push_back(activeAfter);
    }
    if (firstOnly) break;
  }
  // Runs after all roots exist, so one root's properties can refer to another root by id.
  builder.ApplyProperties();
  for (size_t i = 0; i < roots.size(); ++i) {
    if (active[i]) roots[i]->SetActive(true);
  }
  return roots;
}

// Writes a live tree as template nodes, naming objects and components of the tree by generated ids.
class Writer final : public ReferenceMap {
 public:
  // With a null list, references leaving the tree are written as null.
  explicit Writer(std::vector<Handle<Object>>* externals) : m_externals(externals) {}

  TemplateNode Write(const GameObject& root) {
    // The whole tree is numbered before any node is written, so that a property can name an object
    // or component that comes later in the tree.
    Number(root);
    return Node(root);
  }

  Object* Resolve(const json&) override { return nullptr; }

  json Name(Object* object) override {
    if (!object) return nullptr;
    if (auto it = m_ids.find(object); it != m_ids.end()) {
      return {{dynamic_cast<GameObject*>(object) ? "object" : "component", it->second}};
    }
    if (!m_externals) return nullptr;
    // Each outside reference takes a new slot, even for an object listed before: the first is
    // written as {"external": 0}, the next as {"external": 1}.
    m_externals->emplace_back(object);
    return {{"external", m_externals->size() - 1}};
  }

 private:
  void Number(const GameObject& object) {
    // The right side is evaluated before the left inserts the key, so counting starts at 0: an
    // object with one component and one child gives "o0", "c1", "o2".
    m_ids[&object] = GeneratedId('o');
    for (Component* c : object.AllComponents()) {
      if (!dynamic_cast<Transform*>(c)) m_ids[c] = GeneratedId('c');
    }
    for (int i = 0; i < object.ChildCount(); ++i) Number(*object.ChildAt(i));
  }

  // "o<n>" for objects, "c<n>" for components, n counting both.
  std::string GeneratedId(char kind) const {
    std::string id(1, kind);
    id += std::to_string(m_ids.size());
    return id;
  }

  TemplateNode Node(const GameObject& object) {
    TemplateNode node;
    node.id = m_ids[&object];
    node.name = object.Name();
    // The default tag and layer are left out of the node; a newly created object is left as it is
    // for them.
    if (object.Tag() != "Untagged") node.tag = object.Tag();
    if (object.Layer() != 0) node.layer = object.Layer();
    node.active = object.ActiveSelf();
    const Transform* t = object.GetTransform();
    node.position = t->LocalPosition();
    node.rotation = t->LocalRotation();
    node.scale = t->LocalScale();
    for (Component* c : object.AllComponents()) {
      // The transform has no component entry of its own: its pose is in the node's position,
      // rotation and scale.
      if (dynamic_cast<Transform*>(c)) continue;
      const auto* entry = ComponentRegistry::Instance().Find(*c);
      if (!entry) {
        LogWarning(
            fmt::format("TMPL: copying \"{0}\": a component of type {1} is not registered and is left out of the copy",
                        object.Name(), typeid(*c).name()));
        continue;
      }
      TemplateComponent out{entry->typeName, m_ids[c], c->Enabled(), json::object()};
      // The properties are written into out through this reader/writer, which calls Name for
      // references, so out is moved into the node only afterwards.
      PropertyIO io(PropertyIO::Mode::Write, out.properties, *this, fmt::format("copying \"{0}\"", object.Name()));
      entry->properties(*c, io);
      node.components.push_back(std::move(out));
    }
    for (int i = 0; i < object.ChildCount(); ++i) node.children.push_back(Node(*object.ChildAt(i)));
    return node;
  }

  std::vector<Handle<Object>>* m_externals;
  std::map<const Object*, std::string> m_ids;
};

}  // namespace

GameObject* Instantiate(const Template& tmpl, const InstantiateOptions& options) {
  auto roots = Build(tmpl, options, true, nullptr);
  // Warns only for a template without roots; a root that failed to build has already logged its
  // own error.
  if (roots.empty() && tmpl.Roots().empty())
    LogWarning(fmt::format("TMPL: the template {0} has no object", tmpl.Source()));
  return roots.empty() ? nullptr : roots.front();
}

GameObject* Instantiate(const TemplateAsset& asset, const InstantiateOptions& options) {
  return Instantiate(*asset.GetTemplate(), options);
}

std::vector<GameObject*> InstantiateAll(const Template& tmpl, const InstantiateOptions& options) {
  return Build(tmpl, options, false, nullptr);
}

GameObject* InstantiatePath(std::string_view path, const InstantiateOptions& options) {
  auto asset = Resources::Instance().Load<TemplateAsset>(path);
  return asset ? Instantiate(*asset, options) : nullptr;
}

GameObject* Instantiate(const GameObject& original, const InstantiateOptions& options) {
  // Filled while writing and read while building, so it lives here, across both steps.
  std::vector<Handle<Object>> externals;
  Writer writer(&externals);
  TemplateNode node = writer.Write(original);
  if (!options.parent) {
    // At the root the copy stands where the original stands in the world.
    const Transform* t = original.GetTransform();
    // An original at local (1, 0, 0) under an unrotated, unscaled parent at (10, 0, 0) is copied
    // to (11, 0, 0). Under a given parent the local values are kept instead.
    node.position = t->Position();
    node.rotation = t->Rotation();
  }
  std::vector<TemplateNode> roots;
  roots.push_back(std::move(node));
  const Template tmpl(std::move(roots), fmt::format("copy of \"{0}\"", original.Name()));
  InstantiateOptions at = options;
  // Without a parent or scene in the options, the copy joins the original's scene, not whichever
  // scene is active.
  if (!at.parent && !at.scene) at.scene = original.GetScene();
  auto built = Build(tmpl, at, true, &externals);
  return built.empty() ? nullptr : built.front();
}

std::shared_ptr<const Template> TemplateOf(const GameObject& root) {
  // A stored template has no externals list to go with it, so references out of the tree become
  // null.
  Writer writer(nullptr);
  std::vector<TemplateNode> roots;
  roots.push_back(writer.Write(root));
  return std::make_shared<const Template>(std::move(roots), root.Name());
}

void UseTemplateScenes(std::string folder) {
  // The folder is moved into the loader, which is kept and called after this function has
  // returned.
  Scene::SetLoader([folder = std::move(folder)](Scene& scene, std::string_view sceneName) {
    const std::string path = folder + "/" + std::string(sceneName);
    auto asset = Resources::Instance().Load<TemplateAsset>(path);
    if (!asset) {
      // Without its first scene the game has nothing to run.
      if (sceneName == kBootSceneName) Application::FailStart(fmt::format("the boot scene {0} is missing or damaged", path));
      return false;
    }
    InstantiateOptions options;
    options.scene = &scene;
    // Scene objects keep the names written in the template, without the "(Clone)" suffix.
    options.cloneSuffix = false;
    options.nestedRequired = sceneName == kBootSceneName;
    InstantiateAll(*asset->GetTemplate(), options);
    return true;
  });
}

}  // namespace engine
