/*
 * Keeps the started routines in a list and resumes those whose wait has ended. Start runs the
 * first step itself, and Run then makes one pass for each stage it is given. A routine that ends
 * or is stopped is merely marked as over; Sweep frees it later, so no coroutine frame is destroyed
 * while it may still be executing.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/runtime/time.h"
#include "engine/scene/world.h"

namespace engine {

RoutineHandle Scheduler::Start(Routine routine, const Component* owner) {
  if (owner && owner->IsDestroyed()) return {};
  const auto task = std::make_shared<Task>(Task{std::move(routine), owner});
  task->routine.frame_.promise().task = task.get();
  task->innermost = task->routine.frame_;
  tasks_.push_back(task);
  Resume(*task);
  return RoutineHandle(task);
}

void Scheduler::StopAllOf(const Component& owner) {
  for (const auto& task : tasks_) task->over |= task->owner == &owner;
}

void Scheduler::Run(Wait::Stage stage) {
  // Those started meanwhile have had their step for this frame.
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    // Goes by index because the resumed code may start a routine and make tasks_ reallocate. The
    // Task itself stays put, as it is held by pointer.
    if (IsDue(*tasks_[i], stage)) Resume(*tasks_[i]);
  }
}

void Scheduler::Sweep() {
  // Freeing a routine runs destructors, which may start others.
  const auto firstOver = std::stable_partition(tasks_.begin(), tasks_.end(), [](auto& task) { return !task->over; });
  // The finished tasks move to a local vector that dies after the erase, so their destructors meet
  // a tasks_ that is whole again.
  const std::vector finished(std::make_move_iterator(firstOver), std::make_move_iterator(tasks_.end()));
  tasks_.erase(firstOver, tasks_.end());
}

void Scheduler::Clear() {
  for (const auto& task : tasks_) task->over = true;
  Sweep();
}

bool Scheduler::IsDue(const Task& task, Wait::Stage stage) {
  if (task.over || task.wait->stage_ != stage) return false;
  if (stage == Wait::Stage::Routines && task.waitingSince == Time::FrameCount()) return false;
  // A cancelled wait is due at once, so that the routine can unwind; a wait without a condition is
  // due as soon as its stage comes.
  return task.wait->cancel_.stop_requested() || !task.wait->isPending_ || !task.wait->isPending_();
}

void Scheduler::Resume(Task& task) {
  World::Get().Step(task.owner ? typeid(*task.owner) : typeid(Routine), [&] {
    // The innermost routine is the one that is suspended, but the task is over only when the
    // outermost is done.
    task.innermost.resume();
    if (!task.routine.frame_.done()) return;
    task.over = true;
    try {
      // Cancelled ends a routine quietly, while another exception passes on to Step, which reports
      // it against the owner.
      task.routine.await_resume();
    } catch (const Cancelled&) {
    }
  });
}

}  // namespace engine
