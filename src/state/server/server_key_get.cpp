/*
 * Gives the server's settings their starting values and builds the keys of the review prompts.
 * OnCreate publishes the instance and fills an empty link from the configuration. OnStart calls
 * FirstCheck, which writes the defaults only while ServerFirst is 0, so later starts keep whatever
 * has been stored since.
 */
#include "state/server/server_key_get.h"

#include <utility>

#include <fmt/core.h>

#include "state/save_data.h"

namespace {

// The place in ServerReview::URLs of the answer that leads to the store.
constexpr std::size_t SecondUpperURL = 2;

// The name Active with the ending JP gives ServerReviewActiveSaveJP.
std::string ReviewKey(std::string_view name, std::string_view ending) {
  return fmt::format("ServerReview{}Save{}", name, ending);
}

// The array takes its length and order from the names, so a wrong number of them does not compile
// against the member it initialises.
template <class... Names>
auto ReviewStrings(std::string_view ending, Names... names) {
  return std::array{StoredString(ReviewKey(names, ending))...};
}

void StartReview(const ServerReview& review, const std::array<std::string_view, 9>& texts) {
  review.Active.Set(ServerKeyGet::ACTIVE);
  review.FirstCount.Set(3);
  review.SecoundCount.Set(5);
  for (std::size_t at = 0; at < texts.size(); ++at) review.Texts[at].Set(std::string(texts[at]));
  // All links are emptied before the store link is set; the other way round it would be lost.
  for (const StoredString& link : review.URLs) link.Set("");
  review.URLs[SecondUpperURL].Set(SaveData::MarketURL());
}

}  // namespace

// The names follow the order of the text tables below, because StartReview matches the two by
// position.
ServerReview::ServerReview(std::string_view ending)
    : Active(ReviewKey("Active", ending)),
      FirstCount(ReviewKey("FirstCount", ending)),
      SecoundCount(ReviewKey("SecoundCount", ending)),
      Texts(ReviewStrings(ending, "FirstText", "FirstUpperText", "FirstDownerText", "SecondText", "SecondUpperText",
                          "SecondDownerText", "ThirdText", "ThirdUpperText", "ThirdDownerText")),
      URLs(ReviewStrings(ending, "FirstUpperURL", "FirstDownerURL", "SecondUpperURL", "SecondDownerURL",
                         "ThirdUpperURL", "ThirdDownerURL")) {}

// clang-format off
const std::array<std::string_view, 9> ServerKeyGet::ReviewTextsJP{
    "楽しんで頂けてますか？", "はい", "あんまり",
    "ストアで評価して頂けますか？", "評価する", "あとで",
    "ご意見をお聞かせ頂けますか？", "意見を送る", "あとで"};
// Three texts for each step, as in the Japanese table, so index 3 is the question of the second
// step.
const std::array<std::string_view, 9> ServerKeyGet::ReviewTextsNotJP{
    "Are you enjoying the game?", "Yes", "Not really",
    "Would you rate it in the store?", "Rate it", "Later",
    "Would you tell us what to improve?", "Send feedback", "Later"};
// clang-format on

void ServerKeyGet::OnCreate() {
  instance = this;
  if (ServerTitleOpenUrl.empty()) ServerTitleOpenUrl = platform::GetConfiguration().app.promotedPage;
}

void ServerKeyGet::FirstCheck() {
  if (ServerFirst() != 0) return;
  ServerFirst.Set(1);

  // The pairs hold references, so the loop sets the declared settings themselves and not copies.
  const std::pair<const StoredInt&, int> adSettings[] = {
      {ServerActiveInterstitialJP, ACTIVE},
      {ServerActiveInterstitialNotJP, ACTIVE},
      {ServerCountInterstitialJP, 1},
      {ServerCountInterstitialNotJP, 1},
      {ServerPercentAdMobInterstitialJP, 40},
      {ServerPercentAdMobInterstitialNotJP, 40},
      {ServerPercentNendInterstitialJP, 40},
      {ServerPercentNendInterstitialNotJP, 40},
      {ServerActiveBannerJP, ACTIVE},
      {ServerActiveBannerNotJP, ACTIVE},
      {ServerPercentAdMobBannerJP, 50},
      {ServerPercentAdMobBannerNotJP, 50},
      {ServerPercentNendBannerJP, 50},
      {ServerPercentNendBannerNotJP, 50},
      {ServerPercentAdMobStageInterstitialJP, 10},
  };
  for (const auto& [setting, value] : adSettings) setting.Set(value);
  StartReview(ServerReviewJP, ReviewTextsJP);
  StartReview(ServerReviewNotJP, ReviewTextsNotJP);
  // One flush covers the mark in ServerFirst and the defaults together.
  FlushStore();
}
