/*
 * Draws the situation values as a chain of markers and segments, and keeps their number in step
 * with KifuManager::playTurn. Opening the panel starts one routine for each move on the board, and
 * closing it destroys the points. Whenever a point comes or goes, ReSize lays out the whole line
 * again, because the spacing and the scale depend on all of it.
 */
#include "screens/kifu/evaluate_graph_manager.h"

#include <array>
#include <span>

#include "screens/kifu/kifu_manager.h"
#include "screens/play/board/board_manager.h"

using namespace engine;

namespace {

struct Scale {
  float scaleRate;  // Of a value to its height.
  const char* maxLabel;
  const char* minLabel;
};
constexpr std::array<Scale, 2> Scales{{{1.5f, "50", "-50"}, {3, "100", "-100"}}};

constexpr float RightMargin = 20;
constexpr float SmallestMarker = 3;

// Level 0 holds up to 75, as 75 / 1.5 = 50. A single 90 would stand at 60, so it moves the whole
// line to level 1, where it stands at 30. No values at all give level 0.
int ScaleLevelFor(std::span<const int> values) {
  const auto fits = [](int value) {
    return std::abs(value) / Scales[0].scaleRate <= EvaluateGraphManager::LabelHeight;
  };
  return std::ranges::all_of(values, fits) ? 0 : 1;
}

Object& ShownCopy(const Object& original, Object* parent) {
  Object& copy = Instantiate(original, parent);
  copy.SetActive(true);
  return copy;
}

}  // namespace

// The board may have moved on, or the panel been rebuilt, during the wait: hence the counting in these two.
Routine EvaluateGraphManager::SetLine(float wait) {
  co_await Seconds(wait);
  if (!IsLive() || std::ssize(linePoints_) >= KifuManager::playTurn) co_return;
  linePoints_.push_back({ShownCopy(*linePoint, linePointsParent),
                         ShownCopy(uiLineGraphic->Owner(), linePointsParent).Get<UILineGraphic>()});
  ReSize();
}

Routine EvaluateGraphManager::UnSetLine(float wait) {
  co_await Seconds(wait);
  if (std::ssize(linePoints_) <= KifuManager::playTurn) co_return;
  RemoveLastPoint();
  ReSize();
}

void EvaluateGraphManager::ReSize() {
  // The first point stands at 0 and the last at the margin: 15 moves on a width of 300 are 280 /
  // 14 = 20 apart. A single move would divide by zero, so the old interval stays.
  if (KifuManager::playTurn >= 2) interval_ = (graphBoard->size.x - RightMargin) / (KifuManager::playTurn - 1);

  // The values of moves taken back are gone at once, and their points only a moment later.
  const std::vector<int>& all = BoardManager::situValueList;
  // Points and values can differ in number for a moment, and the loop below indexes both, so the
  // shorter one sets the limit.
  const auto values = std::span(all).first(std::min(linePoints_.size(), all.size()));
  const int level = ScaleLevelFor(values);
  SetGraphScale(level);

  // The markers of a long game shrink, so as not to hide the line.
  const float diameter =
      values.size() < 2 ? linePoint->size.x : std::clamp(interval_, SmallestMarker, linePoint->size.x);
  Vec2 previous{0, 0};
  for (size_t i = 0; i < values.size(); ++i) {
    const Vec2 position{interval_ * i, std::clamp(values[i] / Scales[level].scaleRate, -HeightLimit, HeightLimit)};
    linePoints_[i].marker->localPosition = {position, 0};
    linePoints_[i].marker->size = Vec2(diameter);
    // The exchange yields the point before and stores this one for the next round. The first
    // segment starts at the origin.
    linePoints_[i].segment->points = {std::exchange(previous, position), position};
  }
}

void EvaluateGraphManager::SetGraphScale(int level) {
  if (level < 0 || level >= std::ssize(Scales)) return;
  maxText->text = Scales[level].maxLabel;
  minText->text = Scales[level].minLabel;
}

void EvaluateGraphManager::TogglePanel() {
  Object& panel = *Owner().Parent();
  panel.SetActive(!panel.IsActiveSelf());
}

void EvaluateGraphManager::OnCreate() {
  linePoint->SetActive(false);
  uiLineGraphic->Owner().SetActive(false);
  Owner().Parent()->SetActive(false);
}

void EvaluateGraphManager::OnEnable() {
  SetGraphScale(0);
  for (int move = 0; move < KifuManager::playTurn; ++move) StartRoutine(SetLine(0));
}

void EvaluateGraphManager::OnDisable() {
  while (!linePoints_.empty()) RemoveLastPoint();
}

void EvaluateGraphManager::RemoveLastPoint() {
  // The list must not be empty here. This reference points into it, so the pop comes last.
  const Point& last = linePoints_.back();
  if (last.marker) last.marker->Destroy();
  if (last.segment) last.segment->Owner().Destroy();
  linePoints_.pop_back();
}
