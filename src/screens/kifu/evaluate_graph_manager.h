#pragma once

#include <vector>

#include "engine/widgets/text.h"
#include "ui/charts/ui_line_graphic.h"

// The replay's line graph of the situation values, with a point for each move on the board. Its object's parent is the
// panel, which starts closed; the points exist only while it is open.
class EvaluateGraphManager : public engine::Component {
 public:
  // No point lies further than this above or below the axis.
  static constexpr float HeightLimit = 60;
  // Where the axis labels stand. A point beyond it halves the scale.
  static constexpr float LabelHeight = 50;

  engine::Ref<engine::Object> graphBoard;        // As wide as the graph.
  engine::Ref<engine::Object> linePointsParent;  // Its origin is the left end of the axis.
  engine::Ref<engine::Text> maxText, minText;
  // Templates.
  engine::Ref<UILineGraphic> uiLineGraphic;
  engine::Ref<engine::Object> linePoint;

  // After the wait, these add the point of a move that was put on the board, and remove that of one taken off.
  engine::Routine SetLine(float wait);
  engine::Routine UnSetLine(float wait);

  void ReSize();
  // Level 0 labels the axis to 50, and level 1 to 100.
  void SetGraphScale(int level);

  void TogglePanel();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // A marker, and the segment that leads to it.
  struct Point {
    engine::Ref<engine::Object> marker;
    engine::Ref<UILineGraphic> segment;
  };

  void RemoveLastPoint();

  std::vector<Point> linePoints_;
  float interval_ = 0;
};
