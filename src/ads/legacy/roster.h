#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/ref.h"

namespace Zolv::Android::Ad {

// Components in the order they joined, each once and for as long as it lives.
template <class T>
class Roster {
 public:
  // Null is ignored.
  void Add(T* member) {
    Remove(nullptr);
    if (member && std::ranges::find(members_, member, &engine::Ref<T>::Get) == members_.end()) {
      members_.emplace_back(member);
    }
  }

  void Remove(const T* member) {
    std::erase_if(members_, [&](const engine::Ref<T>& each) { return each.Get() == member; });
  }

  // A copy, so that whoever walks it may change the roster.
  std::vector<T*> Living() const {
    std::vector<T*> living;
    for (T* member : members_) {
      if (member) living.push_back(member);
    }
    return living;
  }

 private:
  std::vector<engine::Ref<T>> members_;
};

}  // namespace Zolv::Android::Ad
