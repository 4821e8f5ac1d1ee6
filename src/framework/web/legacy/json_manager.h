#pragma once

#include "framework/base/singleton.h"
#include "framework/web/legacy/json_operation.h"

namespace Zolv {

// The host of the legacy client's requests, which end when it does.
class JsonManager : public Singleton<JsonManager> {
 public:
  // A request on the registered host, not yet started. Null without a host or an address.
  static JsonOperationPtr Create(const std::string& url, std::optional<float> timeLimit, const JsonCallbacks& callbacks,
                                 const Parameters& parameters);
  static JsonOperationPtr Create(const std::string& url, const JsonCallbacks& callbacks, const Parameters& parameters) {
    return Create(url, std::nullopt, callbacks, parameters);
  }
  static JsonOperationPtr Create(const std::string& url, const JsonCallback& success, const Parameters& parameters) {
    return Create(url, std::nullopt, {.success = success}, parameters);
  }
  static JsonOperationPtr Create(const std::string& url, const Parameters& parameters) {
    return Create(url, std::nullopt, {}, parameters);
  }

  // The same on this host.
  JsonOperationPtr Connect(const std::string& url, std::optional<float> timeLimit, const JsonCallbacks& callbacks,
                           const Parameters& parameters);
  JsonOperationPtr Connect(const std::string& url, const JsonCallbacks& callbacks, const Parameters& parameters) {
    return Connect(url, std::nullopt, callbacks, parameters);
  }
  JsonOperationPtr Connect(const std::string& url, const JsonCallback& success, const Parameters& parameters) {
    return Connect(url, std::nullopt, {.success = success}, parameters);
  }
  JsonOperationPtr Connect(const std::string& url, const Parameters& parameters) {
    return Connect(url, std::nullopt, {}, parameters);
  }

  // Creates a request and starts it, if it could be created.
  static JsonOperationPtr Send(const std::string& url, const JsonCallbacks& callbacks, const Parameters& parameters);
};

// Gets the answer to a request, which lasts for the call, or null after any failure.
template <class Answer>
using JsonResult = std::function<void(const Answer*)>;

// The callbacks that hand a request's answer to `result`, which may be empty.
template <class Answer>
JsonCallbacks AnswerTo(JsonResult<Answer> result) {
  return {.finally = [result = std::move(result)](JsonOperation* operation) {
    if (result) result(operation ? operation->GetJson<Answer>() : nullptr);
  }};
}

}  // namespace Zolv
