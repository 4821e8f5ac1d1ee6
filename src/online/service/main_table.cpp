/*
 * Copies the server's table of settings into the variables and stored values of the game.
 * OrBuiltIn picks the table, a Row looks up one line of it by position, and the Copy functions go
 * through the rows in a fixed order. A Row throws a Gap at the first required entry that is
 * missing, which ends the whole copy: what was written before stays, and what would follow keeps
 * its former value. SetMaseter is handed an answer, while GetKey loads one itself and runs two
 * optional actions between the steps.
 */
#include "online/service/main_table.h"

#include <span>
#include <stdexcept>

#include "framework/android/utility.h"
#include "framework/base/debug.h"
#include "online/service/service.h"
#include "state/daily/login_timer.h"
#include "state/save_data.h"
#include "state/server/prompt_settings.h"
#include "state/server/server_key_get.h"

namespace {

using Zolv::WebService::Main;
using Keys = ServerKeyGet;

// In the order of the table.
enum class RowName {
  InterstitialJP,
  BannerJP,
  InterstitialNotJP,
  BannerNotJP,
  ReviewJP,
  ReviewNotJP,
  ReviewTextsJP,
  ReviewTextsNotJP,
  ReviewLinksJP,
  ReviewLinksNotJP,
  NewestVersion,
  RateDialog,
  Hints,
  VideoNetworks,
  TitleLink,
  Adfurikun,
  LoginBonus,
  // Keeps the place of its row, since each value is an index: without it, SecondRateDialog would
  // move from 18 to 17 and read the wrong row.
  Unused,
  SecondRateDialog,
  Update,
  ExitDialog,
};

// A row or a number that the copy needs and the table lacks.
struct Gap : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A checked view of one row, pointing into the table, which must outlive it. Rows count from 0, as
// in the text of a Gap, but the numbers and strings within a row count from 1.
class Row {
 public:
  Row(const Main& table, RowName name) : position_(static_cast<std::size_t>(name)) {
    if (position_ >= table.data.size() || !table.data[position_]) throw Gap(fmt::format("row {}", position_));
    data_ = &*table.data[position_];
  }

  int Int(int number) const {
    if (!data_->ints[number]) throw Gap(fmt::format("int{:02} in row {}", number, position_));
    return *data_->ints[number];
  }
  int IntOr(int number, int fallback) const { return data_->ints[number].value_or(fallback); }
  const std::string& String(int number) const { return data_->strings[number]; }

  // From "int01" or "string01" on.
  template <class... Targets>
  void CopyInts(const Targets&... targets) const {
    // The fold runs from left to right, so the order of the targets decides which number each one
    // gets. With int03 missing, the first two are already set when the Gap is thrown.
    int number = 0;
    (targets.Set(Int(++number)), ...);
  }
  void CopyStrings(std::span<const StoredString> targets) const {
    int number = 0;
    for (const StoredString& target : targets) target.Set(String(++number));
  }

 private:
  std::size_t position_;
  const Main::Data* data_;
};

Main BuiltInTable() {
  constexpr std::nullopt_t None = std::nullopt;
  const std::string store = SaveData::MarketURL();
  Main table;
  table.data = {
      Main::Data{1, {0, 1, 40, 0}},
      Main::Data{2, {0, None, 100, 0}},
      Main::Data{3, {0, 1, 40}},
      Main::Data{4, {0, None, 100}},
      Main::Data{
          5, {0, 3, 5}, {"評価のお願い", "ストアで評価して頂けますか？", "評価する", store, "あとで", "", "しない"}},
      Main::Data{
          6, {0, 3, 5}, {"Rate the game", "Would you rate it in the store?", "Rate it", store, "Later", "", "No"}},
      Main::Data{7},
      Main::Data{8},
      Main::Data{9, {}, {"", "", store}},
      Main::Data{10, {}, {"", "", store}},
  };
  // The rows must exist before they are written to, which is why Data{7} and Data{8} are listed
  // with nothing but an id. The copies below do not check for room: a row holds ten strings.
  const auto stringsOf = [&](RowName name) { return table.data[static_cast<int>(name)]->strings.values.begin(); };
  std::ranges::copy(Keys::ReviewTextsJP, stringsOf(RowName::ReviewTextsJP));
  std::ranges::copy(Keys::ReviewTextsNotJP, stringsOf(RowName::ReviewTextsNotJP));
  return table;
}

// Replaces just an answer that is null or has no rows. One that lacks some rows is taken as it is,
// not filled up from the built-in table.
Main OrBuiltIn(const Main* answer) { return answer && !answer->data.empty() ? *answer : BuiltInTable(); }

void CopyAdSettings(const Main& table) {
  Row(table, RowName::InterstitialJP)
      .CopyInts(Keys::ServerActiveInterstitialJP, Keys::ServerCountInterstitialJP,
                Keys::ServerPercentAdMobInterstitialJP, Keys::ServerPercentNendInterstitialJP,
                Keys::ServerPercentAdMobStageInterstitialJP);

  Row row(table, RowName::BannerJP);
  Keys::ServerActiveBannerJP.Set(row.Int(1));
  Keys::ServerPercentAdMobBannerJP.Set(row.Int(3));
  Keys::ServerPercentNendBannerJP.Set(row.Int(4));

  row = {table, RowName::InterstitialNotJP};
  row.CopyInts(Keys::ServerActiveInterstitialNotJP, Keys::ServerCountInterstitialNotJP,
               Keys::ServerPercentAdMobInterstitialNotJP);
  // Optional here: a row without int04 gives 0 instead of a Gap.
  Keys::ServerPercentNendInterstitialNotJP.Set(row.IntOr(4, 0));

  row = {table, RowName::BannerNotJP};
  Keys::ServerActiveBannerNotJP.Set(row.Int(1));
  Keys::ServerPercentAdMobBannerNotJP.Set(row.Int(3));
  Keys::ServerPercentNendBannerNotJP.Set(row.IntOr(4, 0));
}

void CopyReviews(const Main& table) {
  const auto copy = [&](const ServerReview& review, RowName counts, RowName texts, RowName links) {
    Row(table, counts).CopyInts(review.Active, review.FirstCount, review.SecoundCount);
    Row(table, texts).CopyStrings(review.Texts);
    Row(table, links).CopyStrings(review.URLs);
  };
  copy(Keys::ServerReviewJP, RowName::ReviewJP, RowName::ReviewTextsJP, RowName::ReviewLinksJP);
  copy(Keys::ServerReviewNotJP, RowName::ReviewNotJP, RowName::ReviewTextsNotJP, RowName::ReviewLinksNotJP);
}

// Needs the row but none of its entries: without int01 the count keeps its value. The texts come
// from string02 to string07, as the number is raised before each read, and an empty one overwrites
// too.
void CopyRateDialog(const Row& row) {
  Keys::RateDialogShowCount = row.IntOr(1, Keys::RateDialogShowCount);
  int number = 1;
  for (std::string* text : {&Keys::RateDialogTitleJP, &Keys::RateDialogTitleUS, &Keys::RateDialogMessageJP,
                            &Keys::RateDialogMessageUS, &Keys::RateDialogRateButtonJP, &Keys::RateDialogRateButtonUS}) {
    *text = row.String(++number);
  }
}

void CopyHints(const Row& row) {
  row.CopyInts(Keys::ServerVideoCoolTimeLife, Keys::ServerVideoCoolTimeBoost);
  // A new daily limit holds from now on; the same one must not give back the hints spent today.
  const int dailyLimit = row.Int(3);
  // Needs the old limit, so it must come before the Set below. With 5 stored, an arriving 8 sets
  // LifeWatchLimit to 8, while an arriving 5 leaves it alone.
  if (dailyLimit != Keys::ServerVideoCountLimitLife()) LoginTimer::LifeWatchLimit.Set(dailyLimit);
  Keys::ServerVideoCountLimitLife.Set(dailyLimit);
}

void CopyPrompts(const Main& table) {
  Row row(table, RowName::SecondRateDialog);
  SecondRateDialogSettings::ServerSecondRateUseFlg = row.Int(1);
  SecondRateDialogSettings::ServerSecondRateCountMax = row.Int(2);
  SecondRateDialogSettings::secondRateMeesageString = row.String(2);
  SecondRateDialogSettings::secondRateButtonYString = row.String(3);
  SecondRateDialogSettings::secondRateButtonNoString = row.String(4);

  row = {table, RowName::Update};
  Keys::ServerAppShow = row.Int(1);
  Keys::ServerAppVer.Set(row.Int(2));
  Keys::ServerAppVerLower = row.Int(3);
  Keys::ServerAppForce = row.Int(4);
  Keys::ServerAppMessage = row.String(2);

  row = {table, RowName::ExitDialog};
  ExitDialogSettings::ServerUrlButtonUse2.Set(row.Int(1));
  ExitDialogSettings::ServerButtonTitleString2.Set(row.String(1));
  ExitDialogSettings::ServerButtonTitleStringEN2.Set(row.String(3));
  ExitDialogSettings::ServerButtonUrlString2.Set(row.String(2));
}

// The order matters when a row is missing: without row 12, the rate dialog is already updated, but
// the video networks and all that follows are not.
void CopyLaterRows(const Main& table) {
  CopyRateDialog({table, RowName::RateDialog});
  CopyHints({table, RowName::Hints});
  Row(table, RowName::VideoNetworks)
      .CopyInts(Keys::ServerVideoAds1, Keys::ServerAppLovin1, Keys::ServerAdColony1, Keys::ServerChartboost1);
  Keys::ServerTitleOpenUrl = Row(table, RowName::TitleLink).String(1);
  Keys::ServerAdfurikunPercent = Row(table, RowName::Adfurikun).Int(1);
  Keys::ServerLoginBonusVideoSuccessPercent = Row(table, RowName::LoginBonus).Int(1);
  CopyPrompts(table);
}

}  // namespace

void MainTable::SetMaseter(const Main* answer) {
  // Set before the copy, so it holds even after a null answer or a copy that a Gap cuts short.
  arrived_ = true;
  const Main table = OrBuiltIn(answer);
  try {
    CopyAdSettings(table);
    CopyReviews(table);
    CopyLaterRows(table);
  } catch (const Gap& gap) {
    Debug::LogError("The main table lacks {}", gap.what());
  }
}

void MainTable::GetKey() {
  Zolv::WebService::Service::LoadMain([](const Main* answer) {
    const Main table = OrBuiltIn(answer);
    try {
      CopyAdSettings(table);
      // Runs as soon as the ad settings are complete, so the action cannot count on this answer's
      // review settings or later rows. A Gap in the ad rows skips it.
      if (Keys::instance && Keys::instance->loadAction) Keys::instance->loadAction();
      CopyReviews(table);
      // The row is read only if there is an action to run, so without one its absence is no Gap.
      // Version 41 against a newest 42 runs the action, 42 against 42 does not.
      if (Keys::newAppVerAction && Utility::VersionCode() < Row(table, RowName::NewestVersion).Int(1)) {
        Keys::newAppVerAction();
      }
      CopyLaterRows(table);
    } catch (const Gap&) {
      // The values written so far stay.
    }
  });
}
