/*
 * Carries a legacy request from its form and callbacks to its parsed answer. Start clears the last
 * outcome and runs a coroutine that polls an Exchange once a frame; Conclude then sets mode and
 * status and calls the success or failure list, and Finish calls the finally list. The answer's
 * text is kept, and Parse turns it into a record only when GetJson asks.
 */
#include "framework/web/legacy/json_operation.h"

#include <algorithm>

#include "engine/runtime/type_name.h"
#include "framework/base/debug.h"
#include "framework/web/exchange.h"

namespace Zolv {
namespace {

constexpr std::string_view NoManager = "JsonManagerの参照がありません。";

}  // namespace

JsonOperation::JsonOperation(engine::Component* manager, std::string url, std::optional<float> timeLimit,
                             const JsonCallbacks& callbacks, const Parameters& parameters) {
  // A refused operation keeps no manager, so a later Start only logs.
  if (!manager || url.empty()) {
    Debug::Log(manager ? "urlが設定されていません。" : NoManager);
    return;
  }
  manager_ = manager;
  url_ = std::move(url);
  timeLimit_ = timeLimit;
  AddSuccess({callbacks.success});
  AddFailure({callbacks.failure});
  AddFinally({callbacks.finally});
  AddWWWForm(parameters);
}

void JsonOperation::Append(CallbackList& list, const CallbackList& callbacks) {
  for (const JsonCallback& callback : callbacks) {
    if (callback) list.push_back(callback);
  }
}

void JsonOperation::AddWWWForm(const Parameters& parameters) {
  if (parameters.empty()) return;
  const std::optional<platform::Form> added = ToForm(parameters);
  if (!added) return Debug::LogError("Hash requires an even number of arguments!");
  if (!form_) form_.emplace();
  // A repeated name takes the new value and moves to the end: a=1, b=2 and then a=3 leave b=2,
  // a=3.
  for (const platform::FormField& field : *added) {
    // A name occurs once in a request.
    RemoveAtWWWForm({field.name});
    form_->push_back(field);
  }
}

void JsonOperation::RemoveAtWWWForm(const std::vector<std::string>& names) {
  if (!form_) return;
  std::erase_if(*form_, [&](const platform::FormField& field) { return std::ranges::count(names, field.name) > 0; });
}

void JsonOperation::Start() {
  if (!manager_) return Debug::Log(NoManager);
  response_.reset();
  json_.reset();
  status_ = Status::Pending;
  mode_ = Mode::Connect;
  complete_ = false;
  // The routine's shared_ptr keeps the operation alive; shared_from_this needs one to own it
  // already.
  manager_->StartRoutine(Run(shared_from_this()));
}

engine::Routine JsonOperation::Run(std::shared_ptr<JsonOperation> self) {
  Exchange exchange(self->url_, self->form_);
  do {
    // Waiting comes first, so that no callback runs before a frame has passed.
    co_await engine::NextFrame();
  } while (!exchange.IsOver(self->timeLimit_));
  self->response_ = exchange.Close();
  try {
    self->Conclude();
  } catch (...) {
    // The finally callbacks run even when an earlier callback throws.
    self->Finish();
    throw;
  }
  self->Finish();
}

void JsonOperation::Conclude() {
  // Failure unless shown otherwise; set before the callbacks so that they can read it. An answer
  // that isn't an object leaves the status Pending.
  mode_ = Mode::Failure;
  if (!response_) {
    status_ = Status::TimeOut;
    Call(failure_);
    return Debug::Log("タイムアウトしました。");
  }
  DebugLog();
  if (!response_->error.empty()) {
    status_ = Status::WWWError;
  } else if (IsJason()) {
    mode_ = Mode::Success;
  } else {
    Debug::Log("Jsonのデシリアライズに失敗しました・");
  }
  Call(mode_ == Mode::Success ? success_ : failure_);
}

void JsonOperation::Finish() {
  complete_ = true;
  Call(finally_);
}

void JsonOperation::Call(const CallbackList& callbacks) {
  // A callback may add to the list.
  for (const JsonCallback& callback : CallbackList(callbacks)) callback(this);
}

bool JsonOperation::IsJason() const { return response_ && JsonMapper::LooksLikeObject(response_->body); }

bool JsonOperation::Parse(const std::type_info& type, std::any (*parse)(std::string_view)) {
  if (!IsJason() || !response_->error.empty()) return false;
  // The record already made is reused. Parsing another type replaces it, which ends the pointers
  // GetJson gave out before.
  if (json_.type() == type) return true;
  Debug::Log(response_->body);
  try {
    json_ = parse(response_->body);
    return true;
  } catch (const JsonError&) {
    Debug::Log("Jsonのオブジェクト化に失敗");
    Debug::Log(response_->body);
    Debug::Log("Jsonキャスト失敗 : " + engine::ShortTypeName(type));
    return false;
  }
}

void JsonOperation::DebugLog() const {
  if (mode_ == Mode::None) return Debug::Log("wwwの参照がありません。");
  Debug::Log(url_);
  if (response_) Debug::Log(response_->error.empty() ? response_->body : response_->error);
  if (!form_) return;
  for (const platform::FormField& field : *form_) Debug::Log(field.name + " : " + field.value);
}

}  // namespace Zolv
