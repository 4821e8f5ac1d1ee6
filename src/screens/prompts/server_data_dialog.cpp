/*
 * Fetches the server's table of notices, picks the first one that applies to this object's group,
 * and turns it into the parameters of an alert. The table is shared, so one load can serve several
 * objects. Before a notice is shown, its dates, country and count state are checked, and there is
 * one stored state for all notices. A press on the alert comes back as a message with an id, which
 * leads to the notice the alert was built from and so to the button's action.
 */
#include "screens/prompts/server_data_dialog.h"

#include <algorithm>

#include "engine/runtime/application.h"
#include "engine/runtime/random.h"
#include "framework/android/utility.h"
#include "framework/base/stored.h"
#include "online/service/service.h"

namespace Zolv::Android {
namespace {

using WebService::DialogDto;
using Table = WebService::DialogJsonObject;

// Describe puts these names into the buttons and the constructor ties them to the listeners, so
// both must use the same ones.
constexpr const char* LeftMessage = "LeftButtonListner";
constexpr const char* CenterMessage = "CenterButtonListner";
constexpr const char* RightMessage = "RightButtonListner";

enum CountryType { JapanOnly = 1, AllButJapan };
// A notice's count type, which is also the stored state until one has been stored.
enum CountType { NeverAgain = -2, UntilLeftButton, Always, Once };

int CountState(int fallback) { return platform::GetStore().GetInt(ServerDataDialogBase::CountTypeKey, fallback); }

void SetCountState(CountType state) {
  platform::GetStore().SetInt(ServerDataDialogBase::CountTypeKey, state);
  FlushStore();
}

// The period includes both of its ends. A country type shuts out one side only: type 2 fails where
// Utility::Japanese() is true and type 1 where it is false, so any other number passes in both.
bool IsForHereAndNow(const DialogDto& notice) {
  const engine::DateTime now = engine::DateTime::Now();
  return notice.active == 1 && notice.startDatetime <= now && now <= notice.endDatetime &&
         notice.countryType != (Utility::Japanese() ? AllButJapan : JapanOnly);
}

AlertDialog::Paramater Describe(const DialogDto& notice, engine::Object& receiver, const std::string& id) {
  using Button = AlertDialog::Paramater::Button;
  const bool japanese = Utility::Japanese();
  const auto button = [&](const DialogDto::Button& given, const char* method) -> std::optional<Button> {
    // The button is left out of the alert when its active number is 0.
    if (given.active == 0) return std::nullopt;
    return Button{japanese ? given.text : given.textEn, receiver, method, id};
  };
  return {.icon = R::drawable::none,
          .title = japanese ? notice.title : notice.titleEn,
          .message = japanese ? notice.message : notice.messageEn,
          .positiveButton = button(notice.left, LeftMessage),
          .neutralButton = button(notice.center, CenterMessage),
          .negativeButton = button(notice.right, RightMessage)};
}

}  // namespace

void ServerDataDialogBase::LoadData(JsonResult<Table> result) {
  // When the table is already held, the callback runs before LoadData returns, so callers must be
  // ready for it by then.
  if (DialogJsonObject) {
    if (result) result(&*DialogJsonObject);
    return;
  }
  WebService::Service::LoadDialog([result = std::move(result)](const Table* answer) {
    // A failed load leaves no table behind, so the next call asks the server again. The callback
    // hears of the failure as a null table.
    DialogJsonObject = answer ? std::optional(*answer) : std::nullopt;
    if (result) result(answer);
  });
}

// An index outside the list and a row that is empty both give nullopt, so the caller cannot tell
// them apart.
std::optional<DialogDto> ServerDataDialogBase::GetDialogDto(int index) {
  if (!DialogJsonObject || index < 0 || index >= std::ssize(DialogJsonObject->list)) return std::nullopt;
  return DialogJsonObject->list[index];
}

ServerDataDialogBase::ServerDataDialogBase() {
  Answer(LeftMessage, &ServerDataDialogBase::LeftButtonListner);
  Answer(CenterMessage, &ServerDataDialogBase::CenterButtonListner);
  Answer(RightMessage, &ServerDataDialogBase::RightButtonListner);
}

// Gives nullopt when there is no table or it has no rows, and an empty vector when it has rows but
// none for this group.
std::optional<std::vector<DialogDto>> ServerDataDialogBase::GetGroupByDialogDto(::DialogId group) const {
  if (!DialogJsonObject || DialogJsonObject->list.empty()) return std::nullopt;
  std::vector<DialogDto> notices;
  for (const std::optional<DialogDto>& row : DialogJsonObject->list) {
    if (row && row->id == static_cast<int>(group)) notices.push_back(*row);
  }
  return notices;
}

// The table's order is the priority, since the first notice that applies wins.
std::optional<DialogDto> ServerDataDialogBase::ActiveDialogDto() const {
  for (const DialogDto& notice : GetGroupByDialogDto().value_or(std::vector<DialogDto>())) {
    if (Applies(notice)) return notice;
  }
  return std::nullopt;
}

// A notice without an ifType applies unconditionally, and numbers missing from the others count as
// 0.
bool ServerDataDialogBase::Applies(const DialogDto& notice) const {
  return !notice.ifType ||
         JudgeDialogIfType(DialogIfType{*notice.ifType}, notice.ifValue.value_or(0), notice.interval.value_or(0),
                           DialogIncentiveType{notice.incentiveType.value_or(0)}, notice.incentiveValue.value_or(0));
}

bool ServerDataDialogBase::JudgeDialogIfType(DialogIfType ifType, int ifValue, int, DialogIncentiveType, int) const {
  // Only VersionUp is tested. With an ifValue of 120, version 119 gets the notice and version 120
  // does not. Under any other condition type the notice applies.
  return ifType != DialogIfType::VersionUp || Utility::VersionCode() < ifValue;
}

// A preload passes no callback. It only fills the shared table, so that a later ShowDialog need
// not wait for the server.
void ServerDataDialogBase::ShowOrPreload() { showWhenEnabled ? ShowDialog() : LoadData(); }

void ServerDataDialogBase::OnClick() {
  if (onClick) ShowDialog();
}

void ServerDataDialogBase::ShowDialog() { SetDialog(dialogId, engine::Bind(*this, &ServerDataDialogBase::ShowIfDue)); }

void ServerDataDialogBase::SetDialog(::DialogId group, Built result) {
  LoadData(engine::Bind(*this, &ServerDataDialogBase::Build, group, std::move(result)));
}

void ServerDataDialogBase::Build(::DialogId group, const Built& result, const Table* table) {
  const std::optional<DialogDto> notice = table ? ActiveDialogDto() : std::nullopt;
  // The callback is not run when the load has failed or no notice applies, so a caller hears only
  // of a notice that was built.
  if (!notice) return;
  lastDialogDto_ = notice;
  // The notice is registered before Describe runs, because Describe takes the new id from the end
  // of this list. Earlier entries stay, so a press on an older alert still finds its own notice.
  keyValue_.push_back({engine::Random::Guid(), *notice});
  Dialog = Describe(*notice, Owner(), keyValue_.back().Id);
  if (result) result(group, *Dialog, *notice);
}

void ServerDataDialogBase::ShowIfDue(::DialogId group, const Paramater& paramater, const DialogDto& notice) {
  const int countType = notice.countType.value_or(Always);
  // Until a state is stored, the notice's own count type stands in for it. A notice of type Once
  // then has the state 1, and its showing stores -2, which stops every later call at the next
  // line.
  const int state = CountState(countType);
  if (state == NeverAgain || !IsForHereAndNow(notice)) return;

  // This must be set before the notice goes up, because DialogShown reads it to learn what to
  // store.
  countWhenShown_ = countType == Always ? std::optional<int>(Always)
                    : state == Once     ? std::optional<int>(NeverAgain)
                                        : std::nullopt;
  ShowDialog(group, paramater, notice);
  // Without the alert, DialogShown is not called from here, and the state is stored only when
  // whatever shows the notice calls it.
  if (!UseAlertDialog()) return;
  AlertDialog::Show(paramater);
  DialogShown();
}

void ServerDataDialogBase::DialogShown() {
  // The value is taken out as it is read, so a second call for the same showing stores nothing.
  const std::optional<int> state = std::exchange(countWhenShown_, std::nullopt);
  if (state) SetCountState(static_cast<CountType>(*state));
}

// The three methods without an argument use the notice that applies now. The listeners further
// down use the one registered under the id they receive.
void ServerDataDialogBase::OnLeftButton() {
  if (const auto notice = ActiveDialogDto()) OnLeftButton(*notice);
}

void ServerDataDialogBase::OnCenterButton() {
  if (const auto notice = ActiveDialogDto()) OnCenterButton(*notice);
}

void ServerDataDialogBase::OnRightButton() {
  if (const auto notice = ActiveDialogDto()) OnRightButton(*notice);
}

void ServerDataDialogBase::LeftButtonListner(const std::string& id) {
  if (const auto notice = Registered(id)) OnLeftButton(*notice);
}

void ServerDataDialogBase::CenterButtonListner(const std::string& id) {
  if (const auto notice = Registered(id)) OnCenterButton(*notice);
}

void ServerDataDialogBase::RightButtonListner(const std::string& id) {
  if (const auto notice = Registered(id)) OnRightButton(*notice);
}

// An id that was never registered gives nullopt, and the listener then ignores the press.
std::optional<DialogDto> ServerDataDialogBase::Registered(const std::string& id) const {
  const auto pair = std::ranges::find(keyValue_, id, &KeyValue::Id);
  return pair == keyValue_.end() ? std::nullopt : std::optional(pair->DialogDto);
}

void ServerDataDialogBase::OnLeftButton(const DialogDto& dialogDto) {
  if (CountState(Always) == UntilLeftButton) SetCountState(NeverAgain);
  Perform(dialogDto.left);
}

void ServerDataDialogBase::Perform(const DialogDto::Button& button) {
  OnCommonButton(DialogButtonType{button.type.value_or(0)}, button.number.value_or(0), button.string);
}

// Only ApplicationQuit and Url do something here, and `text` is the link for Url. The button's
// number is not used.
void ServerDataDialogBase::OnCommonButton(DialogButtonType buttonType, int, const std::string& text) {
  if (buttonType == DialogButtonType::ApplicationQuit) engine::Application::Quit();
  if (buttonType == DialogButtonType::Url) platform::GetLinkOpener().Open(text);
}

}  // namespace Zolv::Android
