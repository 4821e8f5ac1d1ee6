#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/scene/component.h"
#include "framework/web/json/json_mapper.h"
#include "framework/web/parameters.h"

namespace ZV::Json {

// What every reply of the newer client carries.
struct JsonBase {
  bool eof = false;
  std::string error;
  std::string serverDateTime;

  bool IsGood() const { return eof && error.empty(); }
  void Map(Zolv::JsonFields& field) { field("eof", eof)("error", error)("serverDateTime", serverDateTime); }
};

enum class JsonConnectionStatus {
  Connecting,
  Success,
  Failure,
  Error,
  WWWError,
  JsonLack,
  JsonDeserializationFailure,
  TimeOut
};

// Hosts the requests of one reply type, through all changes of scene.
class JsonThread : public engine::Component {};

// The part of a JsonController that is the same for every reply type.
class JsonControllerBase {
 public:
  static constexpr float DefaultTimeLimit = 30;

  bool IsComplete() const { return progress_->complete; }
  void SetIsComplete(bool complete) { progress_->complete = complete; }
  JsonConnectionStatus CurrentStatus() const { return progress_->status; }
  void SetCurrentStatus(JsonConnectionStatus status) { progress_->status = status; }
  // The summary of an answered request.
  const std::string& Log() const { return progress_->log; }
  void SetLog(std::string log) { progress_->log = std::move(log); }

 protected:
  struct Request {
    std::string url;
    std::optional<float> timeLimit;
    Zolv::Parameters parameters;
    // Reads a body and returns the success callback with the reply bound to it; empty when the reply isn't good.
    std::function<engine::Action(std::string_view)> accept;
    engine::Action failure;
  };

  JsonControllerBase(engine::Ref<JsonThread>& host, Request request);

 private:
  class Run;

  struct Progress {
    bool complete = false;
    JsonConnectionStatus status = JsonConnectionStatus::Connecting;
    std::string log;
  };

  std::shared_ptr<Progress> progress_ = std::make_shared<Progress>();
};

// One request of the newer client, sent as it is constructed: a form post, or a GET when it has no fields. It runs on
// whether or not the controller is kept. `success` gets a good reply; anything else, a time-out included, goes to
// `failure`. Either may be empty.
template <std::derived_from<JsonBase> T>
class JsonController : public JsonControllerBase {
 public:
  using Success = std::function<void(const T&)>;

  JsonController(std::string url, Success success, engine::Action failure, Zolv::Parameters parameters)
      : JsonController(std::move(url), DefaultTimeLimit, std::move(success), std::move(failure),
                       std::move(parameters)) {}

  // No time limit waits for ever.
  JsonController(std::string url, std::optional<float> timeLimit, Success success, engine::Action failure,
                 Zolv::Parameters parameters)
      : JsonControllerBase(host_, {std::move(url), timeLimit, std::move(parameters), Accepting(std::move(success)),
                                   std::move(failure)}) {}

 private:
  static auto Accepting(Success success) {
    return [success = std::move(success)](std::string_view body) -> engine::Action {
      T reply = Zolv::JsonMapper::ToObject<T>(body);
      if (!reply.IsGood()) return nullptr;
      return [success, reply = std::move(reply)] {
        if (success) success(reply);
      };
    };
  }

  static inline engine::Ref<JsonThread> host_;
};

}  // namespace ZV::Json
