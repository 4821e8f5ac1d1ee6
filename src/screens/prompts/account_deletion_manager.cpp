/*
 * A request sets a flag in the local store and flushes it before the server is called. Success
 * erases the whole store, flag included, while failure puts the flag back to 0.
 * WipeBeforeFirstScene looks for a flag still at 1 when the process starts again and then erases
 * the store without asking the server a second time.
 */
#include "screens/prompts/account_deletion_manager.h"

#include "engine/runtime/application.h"
#include "framework/android/utility.h"
#include "framework/base/stored.h"
#include "online/account/account_deletion_controller.h"
#include "ui/kit/dialog.h"

namespace {

void EraseStore() {
  platform::GetStore().DeleteAll();
  FlushStore();
}

}  // namespace

bool AccountDeletionManager::IsRequestedAccountDeletion() {
  return platform::GetStore().GetInt(IsRequestedAccountDeletionKey) == 1;
}

void AccountDeletionManager::SetIsRequestedAccountDeletion(bool requested) {
  platform::GetStore().SetInt(IsRequestedAccountDeletionKey, requested ? 1 : 0);
  FlushStore();
}

void AccountDeletionManager::WipeBeforeFirstScene() {
  if (IsRequestedAccountDeletion()) EraseStore();
}

void AccountDeletionManager::OnClickApplyButton() {
  SetIsRequestedAccountDeletion(true);
  loadingObject->SetActive(true);

  // The store must hear of the outcome even if the screen has gone.
  const engine::Ref self(*this);
  // Both callbacks settle the store first and touch the dialogs only through the reference, which
  // tests false once the component is gone.
  AccountDeletionController::RequestAccountDeletion(
      Utility::GenerateId(),
      [self](const ZV::Json::JsonBase&) {
        EraseStore();
        if (self) self->ShowOutcome(*self->completeDialog);
      },
      [self] {
        SetIsRequestedAccountDeletion(false);
        if (self) self->ShowOutcome(*self->errorDialog);
      });
}

void AccountDeletionManager::OnClickQuitButton() { engine::Application::Quit(); }

void AccountDeletionManager::ShowOutcome(engine::Object& dialog) {
  loadingObject->SetActive(false);
  ui::CloseDialog(*confirmDialog);
  dialog.SetActive(true);
}
