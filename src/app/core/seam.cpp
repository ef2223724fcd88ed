#include "app/core/seam.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace {

// The class name as written in the code; the compiler's mangled name where it cannot be read back.
std::string ReadableName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

const DoorEntry* DoorList::Find(std::string_view name) {
  for (const DoorEntry& entry : Entries()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

bool DoorList::Add(const std::type_info& type, std::string_view whyBuiltIn, bool (*installed)(), void (*reset)()) {
  std::string name = ReadableName(type);
  if (!Find(name)) Entries().push_back({std::move(name), whyBuiltIn, installed, reset});
  return true;
}
