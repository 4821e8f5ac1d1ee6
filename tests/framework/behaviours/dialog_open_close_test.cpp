/*
 * Opens and closes a dialog and checks its fade, its scale and whether its frame takes taps. The
 * fixture starts with the dialog inactive, so every test begins from a closed one.
 */
#include "framework/behaviours/dialog_open_close.h"

#include "engine/widgets/control.h"
#include "support/scene_test.h"

namespace {

using namespace engine;

class Dialog : public SceneTest {
 protected:
  Dialog() {
    frame.size = {200, 100};
    frame.Add<Button>();
    dialog.Owner().SetActive(false);
    Frames();
  }

  // These initialisers run in this order and before the constructor's body, so the dialog must
  // stay first: the other two are its children.
  DialogOpenClose& dialog = Spawn<DialogOpenClose>();
  Object& filter = dialog.Owner().AddChild("Back Filter");
  Object& frame = dialog.Owner().AddChild("Frame");
};

TEST_F(Dialog, FadesInFromNothingAndClosesOnceAnOpening) {
  for (const auto& [fast, seconds] : {std::pair{false, 0.5}, {true, 1.0 / 3}}) {
    dialog.fast = fast;
    dialog.Open();
    Frames();
    EXPECT_LT(frame.pose.alpha, 0.5f);
    Wait(0.3);
    // Three values in one check: the product is 1 once both fades and the scale have arrived.
    EXPECT_EQ(frame.pose.alpha * frame.pose.scale * filter.pose.alpha, 1);
    EXPECT_TRUE(CanTap(frame));

    dialog.Close();
    Wait(seconds - 0.05);
    // A tap during the closing must not start it over, since the dialog still has to be gone 0.1
    // seconds later.
    dialog.Tap();
    EXPECT_TRUE(dialog.Owner().IsActive());
    EXPECT_FALSE(CanTap(frame)) << "it has faded";
    Wait(0.1);
    EXPECT_FALSE(dialog.Owner().IsActive());
  }
}

TEST_F(Dialog, ClosesWhileTimeStandsStill) {
  dialog.Open();
  Time::SetScale(0);
  dialog.End();
  // 35 frames are about 0.58 seconds, longer than the closing's 0.5, which must run on unscaled
  // time.
  Frames(35);
  EXPECT_FALSE(dialog.Owner().IsActive());
}

TEST_F(Dialog, OpenedWhileClosingItStays) {
  dialog.Open();
  dialog.Close();
  Wait(0.3);
  dialog.Open();
  // Long enough for the interrupted closing to have ended, had it gone on.
  Wait(1);
  EXPECT_TRUE(CanTap(frame));
}

}  // namespace
