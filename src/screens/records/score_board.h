#pragma once

#include <string>
#include <vector>

#include "engine/widgets/text.h"

// One line of the score table. It finds its four texts among its children by their names.
class TableRow : public engine::Component {
 public:
  engine::Ref<engine::Text> levelText, wonText, lostText, rateText;
  engine::Color evenColor, oddColor;
  std::string noneText;  // In place of the rate of no games.
  std::string aiLevelTextPrefix;

  // Levels count from 0, and are shown from 1.
  void SetCPULevel(int level) { SetCPULevel(aiLevelTextPrefix + std::to_string(level + 1)); }
  void SetCPULevel(const std::string& text) { levelText->text = text; }
  void SetWonCount(int count) { wonText->text = std::to_string(count); }
  void SetLostCount(int count) { lostText->text = std::to_string(count); }
  // From 0 to 1, or negative when no game was played.
  void SetWonRate(float rate);
  void SetBackgroundColor(bool isEven);

 protected:
  void OnCreate() override;
};

// Wins and losses against each computer level, and a last row for all of them.
class ScoreBoard : public engine::Component {
 public:
  engine::Ref<engine::Object> rowTemplate;
  engine::Ref<engine::Object> baseRowRect;  // The header, below which the rows hang.
  std::string allLevelText;

  void Rerender();

 protected:
  void OnStart() override;

 private:
  std::vector<engine::Ref<TableRow>> tableRows_;
};

// The totals over all levels.
class CumulativeText : public engine::Component {
 public:
  engine::Ref<engine::Text> battlecount_text, totalvictories_text, winningpercentage_text;
  std::string noneText;
  engine::Ref<engine::Object> emptyNote;

 protected:
  void OnStart() override;
};
