#pragma once

#include <string_view>

#include "engine/scene/component.h"

// Deletes the player's account at the server, and then everything stored on the device. A request is noted on the
// disk before it is sent, so that one cut off by the end of the process still ends with an empty store.
class AccountDeletionManager : public engine::Component {
 public:
  static constexpr std::string_view IsRequestedAccountDeletionKey = "IsRequestedAccountDeletionKey";

  static bool IsRequestedAccountDeletion();
  // Flushes.
  static void SetIsRequestedAccountDeletion(bool requested);
  // Finishes a deletion that an earlier run began.
  static void WipeBeforeFirstScene();

  engine::Ref<engine::Object> confirmDialog, completeDialog, errorDialog, loadingObject;

  void OnClickApplyButton();
  void OnClickQuitButton();

 private:
  void ShowOutcome(engine::Object& dialog);
};
