/*
 * Runs coroutine routines on a clock that the tests advance themselves, then checks an animator
 * and date parsing. The routines are members of the fixture and append the current frame number to
 * one shared vector, so a comparison shows both that a step ran and when. Sixty frames make a
 * second: a one-second wait begun in frame 1 ends in frame 61.
 */
#include <thread>

#include "engine/motion/animator.h"
#include "engine/runtime/date_time.h"
#include "support/scene_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class Host : public Component {};

class Routines : public SceneTest {
 protected:
  void Note() { frames.push_back(Time::FrameCount()); }

  Routine NoteAfter(double seconds) {
    co_await Seconds(seconds);
    Note();
  }

  Routine EveryKindOfWait() {
    Note();
    co_await NextFrame();
    Note();
    co_await EndOfFrame();
    Note();
    co_await NoteAfter(1);
    co_await While([] { return Time::FrameCount() < 70; });
    Note();
  }

  // The condition stays true, so only the token can end the wait. Cancelled is rethrown so that
  // the routine ends as cancelled and not as finished.
  Routine NoteUnlessCancelled(std::stop_token cancel) {
    try {
      co_await While([] { return true; }, cancel);
    } catch (const Cancelled&) {
      Note();
      throw;
    }
  }

  // Taken by value, so the coroutine's state owns a share until it is destroyed, and the use count
  // shows whether that happened.
  Routine Hold(std::shared_ptr<int> resource) {
    co_await NoteAfter(1);
    ++*resource;
  }

  Routine AskPool(std::thread::id* worker) {
    co_await OnPoolThread([&] { *worker = std::this_thread::get_id(); });
    Note();
  }

  std::vector<std::uint64_t> frames;
  Ref<Host> host = Spawn<Host>();
};

TEST_F(Routines, EachWaitEndsInItsFrame) {
  const RoutineHandle handle = host->StartRoutine(EveryKindOfWait());
  Frames(80);
  EXPECT_THAT(frames, ElementsAre(0, 1, 1, 61, 70));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, EndWithTheirComponentUnlessLaunched) {
  const auto resource = std::make_shared<int>();
  host->StartRoutine(Hold(resource));
  Launch(NoteAfter(0.5));
  ReloadScene();
  EXPECT_EQ(resource.use_count(), 1);
  Wait(2);
  // The launched routine notes at frame 30. Hold's inner wait would have added a later note had it
  // outlived host.
  EXPECT_THAT(frames, ElementsAre(30));
}

TEST_F(Routines, CancellingIsNoFaultButThrowingIs) {
  std::stop_source source;
  host->StartRoutine(NoteUnlessCancelled(source.get_token()));
  Frames(3);
  source.request_stop();
  Frames(3);
  EXPECT_THAT(frames, ElementsAre(4));

  host->Repeat(0, 1, [] { throw std::runtime_error("tick"); });
  // One fault in three seconds: the throw ends the timer, which would otherwise report every
  // second.
  EXPECT_THAT(FaultsOf([&] { Wait(3); }), ElementsAre(HasSubstr("tick")));
}

TEST_F(Routines, ATimerDoesNotDriftAndCanStopItself) {
  RoutineHandle timer;
  timer = host->Repeat(1, 1, [&] {
    Note();
    if (frames.size() == 100) timer.Stop();
  });
  // Frames that do not divide a second.
  for (int i = 0; i < 1500; ++i) {
    // Together with the step that Frames() adds, each turn lasts 0.07 s.
    clock.Advance(0.07 - FrameSeconds);
    Frames();
  }
  ASSERT_EQ(frames.size(), 100u);
  // The hundredth tick is due at 100 s, and 100 / 0.07 = 1428.6 rounds up to frame 1429. Timing
  // each second from the previous late tick would take 15 frames a tick and end at 1500.
  EXPECT_EQ(frames.back(), 1429u);
}

TEST_F(Routines, APauseStopsGameTime) {
  host->StartRoutine(NoteAfter(1));
  Pause();
  Wait(10);
  Resume();
  Wait(0.5);
  EXPECT_TRUE(frames.empty());
  Wait(0.5);
  EXPECT_EQ(frames.size(), 1u);
}

TEST_F(Routines, WorkGoesToAPoolThreadAndComesBack) {
  // Starts as this thread's id, so the check below also fails if the job did not run.
  std::thread::id worker = std::this_thread::get_id();
  host->StartRoutine(AskPool(&worker));
  Frames();
  EXPECT_THAT(frames, ElementsAre(1));
  EXPECT_NE(worker, std::this_thread::get_id());
}

TEST_F(Routines, AnAnimatorHoldsItsLastPoseAndFollowsItsParameters) {
  Animator& animator = Spawn<Animator>();
  animator.SetController(std::make_shared<AnimatorController>(
      AnimatorController::Parse("scale 0=0 1=2  # grows\nwhen Blink loop\nalpha 0=1 1=0:inout")));
  const Pose& pose = animator.Owner().pose;
  Wait(0.5);
  EXPECT_NEAR(pose.scale, 1, 1e-3);
  Wait(1);
  EXPECT_EQ(pose.scale, 2);
  EXPECT_FALSE(animator.IsPlaying());

  animator.SetBool("Blink", true);
  Wait(1.5);
  EXPECT_NEAR(pose.alpha, 0.5, 1e-3);
  // The Blink state has no scale track, so scale returns to 1 instead of keeping the 2 it reached.
  EXPECT_EQ(pose.scale, 1);
  EXPECT_THROW(AnimatorController::Parse("scale 0=1:bounce"), std::runtime_error);
}

TEST(DateTime, ReadsRealMomentsOnly) {
  const std::pair<const char*, std::optional<DateTime>> cases[] = {
      {"01/02/2024 03:04:05", DateTime(2024, 1, 2, 3, 4, 5)},
      {"2024-02-29T23:59:59.250Z", DateTime(2024, 2, 29, 23, 59, 59)},
      {"2024/1/5", DateTime(2024, 1, 5)},
      {"02/29/2023 00:00:00", std::nullopt},
      {"01/02/2024 24:00:00", std::nullopt},
      {"01/02/99999999999", std::nullopt},
      {"yesterday", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(DateTime::Parse(text), expected) << text;
  EXPECT_EQ(DateTime(2024, 3, 1, 12).AddDays(-1).Date().ToString(), "02/29/2024 00:00:00");
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
}

}  // namespace
