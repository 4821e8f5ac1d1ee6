/*
 * Pins down the order in which components are created, started and destroyed, and how scenes,
 * copies, messages and parents treat them. Witness components write each step to a global journal,
 * which the tests compare as a whole, so an extra or misplaced step fails as surely as a lost one.
 * Their hooks let a test act from inside a step. Since the journal outlives a test, the fixture
 * empties it first, and tests clear it again to drop the steps of their own preparation.
 */
#include "engine/runtime/application.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/control.h"
#include "support/scene_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> journal;

std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

// Its constructor registers Ping and Say under names, which is how SendMessage finds them.
// onCreate runs before its step is written and onDestroy after, so a step nested in either would
// show up in the journal next to the outer one.
class Witness : public Component {
 public:
  Witness() {
    Answer("Ping", &Witness::Ping);
    Answer("Say", &Witness::Say);
  }

  Ref<Object> partner;
  Action onCreate, onFrame, onDestroy;

  void Ping() { Say("ping"); }
  void Say(const std::string& what) { journal.push_back(Owner().name + " " + what); }

 protected:
  // Fails the running test if validation is called while the application plays.
  void OnValidate() override { EXPECT_FALSE(Application::IsPlaying()); }
  void OnCreate() override {
    if (onCreate) onCreate();
    Say("create");
  }
  void OnEnable() override { Say("enable"); }
  void OnStart() override { Say("start"); }
  void OnFrame() override {
    if (onFrame) onFrame();
  }
  void OnDisable() override { Say("disable"); }
  void OnDestroy() override {
    Say("destroy");
    if (onDestroy) onDestroy();
  }
};

Witness& NewWitness(const std::string& name) { return Object::Create(name).Add<Witness>(); }

class SceneModel : public SceneTest {
 protected:
  SceneModel() { journal.clear(); }
};

TEST_F(SceneModel, StepsRunInBuildingOrderOnceTheSceneIsWired) {
  Ref<Object> hidden;
  StartEngine({{"First", [&] {
                  NewWitness("a");
                  hidden = NewWitness("hidden").Owner();
                  hidden->SetActive(false);
                  NewWitness("b");
                  // Still inside the builder: creation waits until the whole scene stands, so a
                  // component can rely on objects built after it.
                  EXPECT_THAT(journal, IsEmpty());
                }}});
  Frames();
  EXPECT_THAT(TakeJournal(), ElementsAre("a create", "a enable", "b create", "b enable", "a start", "b start"));

  hidden->SetActive(true);
  // Activation creates and enables at once, but the start step waits for the next frame. Switching
  // off and on later repeats only disable and enable.
  EXPECT_THAT(TakeJournal(), ElementsAre("hidden create", "hidden enable"));
  Frames();
  hidden->SetActive(false);
  hidden->SetActive(true);
  Frames();
  EXPECT_THAT(TakeJournal(), ElementsAre("hidden start", "hidden disable", "hidden enable"));
}

TEST_F(SceneModel, AHeldSceneWaitsAndOnlyKeptObjectsSurviveIt) {
  StartEngine({{"First", [] {}}, {"Second", [] { NewWitness("new"); }}});
  const Ref<Witness> kept = NewWitness("kept"), dropped = NewWitness("dropped");
  kept->Owner().KeepAcrossScenes();

  const auto load = Scenes::Load("Second");
  // Holds the load at ReadyProgress with the old scene active, however many frames pass, until the
  // flag is set again.
  load->allowActivation = false;
  Frames(3);
  EXPECT_EQ(load->progress, SceneLoad::ReadyProgress);
  EXPECT_EQ(Scenes::ActiveName(), "First");

  journal.clear();
  load->allowActivation = true;
  Frames();
  // The old scene is torn down before the new one is created. The kept witness writes nothing, as
  // it is neither disabled nor enabled again.
  EXPECT_THAT(journal, ElementsAre("dropped disable", "dropped destroy", "new create", "new enable"));
  EXPECT_EQ(Find<Witness>(), kept);
  EXPECT_FALSE(dropped);
  EXPECT_THROW(dropped->Ping(), std::logic_error);
  EXPECT_THROW(Scenes::Load("Third"), std::invalid_argument);
}

TEST_F(SceneModel, ANewSceneStartsBeforeAnythingReachesItAndInheritsNoLeftovers) {
  // The object is created while its scene is being unloaded, and must not slip into the next one.
  StartEngine({{"First", [] { NewWitness("old").onDestroy = [] { Object::Create("leftover"); }; }},
               {"Second", [] { NewWitness("new"); }}});
  Scenes::Load("Second");
  Frames();
  EXPECT_FALSE(FindObject("leftover"));

  journal.clear();
  // Posted before the new scene has had its start step; the journal must still show start ahead of
  // the ping.
  Post([] { SendMessage("new", "Ping", ""); });
  Frames();
  EXPECT_THAT(journal, ElementsAre("new start", "new ping"));
}

TEST_F(SceneModel, NoStepRunsInsideItsOwnCreationOrDestruction) {
  Object& object = Object::Create("parent").AddChild("a");
  Witness& witness = object.Add<Witness>();
  witness.onCreate = [&] { object.KeepAcrossScenes(); };
  // Each call here could bring on another step for a component already being destroyed. The
  // journal must hold one disable and one destroy all the same.
  witness.onDestroy = [&] {
    witness.SetEnabled(true);
    object.DestroyNow();
    object.SetParent(nullptr);
  };
  WakeNewcomers();
  witness.Destroy();
  Frames();
  EXPECT_THAT(journal, ElementsAre("a create", "a enable", "a start", "a disable", "a destroy"));
}

TEST_F(SceneModel, DestructionWaitsForTheEndOfItsFrame) {
  const Ref<Witness> soon = NewWitness("soon"), late = NewWitness("late"), self = NewWitness("self");
  self->onFrame = [&object = self->Owner()] {
    // Despite its name, it leaves the object usable until the frame ends, so the step can still
    // read the name.
    object.DestroyNow();
    EXPECT_EQ(object.name, "self");
  };
  soon->Destroy();
  late->Owner().Destroy(1);
  EXPECT_TRUE(soon);

  Frames();
  EXPECT_FALSE(soon || self);
  EXPECT_TRUE(FindObject("soon")) << "only the component was to go";
  Wait(0.9);
  EXPECT_TRUE(late);
  // One frame and 0.9 s make about 0.92 s, short of the one-second delay; another 0.15 s passes
  // it.
  Wait(0.15);
  EXPECT_FALSE(late);
}

TEST_F(SceneModel, ACopyIsWiredToItselfAndToTheSameOutside) {
  Object& outside = Object::Create("outside");
  Witness& original = NewWitness("original");
  Object& child = original.Owner().AddChild("child");
  original.partner = child;
  child.Add<Witness>().partner = outside;
  child.Add<Button>().onClick.Add(Bind(original, &Witness::Say, "clicked"));

  // References into the copied tree are redirected to the copy, including the target bound to the
  // button's click, while a reference to outside stays as it is.
  Object& copy = Instantiate(original.Owner());
  copy.name = "copy";
  EXPECT_EQ(copy.Get<Witness>()->partner, copy.Child("child"));
  EXPECT_EQ(copy.Child("child")->Get<Witness>()->partner, &outside);
  EXPECT_EQ(original.partner, &child);

  journal.clear();
  copy.GetInChildren<Button>()->onClick();
  EXPECT_THAT(journal, ElementsAre("copy clicked"));
}

TEST_F(SceneModel, ACopyCanGoDeepInsideItsOriginal) {
  Object& original = Object::Create("original");
  Object& child = original.AddChild("child");
  // The new parent is part of what is copied. The copy must hold the tree as it was before, or it
  // would contain itself without end.
  const Object& copy = Instantiate(original, &child);
  EXPECT_EQ(copy.Parent(), &child);
  EXPECT_THAT(copy.Child("child")->Children(), IsEmpty());
}

TEST_F(SceneModel, MessagesReachActiveObjectsByName) {
  Witness& witness = NewWitness("post");
  Frames();
  journal.clear();
  SendMessage("post", "Ping", "ignored");
  SendMessage("post", "Say", "hello");
  SendMessage("post", "Unknown", "");
  witness.Owner().SetActive(false);
  EXPECT_FALSE(SendMessage("post", "Ping", ""));
  EXPECT_THAT(journal, ElementsAre("post ping", "post hello", "post disable"));
}

TEST_F(SceneModel, AnExceptionEndsOneStepAndIsReported) {
  int laterSteps = 0;
  NewWitness("broken").onFrame = [] { throw std::runtime_error("boom"); };
  NewWitness("sound").onFrame = [&] { ++laterSteps; };
  EXPECT_THAT(FaultsOf([&] { Frames(); }), ElementsAre(HasSubstr("Witness: boom")));
  EXPECT_EQ(laterSteps, 1);
}

TEST_F(SceneModel, AnExceptionWhilePlacingDoesNotEndTheFrame) {
  struct Misplaced : Component {
    void OnPlace(Placement&) const override { throw std::runtime_error("boom"); }
  };
  Spawn<Misplaced>();
  EXPECT_THAT(FaultsOf([&] { Frames(); }), ElementsAre(HasSubstr("Misplaced: boom")));
}

TEST_F(SceneModel, AnObjectCanChangeParentsWithoutMoving) {
  Object& parent = Object::Create("parent");
  parent.localPosition = {10, 0, 0};
  parent.localScale = Vec3(2);
  parent.localEulerAngles.z = 90;
  Object& object = Object::Create("object");
  object.localPosition = {10, 8, 0};

  object.SetParent(&parent, true);
  // The offset from the parent is (0, 8). Turned back by 90 degrees it is (8, 0), and halved for
  // the parent's scale of 2 it is (4, 0).
  EXPECT_NEAR(object.localPosition.x, 4, 1e-4);
  EXPECT_NEAR(object.localEulerAngles.z, -90, 1e-3);
  EXPECT_EQ(object.WorldScale(), Vec3(1));
  EXPECT_NEAR(object.ToWorld().origin.y, 8, 1e-4);
  EXPECT_THROW(parent.SetParent(&object), std::logic_error);

  Object& gone = Object::Create("gone");
  gone.DestroyNow();
  EXPECT_THROW(object.SetParent(&gone), std::logic_error);
  // The refused move left the object under its former parent.
  EXPECT_EQ(parent.Children().size(), 1u);
}

}  // namespace
