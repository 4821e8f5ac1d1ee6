#pragma once

#include <concepts>
#include <vector>

#include "framework/web/legacy/json_manager.h"

namespace Zolv::WebService {

// How the caller of a load hears back: not at all, by a function that gets the answer (null after a failure), or by
// the legacy client's callbacks.
template <class Answer>
struct Reply {
  Reply() = default;
  template <std::invocable<const Answer*> Result>
  Reply(Result result) : callbacks(AnswerTo<Answer>(std::move(result))) {}
  // These loads have no field for the identifiers, which are not sent.
  Reply(JsonCallbacks given, const std::vector<int>& /*id*/ = {}) : callbacks(std::move(given)) {}

  JsonCallbacks callbacks;
};

}  // namespace Zolv::WebService
