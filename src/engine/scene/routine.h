#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <stop_token>
#include <type_traits>
#include <utility>

#include "engine/runtime/signal.h"

namespace engine {

struct Task;

// Flow that spans frames, written top to bottom. A routine does nothing until it is started (see
// Component::StartRoutine and Launch) or awaited by another. It outlives its caller, so it takes its arguments by
// value, and is never a lambda with captures.
//
// GCC 12 destroys a capturing lambda or a braced aggregate twice when it is a temporary of a co_await expression.
// Give such an argument a name first.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
        return self.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Task* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const noexcept { return false; }
  Frame await_suspend(Frame caller) const noexcept {
    frame_.promise().task = caller.promise().task;
    frame_.promise().caller = caller;
    return frame_;
  }
  void await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
  }

 private:
  friend class Scheduler;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// Thrown by a wait whose stop token was triggered. Uncaught, it ends the routine without complaint.
struct Cancelled : std::exception {
  const char* what() const noexcept override { return "the wait was cancelled"; }
};

// What a routine awaits; made by the functions below.
class [[nodiscard]] Wait {
 public:
  enum class Stage { Routines, EndOfFrame };

  Wait(Stage stage, std::function<bool()> isPending, std::stop_token cancel)
      : stage_(stage), isPending_(std::move(isPending)), cancel_(std::move(cancel)) {}

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const;

 private:
  friend class Scheduler;

  Stage stage_;
  std::function<bool()> isPending_;
  std::stop_token cancel_;
};

Wait NextFrame(std::stop_token cancel = {});
// After this frame's OnLateFrame.
Wait EndOfFrame();
// Seconds of game time, and at least until the next frame.
Wait Seconds(double seconds, std::stop_token cancel = {});
// The next tick of the fixed clock, which has fifty a second.
Wait FixedStep();

namespace detail {

Routine WaitWhile(std::function<bool()> condition, std::stop_token cancel);
Routine RunOnPoolThread(Action work);

// The routine outlives what it awaits, so capturing by reference is both safe and enough.
template <class Function>
concept CapturesByReference = std::is_trivially_destructible_v<Function>;

}  // namespace detail

// Tests `condition` at once and then once a frame.
template <detail::CapturesByReference Condition>
Routine While(Condition condition, std::stop_token cancel = {}) {
  return detail::WaitWhile(condition, std::move(cancel));
}

// Runs `work` off the main thread and comes back in a later frame; on a manual clock, always in the next.
template <detail::CapturesByReference Work>
Routine OnPoolThread(Work work) {
  return detail::RunOnPoolThread(work);
}

// A started routine. Dropping the handle leaves it running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  std::weak_ptr<Task> task_;
};

// Starts a routine that belongs to no component, and so survives scene changes.
RoutineHandle Launch(Routine routine);

}  // namespace engine
