#pragma once

#include "screens/prompts/second_rate_dialog.h"

// Counts finished games towards the rating question, and answers for the dialog that leads to the store.
class RateDialog : public engine::Component {
 public:
  // Games since the player last said "later", and whether the store dialog has had a final answer.
  static inline const StoredInt AppRateCount{"AppRateCountSave"};
  static inline const StoredInt AppRateFlg{"AppRateFlgSave"};

  engine::Ref<engine::Object> rateDialog;
  engine::Ref<SecondRateDialog> secondRateDialog;
  // Turns both the counting and the question off.
  bool rateFlg = false;

  // Call at the end of every game: with 0 when the player has won or two people have played, else 1. Always false.
  bool RateCheck(int result);

  void RatePositive();
  void RateNegative();
  void RateNeutral();

 private:
  void Conclude();
};
