/*
 * Prompts wait in a queue and at most one is current. Enqueue, SetProgress and the late frame all
 * end in ShowNext, which clears a closed prompt, brings up the next one and keeps the progress
 * dialog hidden meanwhile.
 */
#include "desktop/dialogs/system_dialogs.h"

#include "desktop/screen_cover.h"
#include "ui/kit/page.h"

namespace desktop {

SystemDialogs& SystemDialogs::Get() {
  static engine::Ref<SystemDialogs> instance;
  if (!instance) {
    engine::Object& screen = ui::Screen("SystemDialogs");
    screen.sortingOrder = ui::theme::order::SystemDialog;
    screen.KeepAcrossScenes();
    instance = screen.Add<SystemDialogs>();
  }
  return *instance;
}

void SystemDialogs::Enqueue(engine::Object& prompt) {
  prompt.Add<ScreenCover>();
  waiting_.emplace_back(prompt);
  ShowNext();
}

void SystemDialogs::SetProgress(engine::Object* progress) {
  if (progress_) progress_->DestroyNow();
  progress_ = progress;
  ShowNext();
}

void SystemDialogs::ShowNext() {
  // A dialog hides itself when it has closed.
  if (prompt_ && !prompt_->IsActiveSelf()) prompt_->DestroyNow();
  // One may have been withdrawn while it waited.
  std::erase(waiting_, nullptr);
  // A prompt destroyed above already reads as null here, so its successor appears in the same
  // call.
  if (!prompt_ && !waiting_.empty()) {
    prompt_ = waiting_.front();
    waiting_.pop_front();
    prompt_->SetActive(true);
  }
  if (progress_) progress_->SetActive(!prompt_);
}

}  // namespace desktop
