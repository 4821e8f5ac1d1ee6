#pragma once

#include <array>
#include <vector>

#include "screens/records/paged_scroll_view.h"

// The pager of the statistics. It marks the page in view, keeps that page's body alone switched on, and reports which
// pages a visit has seen.
class RecordScrollManager : public engine::Component {
 public:
  enum Page { Results, Abilities, TenDays, PageCount };

  // The middle page counts as in view while the content's x lies within reach of this.
  static constexpr float MiddlePageX = -500;
  static constexpr float MiddlePageReach = 50;

  // 1 for each page seen in this visit.
  static inline std::array<int, PageCount> ViewCount{1, 0, 0};

  // For each page: itself, its body and its marker.
  std::vector<engine::Ref<engine::Object>> recordList;
  std::vector<engine::Ref<engine::Object>> recordUseList;
  std::vector<engine::Ref<engine::Object>> recordButtonList;
  engine::Ref<engine::Object> content;
  engine::Ref<::SnapScrollRect> snapScrollRect;

  void SnapScrollRect(int num) { snapScrollRect->ScrollTo(num, 0); }
  // Makes every page read the stored records again.
  void Reset();
  void ViewSend();

 protected:
  void OnCreate() override { ViewCount = {1, 0, 0}; }
  void OnFrame() override;

 private:
  Page PageInView() const;

  bool tapFlg_ = false;
};

// A page's body, which is rebuilt from the stored records whenever it is switched on.
class RecordPageBody : public engine::Component {
 protected:
  explicit RecordPageBody(RecordScrollManager::Page page) : page_(page) {}

  virtual void Rebuild() = 0;
  void OnEnable() final;

 private:
  RecordScrollManager::Page page_;
  bool showFlg_ = false;
};

// What a chart's value has become after one more frame of growing into place.
inline float Grown(float value, float target) {
  constexpr float SharePerFrame = 0.03f;
  return std::min(target, value + SharePerFrame * target);
}
