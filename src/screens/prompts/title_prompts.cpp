/*
 * Builds the title's dialogs in slots of one queue and wires each of them to the component that
 * controls it. A builder adds its controller at or below the queue's owner, makes the dialog in a
 * new slot, gives the controller the texts and objects it has to change, and binds the buttons
 * back to the controller's methods. The update, the notice and the campaign also hear through
 * DialogShown when their dialog appears. The slots are taken in the order in which the builders
 * are called, which decides what goes first.
 */
#include "screens/prompts/title_prompts.h"

#include "screens/prompts/account_deletion_manager.h"
#include "screens/prompts/apply_button.h"
#include "screens/prompts/incentive_manager.h"
#include "screens/prompts/market_induction.h"
#include "screens/prompts/prompt_queue.h"
#include "screens/prompts/server_data_dialog_skin.h"
#include "ui/kit.h"

using engine::Bind;
using engine::Object;
namespace theme = ui::theme;

namespace {

// The back key gets an action that does nothing, so that pressing it during the wait has no
// effect. The veil starts hidden.
Object& AddWaitingVeil(Object& parent) {
  constexpr float CardSize = 96;
  Object& veil = ui::Panel(parent, "DeletionVeil", theme::Dim).Owner();
  veil.sortingOrder = theme::order::Loading;
  veil.Add<engine::Collider>();
  veil.Add<ui::BackKey>([] {});
  ui::Spinner(ui::Card(ui::Body(veil).Centered(CardSize, CardSize), "Card"), theme::Accent);
  veil.SetActive(false);
  return veil;
}

Object& AddDeletionQuestion(Object& slot, AccountDeletionManager& deletion) {
  ui::DialogView dialog = ui::Dialog(slot, "DeletionQuestion", {Key::DeleteAccountTitle, Key::DeleteAccountMessage});
  const auto pair = dialog.ButtonRow().Columns<2>();
  dialog.Cancels(ui::Button(pair[0], "CancelButton", Key::Cancel));
  const ui::ButtonView apply = ui::PrimaryButton(pair[1], "ApplyButton", Key::DeleteAccount);
  apply.OnClick(deletion, &AccountDeletionManager::OnClickApplyButton);
  apply.object.Add<ApplyButton>().button = apply.control;
  return dialog.root;
}

// The game still holds the old values in memory, so the only way on is out.
Object& AddDeletionDone(Object& slot, AccountDeletionManager& deletion) {
  ui::DialogView dialog = ui::Dialog(slot, "DeletionDone", {Key::AccountDeletedTitle, Key::AccountDeletedMessage});
  const engine::Action quit = Bind(deletion, &AccountDeletionManager::OnClickQuitButton);
  ui::PrimaryButton(dialog.ButtonRow(), "QuitButton", Key::QuitAfterDeletion).OnClick(quit);
  // The back key shares the button's action, so that it cannot merely close the dialog and leave
  // the game running.
  dialog.root.Add<ui::BackKey>(quit);
  return dialog.root;
}

void AddAccountDeletion(PromptQueue& queue, const ui::Area& link) {
  auto& deletion = queue.Owner().Add<AccountDeletionManager>();
  deletion.confirmDialog = AddDeletionQuestion(queue.NewSlot(), deletion);
  deletion.completeDialog = AddDeletionDone(queue.NewSlot(), deletion);
  deletion.errorDialog =
      ui::Notice(queue.NewSlot(), "DeletionFailed", Key::DeletionFailedTitle, Key::DeletionFailedMessage).root;
  // The veil takes no slot. It hangs on the queue's owner, with a sorting order of its own, since
  // it belongs over a dialog rather than in line behind one.
  deletion.loadingObject = AddWaitingVeil(queue.Owner());
  // The link only activates the question. The controller first comes into play when the question
  // is confirmed.
  ui::LinkButton(link, "AccountButton", Key::Account).OnClick(*deletion.confirmDialog, &Object::SetActive, true);
}

void AddUpdatePrompt(PromptQueue& queue) {
  auto& update = queue.Owner().AddChild("MarketInduction").Add<MarketInduction>();
  ui::DialogView dialog = ui::FittingDialog(queue.NewSlot(), "UpdateDialog");
  update.dialogObject = dialog.root;
  ui::WhenShown(dialog.root, Bind(update, &MarketInduction::DialogShown));
  update.titleText = dialog.title;
  update.titleSubText = dialog.message;
  // Plain texts, since the controller may replace them.
  dialog.title.text = LocalizeManager::Get(Key::UpdateTitle);
  update.yesButtonText = ui::PrimaryButton(dialog.ButtonRow(), "YesButton", LocalizeManager::Get(Key::Update))
                             .OnClick(update, &MarketInduction::YesButton)
                             .label;

  const engine::Action dismiss = Bind(update, &MarketInduction::NoButton);
  const ui::ButtonView later = ui::Button(dialog.ButtonRow(), "NoButton", Key::Later).OnClick(dismiss);
  // On the button: when a forced update hides it, the key is left to the title, whose quit dialog is the way out.
  later.object.Add<ui::BackKey>(dismiss);
  update.closeButton = later.object;
  update.noButtonText = later.label;
}

void AddNotice(PromptQueue& queue) {
  auto& notice = queue.Owner().Add<ServerDataDialogSkin>();
  notice.showWhenEnabled = true;
  ui::DialogView dialog = ui::FittingDialog(queue.NewSlot(), "NoticeDialog");
  notice.root = dialog.root;
  // The dialog may have to wait in the queue after ShowDialog has activated it. The notice counts
  // as shown only from DialogShown on, so without this binding the count state would miss it.
  ui::WhenShown(dialog.root, Bind(notice, &ServerDataDialogSkin::DialogShown));
  notice.title = dialog.title;
  notice.message = dialog.message;
  // OnLeftButton and OnCenterButton are overloaded, so a bare member pointer would not say which
  // form is meant. The lambdas choose the form without a notice, which acts on the active one.
  const engine::Ref skin(notice);
  notice.leftButtonText =
      ui::PrimaryButton(dialog.ButtonRow(), "LeftButton", "").OnClick([skin] { skin->OnLeftButton(); }).label;
  notice.centerButtonText =
      ui::Button(dialog.ButtonRow(), "CenterButton", "").OnClick([skin] { skin->OnCenterButton(); }).label;
  notice.closeButton = dialog.Closes(ui::Button(dialog.ButtonRow(), "CloseButton", Key::Close)).object;
  // The back key closes the notice without the action of either button, and works even while the
  // close button is hidden.
  dialog.root.Add<ui::BackKey>(Bind(dialog.opener, &DialogOpenClose::Close));
}

void AddCampaign(PromptQueue& queue) {
  auto& campaign = queue.Owner().Add<IncentiveManager>();
  ui::DialogView dialog = ui::FittingDialog(queue.NewSlot(), "CampaignDialog");
  campaign.incentiveDialog = dialog.root;
  ui::WhenShown(dialog.root, Bind(campaign, &IncentiveManager::DialogShown));
  campaign.titleText = dialog.title;
  campaign.titleSubText = dialog.message;
  // Both captions start empty, as the controller holds the labels and supplies the words.
  campaign.yesButtonText =
      ui::PrimaryButton(dialog.ButtonRow(), "YesButton", "").OnClick(campaign, &IncentiveManager::YesButton).label;
  campaign.noButtonText =
      dialog.Cancels(ui::Button(dialog.ButtonRow(), "NoButton", "").OnClick(campaign, &IncentiveManager::NoButton))
          .label;
}

}  // namespace

void AddTitlePrompts(Object& page, const ui::Area& accountLink, std::vector<engine::Ref<Object>> otherDialogs) {
  PromptQueue& queue = PromptQueue::AddTo(page);
  queue.givesWayTo = std::move(otherDialogs);
  // In the order in which they go first.
  AddAccountDeletion(queue, accountLink);
  AddUpdatePrompt(queue);
  AddNotice(queue);
  AddCampaign(queue);
}
