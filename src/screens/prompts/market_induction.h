#pragma once

#include "engine/runtime/date_time.h"
#include "engine/widgets/text.h"

// Offers the newer version that the remote settings name, once in a process. The server can make the offer one that
// cannot be dismissed.
class MarketInduction : public engine::Component {
 public:
  // The prompt has been shown; it has been shown and not answered yet.
  static inline bool ShowFlg = false;
  static inline bool MarketUpdateFlg = false;
  // How long the check waits for this run's main table before it goes by an earlier run's.
  static constexpr double TableWaitSeconds = 5;

  engine::Ref<engine::Object> dialogObject;
  engine::Ref<engine::Object> closeButton;
  engine::Ref<engine::Text> titleText, titleSubText, yesButtonText, noButtonText;

  // Opens the store and leaves the dialog up.
  void YesButton();
  void NoButton();
  // The dialog has come onto the screen, which uses up the one showing.
  void DialogShown();

 protected:
  void OnStart() override { StartRoutine(Check(0)); }

 private:
  engine::Routine Check(float wait);
  // The time only proves that the server can be reached.
  void Offer(engine::DateTime serverTime);
};
