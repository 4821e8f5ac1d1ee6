#pragma once

#include "engine/scene/component.h"
#include "online/service/service.h"

namespace Zolv::WebService {

// Times one stage and reports how it ended: by Finish or by Interruption, whichever comes first. Hiding the component,
// destroying it and quitting all interrupt.
class StagePlayStatus : public engine::Component {
 public:
  using StageResultType = Service::StageResultType;

  // What a game adds to the history record of a stage.
  struct History {
    Service::Text string02;
    Service::Text string03;
    // The first two are replaced by the stage's number and version.
    Service::Ints<30> ints;
  };

  virtual void Play(int stageId, int stageVer);
  void Pause() { timing_ = false; }
  void Resume() { timing_ = play_; }

  virtual void AddStageHistoryPlay(StageResultType resultType, const Service::Ints<5>& ints,
                                   const JsonCallbacks& callbacks);
  virtual void InsertCommonHistory(const History& history, const JsonCallbacks& callbacks);

  // Runs FinishExecute, then sends the history record, which is the request that the callbacks follow.
  virtual void Finish(StageResultType resultType, const History& history, const JsonCallbacks& callbacks);
  virtual void Interruption();

  // Stands still from the end of a stage to the next Play.
  int WholeSeconds() const { return static_cast<int>(time_); }

 protected:
  virtual void FinishExecute(StageResultType resultType, const History& history, const JsonCallbacks& callbacks) = 0;

  void OnFrame() override;
  void OnDisable() override { Interruption(); }
  void OnDestroy() override { Interruption(); }
  void OnQuit() override { Interruption(); }

 private:
  // False when no stage was being played.
  bool End();

  int stageId_ = 0;
  int stageVer_ = 0;
  double time_ = 0;
  bool timing_ = false;
  bool play_ = false;
};

}  // namespace Zolv::WebService
