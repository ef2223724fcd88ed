/*
 * Files component types under both their name and their C++ type, so a template can create by name
 * and a live component can find its entry. The name map owns the entries and the type map points
 * into it, so the two are filled and emptied together.
 */
#include "engine/templates/component_registry.h"

#include <typeinfo>

#include <fmt/format.h>

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

bool ComponentRegistry::Add(Entry entry) {
  if (entry.typeName.empty()) {
    LogError("TMPL: ERROR: a component type cannot be registered without a name");
    return false;
  }
  if (auto it = m_byName.find(entry.typeName); it != m_byName.end()) {
    if (it->second->type == entry.type) return true;  // the same type registered again
    LogError(
        fmt::format("TMPL: ERROR: the component type name \"{0}\" is already taken by another type", entry.typeName));
    return false;
  }
  if (auto it = m_byType.find(entry.type); it != m_byType.end()) {
    LogError(fmt::format("TMPL: ERROR: a component type is registered as \"{0}\" and cannot also be \"{1}\"",
                         it->second->typeName, entry.typeName));
    return false;
  }
  auto owned = std::make_unique<Entry>(std::move(entry));
  // The type map takes its plain pointer first, because the next line moves ownership away.
  m_byType.emplace(owned->type, owned.get());
  m_byName.emplace(owned->typeName, std::move(owned));
  return true;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view typeName) const {
  auto it = m_byName.find(typeName);
  return it == m_byName.end() ? nullptr : it->second.get();
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const Component& component) const {
  // typeid gives the object's dynamic type, so a class derived from a registered one is not found
  // under its base.
  auto it = m_byType.find(std::type_index(typeid(component)));
  return it == m_byType.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : m_byName) names.push_back(name);
  return names;
}

void ComponentRegistry::Unregister(std::string_view typeName) {
  auto it = m_byName.find(typeName);
  if (it == m_byName.end()) return;
  // Erased first, while the entry holding the key is alive. Pointers from Find to this entry end
  // here.
  m_byType.erase(it->second->type);
  m_byName.erase(it);
}

}  // namespace engine
