#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/web/legacy/json_manager.h"
#include "online/service/answers.h"

namespace Zolv::WebService {

// The game server's operations. Each sends one request, without a time limit or a retry, and returns it; null when
// nothing was sent. Most come in two forms: one hands the parsed answer, or null, to a result, and the other takes the
// legacy client's callbacks. The answer arrives in whatever scene is showing, so Bind a callback to its component.
class Service {
 public:
  enum class StageResultType { None, Success, Failure, Interruption };

  // None is left out of the form.
  using Text = std::optional<std::string>;
  template <std::size_t Count>
  using Ints = Numbered<OptionalInt, Count>;
  using UserResult = JsonResult<WebService::User>;

  // What the fields mean depends on the type: 1 a stage played, 4 the player's feedback, 6 views of the records.
  struct CommonHistory {
    OptionalInt type;
    Numbered<Text, 3> strings;
    Ints<30> ints;
  };

  // Tables.
  static JsonOperationPtr LoadMain(JsonResult<Main> result = {});
  static JsonOperationPtr LoadMain(const JsonCallbacks& callbacks, const std::vector<int>& id = {});
  static JsonOperationPtr LoadMaster(JsonResult<Master> result);
  static JsonOperationPtr LoadMaster(const JsonCallbacks& callbacks, const std::vector<int>& id = {});
  static JsonOperationPtr LoadDialog(JsonResult<DialogJsonObject> result);
  static JsonOperationPtr LoadDialog(const JsonCallbacks& callbacks);
  // After a failure `result` gets the minimum date.
  static JsonOperationPtr LoadServerTime(JsonCallback success, JsonCallback failure,
                                         std::function<void(engine::DateTime)> result);

  // The latest answer that went to a UserResult.
  static const std::optional<WebService::User>& User() { return user_; }

  static JsonOperationPtr UserRegister(UserResult result);
  static JsonOperationPtr UserRegister(const JsonCallbacks& callbacks);
  static JsonOperationPtr UserRegister(const Text& countryCode, const Text& userName, int appVer, const Text& model,
                                       const JsonCallbacks& callbacks);

  // These need the user's identifier, which is the stored one unless one is given; see SendIdentified.
  static JsonOperationPtr UserLogin(UserResult result);
  static JsonOperationPtr UserLogin(const std::string& generateId, UserResult result);
  static JsonOperationPtr UserLogin(const std::string& generateId, int appVer, UserResult result);
  static JsonOperationPtr UserLogin(const JsonCallbacks& callbacks);
  static JsonOperationPtr UserLogin(const std::string& generateId, int appVer, const JsonCallbacks& callbacks);
  static JsonOperationPtr LoadUserStatus(UserResult success, UserResult failure = {});
  static JsonOperationPtr LoadUserStatus(const std::string& generateId, const JsonCallbacks& callbacks);
  static JsonOperationPtr UpdateUserName(const Text& userName, UserResult result = {});
  static JsonOperationPtr UpdateUserName(const Text& userName, const JsonCallbacks& callbacks);
  static JsonOperationPtr UpdateUserName(const std::string& generateId, const Text& userName,
                                         const JsonCallbacks& callbacks);
  static JsonOperationPtr UpdateCountryCode(const Text& countryCode, UserResult result = {});
  static JsonOperationPtr UpdateCountryCode(const Text& countryCode, const JsonCallbacks& callbacks);
  static JsonOperationPtr UpdateCountryCode(const std::string& generateId, const Text& countryCode,
                                            const JsonCallbacks& callbacks);
  // Sets the user's "int01" to "int10". Any other index does nothing at all.
  static JsonOperationPtr UpdateInt(int index, int value, const JsonCallbacks& callbacks = {});
  static JsonOperationPtr UpdateInt(int index, const std::string& generateId, int value,
                                    const JsonCallbacks& callbacks);
  static JsonOperationPtr UpdateUserDailyHistory(const JsonCallbacks& callbacks = {});
  static JsonOperationPtr UpdateUserDailyHistory(const std::string& generateId, const JsonCallbacks& callbacks);

  // Reports. The first does nothing while SceneFlags::DataNotSend is set.
  static JsonOperationPtr InsertCommonHistory(const CommonHistory& history, const JsonCallbacks& callbacks = {});
  static JsonOperationPtr UpdateTblKifu(const Text& string01, const Ints<3>& ints, const JsonCallbacks& callbacks = {});
  static JsonOperationPtr InsertPlayEvent(const Text& string01, const Ints<23>& ints,
                                          const JsonCallbacks& callbacks = {});
  static JsonOperationPtr AddStageHistoryPlay(int stageId, int stageVer, int playTime, StageResultType resultType,
                                              const Ints<5>& ints, const JsonCallbacks& callbacks = {});
  static JsonOperationPtr UpdateStageHistoryContinue(int stageId, int stageVer, const JsonCallbacks& callbacks = {});

  // Sends the request unless the identifier is empty; then `failure` and `finally` get null at once.
  static JsonOperationPtr SendIdentified(const std::string& generateId, const std::string& url,
                                         const JsonCallbacks& callbacks, const Parameters& parameters);
  // Asks for a table, or for the rows of it that `id` names.
  static JsonOperationPtr LoadTable(const std::string& url, const JsonCallbacks& callbacks, const std::vector<int>& id);

 private:
  static JsonCallbacks RememberingUser(UserResult result);

  static inline std::optional<WebService::User> user_;
};

}  // namespace Zolv::WebService
