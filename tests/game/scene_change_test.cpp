/*
 * Checks what surrounds a change of scene: the fade through black, the input that is blocked
 * meanwhile, the sound switches, and the saving of the store. The first test follows a single
 * change frame by frame, while the others compare runs that share one store.
 */
#include "engine/input/input.h"
#include "game/game_test.h"
#include "state/save_data.h"
#include "ui/kit.h"
#include "ui/transition/scene_changer_t.h"
#include "ui/transition/screen_fade_manager.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

float Darkness() { return ScreenFadeManager::Instance()->Now().a; }

TEST_F(Game, ASceneChangeFadesThroughBlackAndIgnoresTapsMeanwhile) {
  Launch();
  EXPECT_EQ(Darkness(), 0) << "the first scene does not fade in";
  int taps = 0;
  // The reference turns null when the object is destroyed with its scene, which tells the test
  // below the moment the scenes are swapped.
  const engine::Ref<engine::Object> button = ui::Button(ui::Screen("Over"), "Again", "Again")
                                                 .OnClick([&] {
                                                   ++taps;
                                                   SceneChangerT::SceneChangeStart("Title");
                                                 })
                                                 .object;
  Tap(*button);
  TapAt({0, 0});
  // A change is already under way, so this request is dropped and Title, not Boot, becomes active.
  SceneChangerT::SceneChangeStart("Boot");
  Frames(8);
  EXPECT_EQ(taps, 1);
  EXPECT_GT(Darkness(), 0.8f);

  WaitUntil([&] { return !button; }, 0.1);
  EXPECT_EQ(engine::Scenes::ActiveName(), "Title");
  // Input is free again as soon as the new scene is there, while the screen is still dark.
  EXPECT_FALSE(engine::Input::IsBlocked());
  EXPECT_GT(Darkness(), 0.8f);
  Wait(0.25);
  EXPECT_EQ(Darkness(), 0);
}

TEST_F(Game, SoundFollowsTheStoredSwitches) {
  EarlierRun([&] {
    Launch();
    EXPECT_THAT(speaker->heard, Contains("Sounds/Music"));
    SaveData::BGMSwitch.Set(0);
    SaveData::SESwitch.Set(0);
  });
  Launch();
  // The press would make a click and the launch would start the music, so the empty list covers
  // both switches.
  Tap(ui::Button(ui::Screen("Over"), "Press", "Press").object);
  EXPECT_THAT(speaker->heard, IsEmpty());
}

TEST_F(Game, APauseAndASceneChangeEachSaveTheStore) {
  EarlierRunKilledAfter([&] {
    Launch();
    SaveData::CPULevel.Set(3);
    Pause();
  });
  EarlierRunKilledAfter([&] {
    Launch();
    SaveData::WaitTime.Set(30);
    // There is no pause in this run. The change of scene alone has to write the waiting time
    // before the kill.
    Open("Title");
  });
  Launch();
  EXPECT_EQ(SaveData::CPULevel(), 3);
  EXPECT_EQ(SaveData::WaitTime(), 30);
}

}  // namespace
