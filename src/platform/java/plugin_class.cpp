/*
 * Runs plugin classes written in C++ by looking methods up by name. Static methods live in one
 * PluginObject, and instance methods in another that serves as the pattern for new objects.
 */
#include "platform/java/plugin_class.h"

#include <fmt/core.h>

namespace platform {

JavaValue PluginObject::Call(std::string_view method, const JavaArguments& arguments) {
  const auto found = methods_.find(method);
  if (found == methods_.end()) throw JavaError(fmt::format("there is no Java method {}", method));
  return found->second(arguments);
}

PluginClass& PluginClass::Define(JavaBridge& bridge, std::string_view name) {
  const auto defined = std::make_shared<PluginClass>();
  bridge.Register(name, defined);
  return *defined;
}

PluginClass& PluginClass::Constructor(std::function<void(PluginObject&)> construct) {
  construct_ = std::move(construct);
  return *this;
}

JavaValue PluginClass::CallStatic(std::string_view method, const JavaArguments& arguments) {
  return statics_.Call(method, arguments);
}

JavaObjectPtr PluginClass::New() {
  // A copy of the method table: methods added to the class later don't reach this object, while
  // `construct_` can still replace inherited ones.
  auto object = std::make_shared<PluginObject>(prototype_);
  if (construct_) construct_(*object);
  return object;
}

}  // namespace platform
