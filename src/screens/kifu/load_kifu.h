#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/board/int_vector2.h"
#include "engine/scene/component.h"

// The nine fields of one saved game, as they are written; see KifuRecord.
class KifuData : public engine::Component {
 public:
  std::string kifuName, opponent, aiLevel, turn, rule, moveCount, result, date, kifu;

  // In the order above. Fields that are not given become empty.
  void Init(std::span<const std::string_view> fields);
};

// Reads a record's text into the KifuData beside it.
class LoadKifu : public engine::Component {
 public:
  // A damaged record gives false, and reads as one without fields or moves.
  bool LoadKifuData(std::string_view kifuDataString);

  const std::vector<IntVector2>& GetKifuList() const { return kifuList_; }
  const std::string& GetKifuName() const { return Data().kifuName; }
  const std::string& GetKifuOpponent() const { return Data().opponent; }
  const std::string& GetKifuAiLevel() const { return Data().aiLevel; }
  const std::string& GetKifuTurn() const { return Data().turn; }
  const std::string& GetKifuRule() const { return Data().rule; }
  const std::string& GetKifuMoveCount() const { return Data().moveCount; }
  const std::string& GetKifuResult() const { return Data().result; }
  const std::string& GetKifuDate() const { return Data().date; }

  // The computer's level as the player counts it, from 1.
  int ShownLevel() const { return shownLevel_; }

 private:
  KifuData& Data() const { return Owner().GetOrAdd<KifuData>(); }

  std::vector<IntVector2> kifuList_;
  int shownLevel_ = 1;
};
