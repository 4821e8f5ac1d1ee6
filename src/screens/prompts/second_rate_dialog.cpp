/*
 * Decides whether the question is due and leads the player through the dialogs that follow,
 * closing one as it activates the next. The text typed into the form goes to the server as a
 * history record. The limits and the served wording come from the inherited settings.
 */
#include "screens/prompts/second_rate_dialog.h"

#include "framework/android/utility.h"
#include "framework/localize/text_keys.h"
#include "online/service/service.h"
#include "ui/kit/dialog.h"

using Zolv::WebService::Service;

namespace {

// The server has one wording for everyone. While that is the usual Japanese one, each player gets its translation.
std::string Wording(const std::string& served, LocalizeManager::KEY usual) {
  // An empty wording counts as the usual one. Any other text that differs from the Japanese
  // original is shown as served, in every language.
  const bool isUsual = served.empty() || served == LocalizeManager::Get(usual, LocalizeManager::LANGUAGE::JAPANESE);
  return isUsual ? LocalizeManager::Get(usual) : served;
}

void SendFeedback(const std::string& text) {
  constexpr int FeedbackType = 4;
  Service::CommonHistory feedback{.type = FeedbackType};
  feedback.strings[1] = Utility::GenerateId();
  feedback.strings[3] = text;
  feedback.ints[30] = Utility::VersionCode();
  Service::InsertCommonHistory(feedback);
}

}  // namespace

void SecondRateDialog::OnStart() {
  secondRateMeesageText->text = Wording(secondRateMeesageString, Key::EnjoyQuestion);
  secondRateButtonYText->text = Wording(secondRateButtonYString, Key::Yes);
  secondRateButtonNoText->text = Wording(secondRateButtonNoString, Key::NotReally);
}

void SecondRateDialog::Initialize(int win) {
  if (win != 0 || ServerSecondRateUseFlg == 0) return;
  // RateCheck has already counted the game just finished. With a maximum of 10, games 1 to 9 stop
  // here and the tenth can ask. If the tenth is lost, the question waits for the next game that
  // reports 0.
  if (SecondAppRateCount() < ServerSecondRateCountMax || SecondAppRateFlg() == 1) return;
  asking_ = true;
  dialog1->SetActive(true);
}

void SecondRateDialog::QuestionShown() {
  // DialogDebugButton opens the same dialog with asking_ still false, so that showing does not
  // store the flag.
  if (std::exchange(asking_, false)) SecondAppRateFlg.Set(1);
}

void SecondRateDialog::DialogPositive1() {
  ui::CloseDialog(*dialog1);
  rateDialog->SetActive(true);
}

void SecondRateDialog::Dialognegative1() {
  ui::CloseDialog(*dialog1);
  dialog2->SetActive(true);
  inputField->Focus();
}

void SecondRateDialog::DialogPositive2() {
  // The field's submit comes here without passing the lock on sendButton, so an empty text has to
  // be turned away here too.
  if (inputField->Value().empty()) return;
  ui::CloseDialog(*dialog2);
  dialog3->SetActive(true);
  SendFeedback(inputField->Value());
}

void SecondRateDialog::Dialognegative2() { ui::CloseDialog(*dialog2); }

void SecondRateDialog::DialogPositive3() { ui::CloseDialog(*dialog3); }
