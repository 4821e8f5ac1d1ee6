/*
 * Finished games add to two stored counts, and SecondRateDialog decides whether to ask while
 * FirstAppRateFlg is 0. Each answer in the store dialog is recorded first, and Conclude then
 * flushes it and closes the dialog.
 */
#include "screens/prompts/rate_dialog.h"

#include "state/save_data.h"
#include "ui/kit/dialog.h"

bool RateDialog::RateCheck(int result) {
  if (rateFlg) return false;
  AppRateCount.Add(1);
  SecondRateDialog::SecondAppRateCount.Add(1);
  if (SecondRateDialog::FirstAppRateFlg() == 0) secondRateDialog->Initialize(result);
  return false;
}

void RateDialog::RatePositive() {
  AppRateFlg.Set(1);
  SecondRateDialog::FirstAppRateFlg.Set(1);
  Conclude();
  platform::GetLinkOpener().Open(SaveData::MarketURL());
}

void RateDialog::RateNegative() {
  AppRateFlg.Set(1);
  Conclude();
}

void RateDialog::RateNeutral() {
  AppRateCount.Set(0);
  Conclude();
}

void RateDialog::Conclude() {
  FlushStore();
  ui::CloseDialog(*rateDialog);
}
