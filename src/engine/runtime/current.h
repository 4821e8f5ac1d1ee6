#pragma once

#include <stdexcept>

namespace engine {

// Base of the engine's parts, of which there is one at a time and which free functions must find.
template <class T>
class Current {
 public:
  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;

  static T& Get() {
    if (!current_) throw std::logic_error("no engine is running");
    return static_cast<T&>(*current_);
  }

 protected:
  Current() {
    if (current_) throw std::logic_error("an engine is running already");
    current_ = this;
  }
  ~Current() { current_ = nullptr; }

 private:
  static inline Current* current_ = nullptr;
};

}  // namespace engine
