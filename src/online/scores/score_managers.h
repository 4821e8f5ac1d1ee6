#pragma once

#include "engine/widgets/text.h"
#include "online/scores/score_services.h"

// Two components that show statistics from the server. Without an answer, their labels stay as they are.

// Shows the player's count of excellent shots when it starts. The other labels are left to the screen.
class LoadCommonManager : public engine::Component {
 public:
  engine::Ref<engine::Text> excellentText;
  engine::Ref<engine::Text> greatText;
  engine::Ref<engine::Text> goodText;
  engine::Ref<engine::Text> missText;
  engine::Ref<engine::Text> shootRate;

 protected:
  void OnStart() override;

 private:
  void Show(const Zolv::WebService::LoadCommonData* answer);
};

// Sets the player's average score and success rate beside the world's.
class LoadHistoryCommonManager : public engine::Component {
 public:
  engine::Ref<engine::Text> loadHistoryCommonUserAvgScoreText;
  engine::Ref<engine::Text> loadHistoryCommonUserFailureRateText;
  engine::Ref<engine::Text> loadHistoryCommonAllAvgScoreText;
  engine::Ref<engine::Text> loadHistoryCommonAllFailureRateText;
  // The two headings.
  engine::Ref<engine::Text> AvgScoreText;
  engine::Ref<engine::Text> FailureRateText;

  // Loads both sides. Shaped as a callback, to follow the sending of a score.
  void ServerScoreActive(Zolv::JsonOperation* jo);

 private:
  enum class Side { User, All };

  void Show(Side side, const Zolv::WebService::LoadHistoryCommon* answer);
};
