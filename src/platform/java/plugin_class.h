#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/java/java_bridge.h"

namespace platform {

// A Java object whose methods are C++ lambdas. A lambda's parameters are the method's signature, and a call that
// doesn't fit them is a JavaError; one that takes `const JavaArguments&` gets the arguments as they come.
class PluginObject final : public JavaObject {
 public:
  template <typename Body>
  PluginObject& Method(std::string name, Body body) {
    methods_[std::move(name)] = Adapt(std::function(std::move(body)));
    return *this;
  }

  JavaValue Call(std::string_view method, const JavaArguments& arguments = {}) override;

 private:
  using Untyped = std::function<JavaValue(const JavaArguments&)>;

  template <typename Result, typename... Parameters>
  static Untyped Adapt(std::function<Result(Parameters...)> body) {
    return [body = std::move(body)](const JavaArguments& arguments) -> JavaValue {
      if constexpr (std::is_void_v<Result>) {
        Invoke(body, arguments, std::index_sequence_for<Parameters...>());
        return JavaNull();
      } else {
        return Invoke(body, arguments, std::index_sequence_for<Parameters...>());
      }
    };
  }

  template <typename Result, typename... Parameters, std::size_t... Index>
  static Result Invoke(const std::function<Result(Parameters...)>& body, const JavaArguments& arguments,
                       std::index_sequence<Index...>) {
    if constexpr (std::is_same_v<void(Parameters...), void(const JavaArguments&)>) {
      return body(arguments);
    } else {
      if (arguments.size() != sizeof...(Parameters)) throw JavaError("a Java method got a wrong number of arguments");
      return body(JavaCast<std::decay_t<Parameters>>(arguments[Index])...);
    }
  }

  std::map<std::string, Untyped, std::less<>> methods_;
};

// A plugin class written in C++:
//
//   PluginClass::Define(java, "com.example.Lamp")
//       .Static("getColor", [] { return "amber"; })
//       .Method("dim", [lamp](int percent) { lamp->Dim(percent); });
class PluginClass final : public JavaClass {
 public:
  // Registers a class without methods. The bridge owns it.
  static PluginClass& Define(JavaBridge& bridge, std::string_view name);

  template <typename Body>
  PluginClass& Static(std::string name, Body body) {
    statics_.Method(std::move(name), std::move(body));
    return *this;
  }

  // An instance method that every object of the class has.
  template <typename Body>
  PluginClass& Method(std::string name, Body body) {
    prototype_.Method(std::move(name), std::move(body));
    return *this;
  }

  // For objects with state of their own: `construct` gives each new one its further methods.
  PluginClass& Constructor(std::function<void(PluginObject&)> construct);

  JavaValue CallStatic(std::string_view method, const JavaArguments& arguments = {}) override;
  JavaObjectPtr New() override;

 private:
  PluginObject statics_;
  PluginObject prototype_;
  std::function<void(PluginObject&)> construct_;
};

}  // namespace platform
