#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The name of a type as the source spells it, with its namespaces.
std::string TypeName(const std::type_info& type);

// The same without the namespaces and classes around it.
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
