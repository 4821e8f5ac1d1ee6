/*
 * Keeps the plugin classes by name, and makes a failed look-up an exception rather than a null.
 */
#include "platform/java/java_bridge.h"

#include <fmt/core.h>

namespace platform {

void JavaBridge::Register(std::string_view name, std::shared_ptr<JavaClass> javaClass) {
  classes_[std::string(name)] = std::move(javaClass);
}

std::shared_ptr<JavaClass> JavaBridge::FindClass(std::string_view name) const {
  const auto found = classes_.find(name);
  // Registering null leaves an empty entry, which counts as missing.
  if (found == classes_.end() || !found->second) throw JavaError(fmt::format("there is no Java class {}", name));
  return found->second;
}

}  // namespace platform
