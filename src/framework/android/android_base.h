#pragma once

#include <memory>
#include <string_view>

#include "framework/android/java_result.h"
#include "framework/base/singleton.h"
#include "platform/services.h"

namespace Zolv::Android {

// A component that stands for one Java plugin class. Its operations are static and act on the registered T. Without
// one, without the class, or when the method fails, a call does nothing and a query gives its type's default.
template <class T>
class AndroidBase : public Singleton<T> {
 public:
  // Joins a list into one text for Java.
  static constexpr std::string_view Split = "_";
  static constexpr bool Skip = false;

  virtual std::string_view ClassName() const = 0;

  // Null until the matching Exist... has made it.
  static platform::JavaObjectPtr AJO() { return Held(&AndroidBase::ajo_); }
  static std::shared_ptr<platform::JavaClass> AJC() { return Held(&AndroidBase::ajc_); }

  // Each makes its handle on first use, and tries again after a failure.
  static bool ExistAndroidJavaObject() {
    return Ensure(&AndroidBase::ajo_, [](const auto& javaClass) { return javaClass->New(); });
  }
  static bool ExistAndroidJavaClass() {
    return Ensure(&AndroidBase::ajc_, [](const auto& javaClass) { return javaClass; });
  }

  template <typename Result = void>
  static Result Call(std::string_view methodName, const platform::JavaArguments& args = {}) {
    if (!ExistAndroidJavaObject()) return Result();
    return ResultOrDefault<Result>([&] { return AJO()->Call(methodName, args); });
  }

  template <typename Result = void>
  static Result CallStatic(std::string_view methodName, const platform::JavaArguments& args = {}) {
    if (!ExistAndroidJavaClass()) return Result();
    return ResultOrDefault<Result>([&] { return AJC()->CallStatic(methodName, args); });
  }

 private:
  template <typename Handle>
  static Handle Held(Handle AndroidBase::*handle) {
    const AndroidBase* bridge = Singleton<T>::Instance();
    return bridge ? bridge->*handle : nullptr;
  }

  template <typename Handle, typename Make>
  static bool Ensure(Handle AndroidBase::*handle, Make make) {
    AndroidBase* bridge = Singleton<T>::Instance();
    if (!bridge) return false;
    try {
      if (!(bridge->*handle)) bridge->*handle = make(platform::GetJava().FindClass(bridge->ClassName()));
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }

  platform::JavaObjectPtr ajo_;
  std::shared_ptr<platform::JavaClass> ajc_;
};

// How Java is told which object to answer: by its name, or by an empty text for none.
inline std::string NameOf(const engine::Object* receiver) { return receiver ? receiver->name : std::string(); }

}  // namespace Zolv::Android
