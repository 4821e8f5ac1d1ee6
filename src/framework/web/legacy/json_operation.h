#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "framework/web/json/json_mapper.h"
#include "framework/web/parameters.h"
#include "platform/http/http.h"

namespace Zolv {

class JsonOperation;

// Gets the request that has ended, or null from a service that refused to send one.
using JsonCallback = std::function<void(JsonOperation*)>;

// Any may be empty.
struct JsonCallbacks {
  // The answer looks like a JSON object. Whether it parses shows in GetJson.
  JsonCallback success;
  JsonCallback failure;
  // After either of the others.
  JsonCallback finally;
};

// One request of the legacy client: a form post, or a GET when it has no parameters. JsonManager makes it; once
// started, it keeps itself alive until it ends or its host is destroyed.
class JsonOperation : public std::enable_shared_from_this<JsonOperation> {
 public:
  enum class Mode { None, Connect, Success, Failure };
  // Why a request failed; Pending when there is no reason to name.
  enum class Status { Pending, Error, WWWError, Maintenance, ServerError, DeficitJson, TimeOut };

  JsonOperation(engine::Component* manager, std::string url, std::optional<float> timeLimit,
                const JsonCallbacks& callbacks, const Parameters& parameters);

  // The callbacks run in a later frame.
  void Start();

  void AddSuccess(const std::vector<JsonCallback>& callbacks) { Append(success_, callbacks); }
  void AddFailure(const std::vector<JsonCallback>& callbacks) { Append(failure_, callbacks); }
  void AddFinally(const std::vector<JsonCallback>& callbacks) { Append(finally_, callbacks); }
  void AddWWWForm(const Parameters& parameters);
  void RemoveAtWWWForm(const std::vector<std::string>& names);

  // The answer as a record, which is kept until another type is asked for. Null after any failure.
  template <class T>
  const T* GetJson() {
    const auto parse = [](std::string_view text) { return std::any(JsonMapper::ToObject<T>(text)); };
    return Parse(typeid(T), parse) ? std::any_cast<T>(&json_) : nullptr;
  }
  // Whether the answer looks like a JSON object.
  bool IsJason() const;
  void DebugLog() const;

  Mode CurrentMode() const { return mode_; }
  void SetCurrentMode(Mode mode) { mode_ = mode; }
  Status CurrentStatus() const { return status_; }
  void SetCurrentStatus(Status status) { status_ = status; }
  bool IsComplete() const { return complete_; }
  void SetIsComplete(bool complete) { complete_ = complete; }
  // In seconds; none waits for ever.
  std::optional<float> TimeLimit() const { return timeLimit_; }
  void SetTimeLimit(std::optional<float> timeLimit) { timeLimit_ = timeLimit; }

 private:
  using CallbackList = std::vector<JsonCallback>;

  static void Append(CallbackList& list, const CallbackList& callbacks);
  static engine::Routine Run(std::shared_ptr<JsonOperation> self);

  void Conclude();
  void Finish();
  void Call(const CallbackList& callbacks);
  bool Parse(const std::type_info& type, std::any (*parse)(std::string_view));

  engine::Ref<engine::Component> manager_;
  std::string url_;
  std::optional<platform::Form> form_;
  std::optional<float> timeLimit_;
  CallbackList success_;
  CallbackList failure_;
  CallbackList finally_;

  Mode mode_ = Mode::None;
  Status status_ = Status::Pending;
  bool complete_ = false;
  std::optional<platform::HttpResponse> response_;
  std::any json_;
};

using JsonOperationPtr = std::shared_ptr<JsonOperation>;

}  // namespace Zolv
