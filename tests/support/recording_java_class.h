/*
 * Stands in for a Java class on the far side of the bridge, so that a test can see which calls
 * arrived and choose how they end. Static calls and calls on the objects it makes all go through
 * Record into one list, which keeps their order across objects. New hands each object a shared
 * pointer to the class, so the class itself has to be owned by a std::shared_ptr before New is
 * called.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/java/java_bridge.h"

// A Java class that accepts every call, on itself or on its objects, and writes it down.
class RecordingJavaClass final : public platform::JavaClass, public std::enable_shared_from_this<RecordingJavaClass> {
 public:
  struct Call {
    std::string method;
    platform::JavaArguments arguments;
    bool isStatic = false;
  };

  std::vector<Call> calls;
  // By method; any other method returns null.
  std::map<std::string, platform::JavaValue, std::less<>> results;
  // These methods are recorded and then throw.
  std::set<std::string, std::less<>> failing;
  // While this is false, New throws and objectsMade does not grow.
  bool constructible = true;
  int objectsMade = 0;

  // The calls since the last time, written like `show(7, "Title", 9L)` and `static close()`.
  std::vector<std::string> TakeCalls() {
    std::vector<std::string> lines;
    // The exchange leaves `calls` empty, so a second TakeCalls straight afterwards returns
    // nothing.
    for (const Call& call : std::exchange(calls, {})) {
      std::string list;
      for (const platform::JavaValue& argument : call.arguments) {
        list += (list.empty() ? "" : ", ") + std::visit(Describe(), argument);
      }
      lines.push_back((call.isStatic ? "static " : "") + call.method + "(" + list + ")");
    }
    return lines;
  }

  platform::JavaValue CallStatic(std::string_view method, const platform::JavaArguments& arguments) override {
    return Record({std::string(method), arguments, true});
  }

  platform::JavaObjectPtr New() override {
    if (!constructible) throw platform::JavaError("the constructor failed");
    ++objectsMade;
    return std::make_shared<Object>(shared_from_this());
  }

 private:
  class Object final : public platform::JavaObject {
   public:
    explicit Object(std::shared_ptr<RecordingJavaClass> owner) : owner_(std::move(owner)) {}

    platform::JavaValue Call(std::string_view method, const platform::JavaArguments& arguments) override {
      return owner_->Record({std::string(method), arguments});
    }

   private:
    std::shared_ptr<RecordingJavaClass> owner_;
  };

  // One overload for each kind of value that std::visit may meet. The suffixes keep apart numbers
  // that look alike: an int 9 gives `9`, a 64-bit 9 gives `9L`, and a float 0.5 gives `0.500000f`,
  // since std::to_string writes six decimals.
  struct Describe {
    std::string operator()(platform::JavaNull) const { return "null"; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(std::int64_t value) const { return std::to_string(value) + "L"; }
    std::string operator()(float value) const { return std::to_string(value) + "f"; }
    std::string operator()(const std::string& value) const { return '"' + value + '"'; }
    std::string operator()(const platform::JavaObjectPtr&) const { return "object"; }
  };

  platform::JavaValue Record(const Call& call) {
    calls.push_back(call);
    // Failure goes before results: a method listed in both throws.
    if (failing.contains(call.method)) throw platform::JavaError(call.method + " failed");
    const auto result = results.find(call.method);
    return result == results.end() ? platform::JavaValue() : result->second;
  }
};
