/*
 * Demangles type names through the C++ ABI, and falls back to the raw name when that fails. The
 * demangled buffer comes from malloc, hence std::free as its deleter.
 */
#include "engine/runtime/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = TypeName(type);
  // Searches back from the first '<', so scopes inside template arguments don't count:
  // "a::B<c::D>" gives "B<c::D>".
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
