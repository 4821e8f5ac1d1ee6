/*
 * Makes the legacy client's requests: Create looks up the registered host and leaves the rest to
 * its Connect, which refuses an empty address, and Send also starts what it gets. A refusal is
 * logged and returned as null, without calling a callback.
 */
#include "framework/web/legacy/json_manager.h"

#include "framework/base/debug.h"

namespace Zolv {

JsonOperationPtr JsonManager::Create(const std::string& url, std::optional<float> timeLimit,
                                     const JsonCallbacks& callbacks, const Parameters& parameters) {
  if (JsonManager* host = Instance()) return host->Connect(url, timeLimit, callbacks, parameters);
  Debug::Log("JsonManagerが見つかりませんでした。");
  return nullptr;
}

JsonOperationPtr JsonManager::Connect(const std::string& url, std::optional<float> timeLimit,
                                      const JsonCallbacks& callbacks, const Parameters& parameters) {
  if (!url.empty()) return std::make_shared<JsonOperation>(this, url, timeLimit, callbacks, parameters);
  Debug::Log("urlが設定されていません。");
  return nullptr;
}

JsonOperationPtr JsonManager::Send(const std::string& url, const JsonCallbacks& callbacks,
                                   const Parameters& parameters) {
  // This overload sets no time limit, so an unanswered request goes on waiting.
  JsonOperationPtr operation = Create(url, callbacks, parameters);
  if (operation) operation->Start();
  return operation;
}

}  // namespace Zolv
