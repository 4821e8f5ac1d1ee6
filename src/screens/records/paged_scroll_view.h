#pragma once

#include "engine/widgets/scroll_view.h"

// A scroll view that always glides to rest on a whole page. Positions are normalised.
class PagedScrollView : public engine::ScrollView {
 public:
  int hIndex = 0;
  int vIndex = 0;
  // Set it after changing an index: the glide begins on the next frame.
  bool forcePositionUpdate = false;

  void OnBeginDrag(const engine::Pointer& pointer) override;
  void OnEndDrag(const engine::Pointer& pointer) override;
  // The wheel could only push the content off its page.
  bool OnWheel(engine::Vec2 /*notches*/) override { return false; }

 protected:
  struct Paging {
    int pages[2];  // Along x and y.
    float speed;   // The share of the remaining way that a second would cover.
    float snapDistance;
  };

  virtual Paging Settings() const = 0;
  // Where a drag that began on page `index` and ended at `position`, counted in pages, leads.
  virtual int PageAfterDrag(int index, float position) const = 0;

  void OnStart() override { targetPosition_ = SnapPosition(); }
  void OnFrame() override;
  void OnDisable() override;

 private:
  bool IsPaged(int axis) const;
  float PerPage(int axis) const;
  engine::Vec2 SnapPosition() const;
  void Glide();

  engine::Vec2 targetPosition_{0, 0};
  bool dragging_ = false;
};

// A short drag turns the page, and no drag turns more than one.
class SnapScrollRect : public PagedScrollView {
 public:
  int hPageNum = 3;
  int vPageNum = 0;
  float smoothness = 10;
  float scrollWeight = 0.1f;  // The part of a page that a drag must cover.

  void ScrollTo(int x, int y);

 protected:
  Paging Settings() const override { return {{hPageNum, vPageNum}, smoothness, 0.001f}; }
  int PageAfterDrag(int index, float position) const override;
};

// A drag leads to whichever page is nearest.
class ScrollSnapSelector : public PagedScrollView {
 public:
  int horizontalPages = 3;
  int verticalPages = 3;
  float smooth = 10;

 protected:
  Paging Settings() const override { return {{horizontalPages, verticalPages}, smooth, 0.009f}; }
  int PageAfterDrag(int index, float position) const override;
};
