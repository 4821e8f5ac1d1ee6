#pragma once

#include <functional>
#include <vector>

namespace engine {

using Action = std::function<void()>;

// Callbacks that are called together, in the order they were added.
template <class... Arguments>
class Signal {
 public:
  void Add(std::function<void(Arguments...)> callback) { callbacks_.push_back(std::move(callback)); }
  void Clear() { callbacks_.clear(); }

  void operator()(Arguments... arguments) const {
    // A callback may change the list.
    for (const auto& callback : std::vector(callbacks_)) callback(arguments...);
  }

 private:
  std::vector<std::function<void(Arguments...)>> callbacks_;
};

}  // namespace engine
