/*
 * In each late frame the queue keeps, puts away or replaces the slot on show. A slot's first child
 * is its dialog, whose own active flag says that it wants to be seen, while the slot's flag says
 * that it has its turn. At most one slot, current_, is active at a time.
 */
#include "screens/prompts/prompt_queue.h"

#include <algorithm>

#include "engine/runtime/time.h"
#include "state/scene_flags.h"
#include "ui/kit.h"

using engine::Object;

namespace {

Object& DialogIn(const Object& slot) { return *slot.Children().at(0); }

}  // namespace

PromptQueue& PromptQueue::AddTo(Object& page) {
  Object& object = ui::Node(page, "Prompts");
  object.sortingOrder = ui::theme::order::Dialog;
  auto& queue = object.Add<PromptQueue>();
  queue.shield_ = ui::Node(object, "LeadInShield").Add<engine::Collider>().Owner();
  queue.shield_->Add<ui::BackKey>([] {});
  queue.shield_->SetActive(false);
  return queue;
}

Object& PromptQueue::NewSlot() {
  Object& slot = *slots_.emplace_back(ui::Node(Owner(), "Slot"));
  slot.SetActive(false);
  return slot;
}

void PromptQueue::OnLateFrame() {
  const bool givingWay = MustGiveWay();
  if (current_) {
    Object& dialog = DialogIn(*current_);
    if (dialog.IsActiveSelf() && !givingWay) return;
    // Otherwise an answered dialog would come back.
    if (dialog.Get<DialogOpenClose>()->IsClosing()) dialog.SetActive(false);
    // Only the slot is switched off when the queue gives way. The dialog's own flag stays set
    // unless it was closing, so NextSlot finds it again later.
    current_->SetActive(false);
    current_ = nullptr;
  }

  Object* next = givingWay ? nullptr : NextSlot();
  // The lead-in runs down only while a dialog waits and nothing else has the screen. It is not
  // refilled here, so later prompts appear without it.
  if (next) leadIn -= engine::Time::UnscaledDelta();
  shield_->SetActive(next && leadIn > 0);
  if (!next || leadIn > 0) return;
  current_ = next;
  next->SetActive(true);
}

bool PromptQueue::MustGiveWay() const {
  return SceneFlags::loading || SceneFlags::screenCovers > 0 ||
         std::ranges::any_of(givesWayTo, [](const Object* other) { return other && other->IsActive(); });
}

Object* PromptQueue::NextSlot() const {
  const auto next = std::ranges::find_if(slots_, [](const Object* slot) { return DialogIn(*slot).IsActiveSelf(); });
  return next == slots_.end() ? nullptr : next->Get();
}
