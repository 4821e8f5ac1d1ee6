#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/android/alert_dialog.h"
#include "framework/web/legacy/json_manager.h"
#include "online/service/answers.h"

// A group of notices.
enum class DialogId { Initialize = 1 };
enum class DialogIfType { VersionUp = 1, Stage };
enum class DialogButtonType { None, Url, ApplicationQuit };
enum class DialogIncentiveType { Test = 1 };

namespace Zolv::Android {

// Shows the first notice of a group that applies to this device, as the device's own alert dialog. The game server's
// table of notices is loaded once and shared by all of these components.
class ServerDataDialogBase : public engine::Component {
 public:
  using DialogDto = WebService::DialogDto;
  using Paramater = AlertDialog::Paramater;
  using Built = std::function<void(::DialogId, const Paramater&, const DialogDto&)>;

  // One state for all notices, which can end them all for good.
  static constexpr std::string_view CountTypeKey = "Zolv.ServerDataDialogBase.CountTypeKey";

  // The table, none until it has loaded; and the dialog built last.
  static inline std::optional<WebService::DialogJsonObject> DialogJsonObject;
  static inline std::optional<Paramater> Dialog;

  // Asks the server unless the table is held. `result` may be empty.
  static void LoadData(JsonResult<WebService::DialogJsonObject> result = {});
  static std::optional<DialogDto> GetDialogDto(int index);

  ServerDataDialogBase();

  ::DialogId dialogId = ::DialogId::Initialize;
  bool showWhenEnabled = false;
  bool onClick = false;

  ::DialogId DialogId() const { return dialogId; }
  const std::optional<DialogDto>& LastDialogDto() const { return lastDialogDto_; }
  virtual bool UseAlertDialog() const { return true; }

  // The first notice of the group whose condition holds.
  virtual std::optional<DialogDto> ActiveDialogDto() const;
  // None without a table or with an empty one.
  virtual std::optional<std::vector<DialogDto>> GetGroupByDialogDto(::DialogId group) const;
  std::optional<std::vector<DialogDto>> GetGroupByDialogDto() const { return GetGroupByDialogDto(dialogId); }

  virtual void ShowOrPreload();
  virtual void OnClick();
  // Shows the active notice if its dates, its country and the count state allow.
  virtual void ShowDialog();
  // For a component that draws the notice itself.
  virtual void ShowDialog(::DialogId, const Paramater&, const DialogDto&) {}
  // Builds the active notice's dialog once the table is there. Without such a notice, `result` is not called.
  virtual void SetDialog(::DialogId group, Built result);
  // The notice shown last has come onto the screen, and so counts as shown. The device's dialog is there at once; a
  // component that draws the notice itself calls this when its own dialog appears.
  void DialogShown();

  // The forms without a notice act on the active one.
  virtual void OnLeftButton();
  virtual void OnLeftButton(const DialogDto& dialogDto);
  virtual void OnCenterButton();
  virtual void OnCenterButton(const DialogDto& dialogDto) { Perform(dialogDto.center); }
  virtual void OnRightButton();
  virtual void OnRightButton(const DialogDto& dialogDto) { Perform(dialogDto.right); }
  virtual void OnCommonButton(DialogButtonType buttonType, int number, const std::string& text);

  virtual bool JudgeDialogIfType(DialogIfType ifType, int ifValue, int interval, DialogIncentiveType incentiveType,
                                 int incentiveValue) const;

  // The alert dialog's answers, with the identifier that its buttons were given.
  void LeftButtonListner(const std::string& id);
  void CenterButtonListner(const std::string& id);
  void RightButtonListner(const std::string& id);

 protected:
  void OnEnable() override { ShowOrPreload(); }

 private:
  struct KeyValue {
    std::string Id;
    WebService::DialogDto DialogDto;
  };

  bool Applies(const DialogDto& notice) const;
  void Build(::DialogId group, const Built& result, const WebService::DialogJsonObject* table);
  void ShowIfDue(::DialogId group, const Paramater& paramater, const DialogDto& notice);
  void Perform(const DialogDto::Button& button);
  std::optional<DialogDto> Registered(const std::string& id) const;

  std::optional<DialogDto> lastDialogDto_;
  std::vector<KeyValue> keyValue_;
  // What the count state becomes once the notice is seen.
  std::optional<int> countWhenShown_;
};

class ServerDataDialogNormal : public ServerDataDialogBase {};

}  // namespace Zolv::Android

// Shows a notice that is meant for one stage only at that stage.
class ServerDataDialogStage : public Zolv::Android::ServerDataDialogBase {
 public:
  int stage = 0;

  bool JudgeDialogIfType(DialogIfType ifType, int ifValue, int interval, DialogIncentiveType incentiveType,
                         int incentiveValue) const override {
    if (ifType == DialogIfType::Stage) return ifValue == stage;
    return ServerDataDialogBase::JudgeDialogIfType(ifType, ifValue, interval, incentiveType, incentiveValue);
  }
};
