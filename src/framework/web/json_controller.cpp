/*
 * Runs one request as a coroutine on a host component. Each frame it polls an Exchange; then the
 * answer or the time-out fixes the status and picks at most one callback, which runs before the
 * request is marked complete. The outcome goes to a Progress shared with the controller, so either
 * may go first.
 */
#include "framework/web/json_controller.h"

#include <array>

#include <fmt/core.h>

#include "framework/base/debug.h"
#include "framework/web/exchange.h"

namespace ZV::Json {
namespace {

using Status = JsonConnectionStatus;

std::string_view NameOf(Status status) {
  // In the order of the enum, whose value is the index: TimeOut, the eighth, has 7.
  static constexpr std::array Names{
      "Connecting", "Success", "Failure", "Error", "WWWError", "JsonLack", "JsonDeserializationFailure", "TimeOut"};
  return Names.at(static_cast<std::size_t>(status));
}

std::optional<platform::Form> FormOf(const Zolv::Parameters& parameters) {
  std::optional<platform::Form> form = Zolv::ToForm(parameters);
  if (!form) Debug::LogError("Postするkeyとobjectの数が一致していません");
  // An empty form becomes none, which makes Exchange send a GET.
  return form && !form->empty() ? form : std::nullopt;
}

}  // namespace

// A request from its sending to its last line in the log.
class JsonControllerBase::Run {
 public:
  // The coroutine's own shared_ptr keeps Progress alive for run, which holds only a reference to
  // it.
  static engine::Routine Send(Request request, std::shared_ptr<Progress> progress) {
    Run run(std::move(request), *progress);
    Zolv::Exchange exchange(run.request_.url, run.form_);
    while (!exchange.IsOver(run.request_.timeLimit)) co_await engine::NextFrame();
    run.response_ = exchange.Close();
    const engine::Action callback = run.response_ ? run.Judge() : run.TimeOut();
    try {
      if (callback) callback();
    } catch (...) {
      // Marks the end even when the callback throws, so that nobody polling IsComplete waits for
      // ever.
      run.Finish();
      throw;
    }
    run.Finish();
  }

 private:
  Run(Request request, Progress& progress)
      : request_(std::move(request)), form_(FormOf(request_.parameters)), progress_(progress) {}

  // These two set the status and return the callback that is due.
  engine::Action Judge() {
    if (!response_->error.empty() || !Zolv::JsonMapper::LooksLikeObject(response_->body)) {
      progress_.status = Status::JsonLack;
      return request_.failure;
    }
    engine::Action success;
    try {
      // Only parsing happens here; the callback itself runs later, outside this catch, so a
      // JsonError of its own is not taken for a bad reply.
      success = request_.accept(response_->body);
    } catch (const Zolv::JsonError&) {
      Debug::LogError("Jsonのデシリアライズに失敗 : \n" + response_->body);
    }
    progress_.status = success ? Status::Success : Status::Failure;
    return success ? success : request_.failure;
  }

  engine::Action TimeOut() {
    progress_.status = Status::TimeOut;
    Debug::Log(Summary());
    return request_.failure;
  }

  void Finish() {
    progress_.complete = true;
    // A time-out has already written its summary and leaves the log field as it is.
    if (!response_) return;
    progress_.log = Summary();
    if (progress_.status == Status::Success) return Debug::Log(progress_.log);
    Debug::LogError(progress_.log);
  }

  std::string Summary() const {
    std::string text = fmt::format("JsonController : {}\nUrl : {}", NameOf(progress_.status), request_.url);
    for (const platform::FormField& field : form_.value_or(platform::Form())) {
      text += fmt::format("\nPost {} : {}", field.name, field.value);
    }
    if (response_ && !response_->error.empty()) return text + "\nerorr : " + response_->error;
    return text + "\ntext : " + (response_ ? response_->body : "");
  }

  Request request_;
  std::optional<platform::Form> form_;
  std::optional<platform::HttpResponse> response_;
  Progress& progress_;
};

JsonControllerBase::JsonControllerBase(engine::Ref<JsonThread>& host, Request request) {
  if (request.url.empty()) {
    Debug::LogError("urlが設定されていません。");
    return;
  }
  // Made when there is none yet, then kept in the caller's reference for later requests.
  if (!host) {
    engine::Object& object = engine::Object::Create("Json Thread");
    object.KeepAcrossScenes();
    host = object.Add<JsonThread>();
  }
  host->StartRoutine(Run::Send(std::move(request), progress_));
}

}  // namespace ZV::Json
