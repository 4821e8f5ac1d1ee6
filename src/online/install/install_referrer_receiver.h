#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/scene/component.h"

// An object that waits, through any changes of scene, for one message from a plugin, and then removes itself.
class InstallReferrerReceiver : public engine::Component {
 public:
  using Callback = std::function<void(const std::string&)>;

  static constexpr const char* MethodName = "OnReceive";

  explicit InstallReferrerReceiver(Callback onReceive) : onReceive_(std::move(onReceive)) {
    Answer(MethodName, &InstallReferrerReceiver::OnReceive);
  }

  static InstallReferrerReceiver& Create(std::string objectName, Callback onReceive) {
    engine::Object& object = engine::Object::Create(std::move(objectName));
    object.KeepAcrossScenes();
    return object.Add<InstallReferrerReceiver>(std::move(onReceive));
  }

  void OnReceive(const std::string& message) {
    Owner().Destroy();
    if (const Callback onReceive = std::exchange(onReceive_, {})) onReceive(message);
  }

 private:
  Callback onReceive_;
};
