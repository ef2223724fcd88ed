#pragma once
// The registry of component types that templates can name: a factory and the property reader/writer per
// type name. Every folder registers its own components, once, before their templates are instantiated:
//
//   engine::ComponentRegistry::Instance().Register<Spinner>("Spinner");
//
// or, at static-initialisation time from the component's .cpp file:
//
//   TR_REGISTER_COMPONENT(Spinner, "Spinner");
//
// (a static library drops an object file nothing refers to, so the macro belongs in a .cpp the program
// uses anyway, such as the one that defines the component's methods). The type's properties are those
// its `void Properties(engine::PropertyIO&)` member lists (engine/templates/property_io.h); a type without
// one has none, or they can be given at registration as a function (T&, PropertyIO&).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/log.h"
#include "engine/scene/component.h"
#include "engine/templates/property_io.h"

namespace engine {

class ComponentRegistry {
 public:
  struct Entry {
    std::string typeName;
    std::type_index type;
    std::function<std::unique_ptr<Component>()> create;
    std::function<void(Component&, PropertyIO&)> properties;
  };

  static ComponentRegistry& Instance();

  template <class T>
  bool Register(std::string typeName) {
    return Register<T>(std::move(typeName), [](T& component, PropertyIO& io) {
      if constexpr (requires { component.Properties(io); }) component.Properties(io);
    });
  }

  template <class T, class Visit>
  bool Register(std::string typeName, Visit visit) {
    static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
    return Add(Entry{std::move(typeName), std::type_index(typeid(T)), [] { return std::unique_ptr<Component>(new T()); },
                     [visit](Component& c, PropertyIO& io) { visit(static_cast<T&>(c), io); }});
  }

  // The entry of a type name, or of a live component's own type; null when not registered.
  const Entry* Find(std::string_view typeName) const;
  const Entry* Find(const Component& component) const;
  std::vector<std::string> TypeNames() const;

  // Removes a type (tests that register their own types use it to clean up).
  void Unregister(std::string_view typeName);

 private:
  bool Add(Entry entry);

  std::map<std::string, std::unique_ptr<Entry>, std::less<>> m_byName;
  std::map<std::type_index, Entry*> m_byType;
};

}  // namespace engine

#define TR_REGISTER_COMPONENT_CONCAT2(a, b) a##b
#define TR_REGISTER_COMPONENT_CONCAT(a, b) TR_REGISTER_COMPONENT_CONCAT2(a, b)
#define TR_REGISTER_COMPONENT(Type, name)                                          \
  [[maybe_unused]] static const bool TR_REGISTER_COMPONENT_CONCAT(trRegistered_, __LINE__) = \
      ::engine::ComponentRegistry::Instance().Register<Type>(name)
