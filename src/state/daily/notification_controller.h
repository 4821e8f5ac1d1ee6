#pragma once

#include <vector>

#include "framework/android/notification.h"

// Clears the local notifications that an earlier run left pending, at the start and at every return.
class NotificationController : public engine::Component {
 public:
  using Notification = Zolv::Android::Notification;

  // Only their number counts: the schedules to cancel are numbered from 0.
  std::vector<Notification::Parameter> Parameters{{0, "Tessik", "Tessik", "一局いかがですか？", 0},
                                                  {0, "Tessik", "Tessik", "How about a game?", 0}};

  void InitNotification() const {
    Notification::CancelNotificationAll();
    for (int id = 0; id < std::ssize(Parameters); ++id) Notification::CancelNotificationSchedule(id);
  }
  // This game has no reminders to schedule when it is left.
  void SetNotification() const {}

 protected:
  void OnStart() override { InitNotification(); }
  void OnPause(bool paused) override { paused ? SetNotification() : InitNotification(); }
  void OnQuit() override { SetNotification(); }
};
