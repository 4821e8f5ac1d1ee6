/*
 * Follows the content's position and switches the markers and page bodies to match. OnFrame sets
 * the markers, and the bodies copy them. A body coming on runs OnEnable, which rebuilds it and
 * notes the view that ViewSend later reports.
 */
#include "screens/records/record_scroll_manager.h"

#include "engine/input/input.h"
#include "framework/android/utility.h"
#include "online/service/service.h"

using namespace engine;

void RecordScrollManager::Reset() {
  for (Object* body : recordUseList) {
    // A body already on would not be enabled again, so it is switched off first.
    body->SetActive(false);
    body->SetActive(true);
  }
}

void RecordScrollManager::ViewSend() {
  constexpr int ViewsHistory = 6, VersionField = 30;
  Zolv::WebService::Service::CommonHistory history{.type = ViewsHistory};
  history.strings[1] = Utility::GenerateId();
  std::ranges::copy(ViewCount, history.ints.values.begin());
  history.ints[VersionField] = Utility::VersionCode();
  Zolv::WebService::Service::InsertCommonHistory(history);
}

void RecordScrollManager::OnFrame() {
  if (Input::PointerDown()) tapFlg_ = true;
  if (Input::PointerUp()) tapFlg_ = false;

  for (int page = 0; page < std::ssize(recordList); ++page) {
    // While a pointer is held down the markers stay put, so dragging does not rebuild bodies.
    if (!tapFlg_) recordButtonList[page]->SetActive(page == PageInView());
    recordUseList[page]->SetActive(recordButtonList[page]->IsActiveSelf());
  }
}

RecordScrollManager::Page RecordScrollManager::PageInView() const {
  const float x = content->localPosition.x;
  // At -450 the middle page is in view, at -449 the first one is.
  if (x > MiddlePageX + MiddlePageReach) return Results;
  return x < MiddlePageX - MiddlePageReach ? TenDays : Abilities;
}

void RecordPageBody::OnEnable() {
  Rebuild();
  // Every body is on for a moment as the screen opens, and nobody sees that.
  if (std::exchange(showFlg_, true)) RecordScrollManager::ViewCount[page_] = 1;
}
