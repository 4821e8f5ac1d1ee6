#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// A class or method that isn't there, an argument or result of the wrong type, or a method that failed.
struct JavaError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class JavaObject;
using JavaObjectPtr = std::shared_ptr<JavaObject>;

// Both null and the result of a method that has none.
using JavaNull = std::monostate;
using JavaValue = std::variant<JavaNull, bool, int, std::int64_t, float, std::string, JavaObjectPtr>;
using JavaArguments = std::vector<JavaValue>;

// Throws JavaError when the value is null or of another type.
template <typename T>
T JavaCast(const JavaValue& value) {
  if (const T* held = std::get_if<T>(&value)) return *held;
  throw JavaError("a Java value is not of the type expected");
}

class JavaObject {
 public:
  virtual ~JavaObject() = default;

  virtual JavaValue Call(std::string_view method, const JavaArguments& arguments = {}) = 0;
};

class JavaClass {
 public:
  virtual ~JavaClass() = default;

  virtual JavaValue CallStatic(std::string_view method, const JavaArguments& arguments = {}) = 0;
  // Runs the constructor that takes no arguments. Never null.
  virtual JavaObjectPtr New() = 0;
};

// The plugin classes that the device offers, by their full names. Calls block, and are for the main thread alone.
class JavaBridge {
 public:
  // Replaces a class of the same name; null removes it.
  void Register(std::string_view name, std::shared_ptr<JavaClass> javaClass);
  // Throws JavaError when there is no such class.
  std::shared_ptr<JavaClass> FindClass(std::string_view name) const;

 private:
  std::map<std::string, std::shared_ptr<JavaClass>, std::less<>> classes_;
};

}  // namespace platform
