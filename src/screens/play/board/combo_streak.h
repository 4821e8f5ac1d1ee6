#pragma once

#include <vector>

// One colour's run of combo moves, remembered stone by stone so that stones can be taken back.
class ComboStreak {
 public:
  void Add(bool isComboMove) { lengths_.push_back(isComboMove ? Length() + 1 : 0); }
  void Undo() {
    if (!lengths_.empty()) lengths_.pop_back();
  }

  // The first combo move only starts a streak: it is the second that counts 1.
  int Count() const { return Length() > 0 ? Length() - 1 : 0; }

 private:
  int Length() const { return lengths_.empty() ? 0 : lengths_.back(); }

  std::vector<int> lengths_;
};
