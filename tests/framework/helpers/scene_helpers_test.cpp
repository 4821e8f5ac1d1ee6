/*
 * Tests the helpers that move objects, delay actions, play curves and send messages by name. They
 * act on live scene objects, so most checks follow a change of transform, some passed frames or a
 * removal, and two tests go on after their scene or target is gone.
 */
#include <glm/geometric.hpp>

#include "engine/widgets/image.h"
#include "framework/helpers/call_method.h"
#include "framework/helpers/component_custom.h"
#include "framework/helpers/curve_custom.h"
#include "framework/helpers/routine_custom.h"
#include "framework/helpers/transform_custom.h"
#include "support/scene_test.h"

namespace {

using namespace engine;
using namespace Zolv;
using SceneHelpers = SceneTest;

TEST_F(SceneHelpers, AnAxisOperationLeavesTheOtherAxesOfItsOwnTarget) {
  using namespace TransformCustom;
  Object& parent = Object::Create("Parent");
  Object& child = parent.AddChild("Child");
  SetPosition(parent, 10, 20, 30);
  AddLocalPosition(child, 1, 2, 3);
  SetPositionY(child, 0);
  AddLocalPositionZ(child, 4);
  // The child starts at (11, 22, 33) in the world. Setting y to 0 is done in world space, and the
  // local step of 4 then brings z to 37.
  EXPECT_EQ(child.Position(), Vec3(11, 0, 37));

  AddLocalScaleY(child, 2);
  EXPECT_EQ(child.localScale, Vec3(1, 3, 1));
  // The helpers share this vector, and it holds the result of the latest call.
  EXPECT_EQ(scratchVector, child.localScale);

  SetLocalEulerAnglesZ(parent, 45);
  SetEulerAnglesX(child, 30);
  // Compared with a tolerance, as the angles pass through a rotation and back.
  EXPECT_LT(glm::distance(child.EulerAngles(), Vec3(30, 0, 45)), 1e-3f);
}

TEST_F(SceneHelpers, DelayedActionsComeInTimeAndOutliveTheScene) {
  std::string story;
  RoutineCustom::AfterSeconds([&] { story += "late "; }, 1);
  // A missing action is accepted and leaves no trace in the story.
  RoutineCustom::AfterSeconds(nullptr);
  RoutineCustom::AtEndOfFrame([&] { story += "soon "; });
  RoutineCustom::AfterPhysicsStep([&] { story += "soon "; });
  EXPECT_EQ(story, "");
  // None of the actions has run yet, and all three must survive the change of scene.
  ReloadScene();
  Wait(0.5);
  EXPECT_EQ(story, "soon soon ");
  Wait(0.6);
  EXPECT_EQ(story, "soon soon late ");
}

TEST_F(SceneHelpers, ACurveFinishesOnceAndMayBePlayedAgainFromThere) {
  auto& curve = Spawn<CurveCustom>();
  // The curve climbs 60 a second, so each frame adds 1. The finish entry ends it after 0.04
  // seconds with the value 99: frames at 0, 0.017, 0.033 and 0.05 give 0 to 3.
  curve.animationCurve = Curve{{{0, 0}, {1, 60}}};
  curve.finish = {0.04f, 99};
  std::vector<int> values;
  const auto note = [&](float value) { values.push_back(static_cast<int>(std::lround(value))); };
  curve.Play(note, [&](float value) {
    // Started again from its own finish, the curve is already past the end, so it finishes on a
    // later step. That is why -99 is noted before the second 99.
    curve.Play(nullptr, note);
    note(-value);
  });
  Frames(10);
  EXPECT_THAT(values, testing::ElementsAre(0, 1, 2, 3, -99, 99));
  EXPECT_FALSE(curve.DeltaTime());
}

TEST_F(SceneHelpers, AKeptMessageReachesItsTargetWhileThatLives) {
  struct Listener : ComponentCustom {
    // Binds the name to the method, which is how a message finds it.
    Listener() { Answer("Hear", &Listener::Hear); }
    void Hear(const std::string& text) { heard += text; }
    std::string heard;
  };
  auto& listener = Spawn<Listener>();
  const auto& image = listener.Owner().Add<Image>();
  Frames();
  // The "a" is kept with the message and used by a plain Call. An argument given to Call replaces
  // it for that call.
  const CallMethod message(listener.Owner(), "Hear", "a");
  message.Call();
  message.Call("b");
  EXPECT_EQ(listener.heard, "ab");
  EXPECT_EQ(listener.Renderer(), &image);

  listener.Owner().DestroyNow();
  // The target is gone, and the message must notice that instead of reaching for it.
  message.Call();
  EXPECT_FALSE(listener.Renderer() || listener.SceneObject());
}

}  // namespace
