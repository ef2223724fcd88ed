#include "collections/element_traits.h"

#include <cxxabi.h>

#include <cstdlib>

namespace ArrayUtils::detail {

std::string QualifiedTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  // A record nested in a class or namespace is named Outer+Inner, as the messages show it.
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      out += '+';
      ++i;
    } else {
      out += name[i];
    }
  }
  return out;
}

}  // namespace ArrayUtils::detail
