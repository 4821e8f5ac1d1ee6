/*
 * Asks the server for statistics and writes the first row of each answer into text labels. Both
 * managers hand their Show method to a load as its callback, and FirstRow decides there whether
 * the answer has something to show. The history manager sends two requests, and each answer fills
 * its own side, whichever comes first.
 */
#include "online/scores/score_managers.h"

#include <cstdint>

using namespace Zolv::WebService;

namespace {

// Null stands for a missing answer, an empty list and an empty first row alike, so callers need a
// single test.
template <class Row>
const Row* FirstRow(const Zolv::ListJsonObject<Row>* answer) {
  return answer && !answer->list.empty() && answer->list.front() ? &*answer->list.front() : nullptr;
}

std::string Digits(std::optional<std::int64_t> number) { return number ? std::to_string(*number) : ""; }

std::string ByCountry(const char* japanese, const char* english) { return Utility::Japanese() ? japanese : english; }

void Reveal(engine::Text& label, std::string text) {
  label.text = std::move(text);
  label.Owner().SetActive(true);
}

}  // namespace

void LoadCommonManager::OnStart() {
  LoadCommonService::LoadLoadCommonUser(engine::Bind(*this, &LoadCommonManager::Show));
}

void LoadCommonManager::Show(const LoadCommonData* answer) {
  if (const auto* row = FirstRow(answer)) excellentText->text = "Excellent : " + Digits(row->excellent);
}

void LoadHistoryCommonManager::ServerScoreActive(Zolv::JsonOperation*) {
  LoadHistoryCommonService::LoadLoadHistoryCommonUser(engine::Bind(*this, &LoadHistoryCommonManager::Show, Side::User));
  LoadHistoryCommonService::LoadLoadHistoryCommonAll(engine::Bind(*this, &LoadHistoryCommonManager::Show, Side::All));
}

void LoadHistoryCommonManager::Show(Side side, const LoadHistoryCommon* answer) {
  constexpr std::int64_t Everyone = 100;
  const auto* row = FirstRow(answer);
  if (!row) return;

  const bool user = side == Side::User;
  const std::string prefix = user ? ByCountry("あなた  ", "Your  ") : ByCountry("世界  ", "World  ");
  // The server counts failures but the label shows successes: a failure rate of 30 gives "70 %".
  // Without a rate, just the prefix and the percent sign appear.
  const std::string successRate = row->failureRate ? Digits(Everyone - *row->failureRate) : "";
  Reveal(user ? *loadHistoryCommonUserAvgScoreText : *loadHistoryCommonAllAvgScoreText, prefix + Digits(row->avgScore));
  Reveal(user ? *loadHistoryCommonUserFailureRateText : *loadHistoryCommonAllFailureRateText,
         prefix + successRate + " %");
  AvgScoreText->text = ByCountry("平均スコア", "Average");
  FailureRateText->text = ByCountry("成功率", "Success Rate");
}
