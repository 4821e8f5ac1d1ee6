#pragma once

#include <array>
#include <string_view>

#include "core/rules/chain_counts.h"
#include "engine/widgets/text.h"

// For developers. Each finds its labels among its object's children, by name.

// The number of stones.
class CellsConditionView : public engine::Component {
 public:
  static constexpr std::string_view LabelName = "MoveCount";

 protected:
  void OnFrame() override;
};

// The patterns that the latest stone makes.
class ChainCountView : public engine::Component {
 public:
  struct Row {
    std::string_view name;
    ChainPattern pattern;
  };
  static constexpr std::array<Row, 7> Rows{{{"OverSix", ChainPattern::OverSix},
                                            {"Five", ChainPattern::Five},
                                            {"Four", ChainPattern::Four},
                                            {"SleepFour", ChainPattern::SleepFour},
                                            {"Three", ChainPattern::Three},
                                            {"SleepThree", ChainPattern::SleepThree},
                                            {"Two", ChainPattern::Two}}};

 protected:
  void OnFrame() override;
};
