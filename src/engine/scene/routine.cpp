/*
 * Implements the waits that suspend a routine and the handles that stop it. Suspending stores the
 * frame, the wait and the frame number in the routine's Task, and a wait that resumes with its
 * token triggered throws Cancelled.
 */
#include "engine/scene/routine.h"

#include <cmath>
#include <future>

#include "engine/runtime/time.h"
#include "engine/scene/scheduler.h"

namespace engine {

void Wait::await_suspend(Routine::Frame frame) const {
  Task& task = *frame.promise().task;
  task.innermost = frame;
  task.wait = this;
  task.waitingSince = Time::FrameCount();
}

void Wait::await_resume() const {
  if (cancel_.stop_requested()) throw Cancelled();
}

Wait NextFrame(std::stop_token cancel) { return {Wait::Stage::Routines, nullptr, std::move(cancel)}; }

Wait EndOfFrame() { return {Wait::Stage::EndOfFrame, nullptr, {}}; }

Wait Seconds(double seconds, std::stop_token cancel) {
  // Frame lengths are rounded, and sixty of them must make a second.
  constexpr double Rounding = 1e-5;
  const double end = Time::Game() + seconds - Rounding;
  return {Wait::Stage::Routines, [end] { return Time::Game() < end; }, std::move(cancel)};
}

Wait FixedStep() {
  constexpr double Tick = 1.0 / 50;
  // At time 1.03 the remainder is about 0.01, so about 0.01 is left to wait; exactly on a tick, it
  // is a whole one.
  return Seconds(Tick - std::fmod(Time::Game(), Tick));
}

Routine detail::WaitWhile(std::function<bool()> condition, std::stop_token cancel) {
  while (condition()) co_await NextFrame(cancel);
}

Routine detail::RunOnPoolThread(Action work) {
  std::future<void> result = std::async(std::launch::async, std::move(work));
  do {
    co_await NextFrame();
  } while (!Time::IsManual() && result.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
  // Rethrows what the work threw. On a manual clock the loop leaves after one frame, and this
  // blocks until the work is done.
  result.get();
}

bool RoutineHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && !task->over;
}

void RoutineHandle::Stop() {
  if (const auto task = task_.lock()) task->over = true;
}

RoutineHandle Launch(Routine routine) { return Scheduler::Get().Start(std::move(routine), nullptr); }

}  // namespace engine
