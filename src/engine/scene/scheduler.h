#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/runtime/current.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;

// A started routine, with whatever routines it is awaiting.
struct Task {
  Routine routine;
  const Component* owner = nullptr;  // Not to be followed once `over` is set.
  std::coroutine_handle<> innermost;
  const Wait* wait = nullptr;
  std::uint64_t waitingSince = 0;
  bool over = false;
};

// Resumes routines in the order they were started.
class Scheduler : public Current<Scheduler> {
 public:
  // The first step runs at once.
  RoutineHandle Start(Routine routine, const Component* owner);
  void StopAllOf(const Component& owner);

  void Run(Wait::Stage stage);
  // Frees the routines that are over. None may be running.
  void Sweep();
  void Clear();

 private:
  static bool IsDue(const Task& task, Wait::Stage stage);
  static void Resume(Task& task);

  std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace engine
