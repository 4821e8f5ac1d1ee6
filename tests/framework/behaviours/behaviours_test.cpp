/*
 * Drives the small behaviours of the game's objects through simulated frames of a sixtieth of a
 * second and checks the state they leave behind. Each test spawns what it needs, sets the public
 * fields, and then lets time pass before it looks. Many checks come in pairs just before and just
 * after the moment when something should happen, so a change of speed or delay breaks one of the
 * two.
 */
#include "framework/behaviours/animation_controls.h"
#include "framework/behaviours/click_actions.h"
#include "framework/behaviours/debug_two_distance.h"
#include "framework/behaviours/define.h"
#include "framework/behaviours/fill.h"
#include "framework/behaviours/filter.h"
#include "framework/behaviours/image_change.h"
#include "framework/behaviours/image_color_list_set.h"
#include "framework/behaviours/move_up.h"
#include "framework/behaviours/particle_sorting_layer.h"
#include "framework/behaviours/self_removal.h"
#include "framework/behaviours/slide_object.h"
#include "framework/behaviours/switch_button.h"
#include "framework/behaviours/video_ads_button.h"
#include "support/scene_test.h"

namespace {

using namespace engine;
using Behaviours = SceneTest;

// Makes a new controller on every call, so two results compare unequal and a test can tell which
// one an Animator holds. The keys at 0 and 1 give it a length of one second.
AnimatorControllerPtr OneSecond() {
  return std::make_shared<AnimatorController>(AnimatorController::Parse("x 0=0 1=100"));
}

TEST_F(Behaviours, AFillGlidesAndStopsAtItsTargetEvenOnLongFrames) {
  auto& bar = Spawn<Image>();
  bar.SetFillAmount(0.2f);
  bar.Owner().Add<Fill>();
  Frames();

  bar.SetFillAmount(0.7f);
  Frames();
  // The jump made from outside is taken back within the frame, and the glide starts from the value
  // shown before.
  EXPECT_EQ(bar.FillAmount(), 0.2f);
  // The bar moves 1/120 a frame, so 33 frames add 0.275 to 0.2.
  Frames(33);
  EXPECT_NEAR(bar.FillAmount(), 0.475f, 0.001f);
  Wait(5);  // In steps of 0.05, none of which ends within 0.01 of the target.
  EXPECT_EQ(bar.FillAmount(), 0.7f);

  // The step of 0.005 lies below the 0.01 that counts as having arrived, so no glide starts.
  bar.SetFillAmount(0.705f);
  Frames();
  EXPECT_EQ(bar.FillAmount(), 0.705f) << "a small change shows at once";

  bar.SetFillAmount(1);
  Frames(10);
  bar.SetFillAmount(0.1f);
  Wait(2);
  EXPECT_EQ(bar.FillAmount(), 0.1f) << "a change during a glide is followed";
}

TEST_F(Behaviours, ATapAnimationWaitsForTheTapAndStartsOver) {
  auto& button = Spawn<ButtonTapAnimation>();
  Frames(3);
  EXPECT_EQ(button.Owner().pose.scale, 1);
  button.Tap();
  Frames(3);
  EXPECT_LT(button.Owner().pose.scale, 1);
  button.Tap();
  // The animation was three frames in, so a time of 0 shows that the second tap rewound it.
  EXPECT_EQ(button.anim->NormalizedTime(), 0);
}

TEST_F(Behaviours, AMotionObjectAnswersTapsByItsType) {
  using enum AnimationMotionObject::ActionType;
  // Two taps are sent to each type. The plain types count the first alone, the Many types count
  // both, and None ignores them and keeps its first animation. After 1.5 seconds a one-second
  // animation still plays only if it loops, which for None comes from loopType.
  for (const auto& [type, taps, loops] : {std::tuple{None, 0, true},
                                          {TapSecond, 1, false},
                                          {TapSecondLoop, 1, true},
                                          {TapSecondMany, 2, false},
                                          {TapSecondManyLoop, 2, true}}) {
    auto& motion = Spawn<AnimationMotionObject>();
    motion.firstAnime = motion.Owner().Add<Animator>();
    motion.firstAnime->SetController(OneSecond());
    motion.secondAnime = OneSecond();
    motion.loopType = AnimationMotionObject::LoopType::Loop;
    motion.actionType = type;
    Frames();
    motion.Tap();
    motion.Tap();
    Wait(1.5);
    EXPECT_EQ(motion.tapCount, taps);
    EXPECT_EQ(motion.firstAnime->Controller() == motion.secondAnime, taps > 0);
    EXPECT_EQ(motion.firstAnime->IsPlaying(), loops);
  }
}

TEST_F(Behaviours, AChangeButtonAlternatesOnceItsAnimationHasEnded) {
  auto& button = Spawn<AnimationChangeButton>();
  button.animator = Spawn<Animator>();
  button.anim1 = OneSecond();
  button.anim2 = OneSecond();
  // In each round the second click comes at 0.5 seconds, in the middle of the animation, and must
  // change nothing. Another 0.6 seconds lead past the end, so the first click of the next round
  // switches.
  for (const auto& expected : {button.anim1, button.anim2, button.anim1}) {
    button.OnClick();
    Wait(0.5);
    button.OnClick();
    EXPECT_EQ(button.animator->Controller(), expected);
    Wait(0.6);
  }
}

TEST_F(Behaviours, AnObjectHidesWhenItsAnimationEnds) {
  auto& hider = Spawn<AnimationActiveFalseToObject>();
  hider.anim = hider.Owner().Add<Animator>();
  hider.anim->SetController(OneSecond());
  Wait(0.9);
  EXPECT_TRUE(hider.Owner().IsActive());
  Wait(0.3);
  EXPECT_FALSE(hider.Owner().IsActive());
}

TEST_F(Behaviours, AFlipBookGoesRound) {
  auto& image = Spawn<Image>();
  auto& book = image.Owner().Add<ImageChange>();
  book.coolTime = 0.04f;
  for (int i = 0; i < 3; ++i) book.motionList.push_back(std::make_shared<Texture>());
  // Three frames last 0.05 seconds, just over the cool time of 0.04, while two would fall short.
  // So each group of three turns one page, and after the last page comes the first.
  for (const int page : {0, 1, 2, 0}) {
    Frames(3);
    EXPECT_EQ(image.sprite, book.motionList[page]);
  }
}

TEST_F(Behaviours, APaletteCutsItsColoursToTwoDecimals) {
  auto& image = Spawn<Image>();
  image.color = {0.129f, 0.29f, 1, 0.5f};
  auto& palette = image.Owner().Add<ImageColorListSet>();
  palette.set = true;
  Frames();
  // 0.129 becomes 0.12, where rounding would give 0.13. The alpha of 0.5 is not carried over: the
  // list holds 1.
  EXPECT_THAT(palette.ColorList(), testing::ElementsAre(Color{0.12f, 0.29f, 1, 1}));
}

TEST_F(Behaviours, ASlideWaitsAndThenEndsOnItsTarget) {
  auto& slide = Spawn<SlideObject>();
  slide.target = {100, 0, 0};
  slide.startTime = 1;
  // 75 frames are 1.25 seconds, of which the first is spent waiting. The quarter of a second left
  // brings the slide about halfway.
  Frames(75);
  EXPECT_NEAR(slide.Owner().localPosition.x, 50, 4);
  Wait(1);
  EXPECT_EQ(slide.Owner().localPosition, slide.target);
}

TEST_F(Behaviours, APopUpSettlesRisesFadesAndGoes) {
  const Ref<MoveUp> popUp = Spawn<MoveUp>();
  popUp->img = popUp->Owner().Add<Image>();
  popUp->strongSize = 2;
  popUp->strongTime = 0.11f;
  popUp->distance = 80;
  popUp->speed = 60;
  popUp->alphaSpeed = 0.5f;

  WaitUntil([&] { return popUp->img->color.a < 1; });
  EXPECT_EQ(popUp->Owner().localScale.x, 1);
  EXPECT_NEAR(popUp->Owner().localPosition.y, 10, 1.1);
  // At speed 60 the pop-up rises 1 a frame. From about 10 it reaches 78 after 68 frames, still
  // short of its distance of 80, and four more frames take it past.
  Frames(68);
  EXPECT_TRUE(popUp);
  Frames(4);
  EXPECT_FALSE(popUp);
}

TEST_F(Behaviours, ASwitchTellsItsListenersAndALateAnswerIsHarmless) {
  // Writes each callback into a story owned by the test, which therefore outlives the lamp and can
  // still be read after the scene is gone.
  struct Lamp : SwitchButton {
    void On() override { *story += "on "; }
    void Off() override { *story += "off "; }
    void OnAsync() override { *story += "confirmed "; }
    std::string* story = nullptr;
  };
  std::string story;
  Action confirm;
  auto& lamp = Spawn<Lamp>();
  lamp.story = &story;
  lamp.SetOnClickEvent([&](bool status) { story += status ? "true " : "false "; });
  // Keeps the action instead of calling it, so the test decides when the answer arrives.
  lamp.SetOnClickEventAsync([&](bool, Action on, const Action&) { confirm = std::move(on); });

  lamp.OnClick();
  confirm();
  lamp.OnClick();
  ReloadScene();
  // The lamp went with its scene, and the kept action has to notice: nothing may follow "off ".
  confirm();
  EXPECT_EQ(story, "true on confirmed false off ");
}

TEST_F(Behaviours, AStrayObjectGoesAtItsLimit) {
  // Without setFlg the built-in limits of 250 across and 450 up or down hold, and limitX is
  // ignored. With it, limitX = 10 counts. Reaching a limit is enough: 249 stays, -250 goes.
  for (const auto& [ownLimits, x, y, stays] :
       {std::tuple{false, 249, -449, true}, {false, -250, 0, false}, {false, 0, 450, false}, {true, 10, 0, false}}) {
    const Ref<DestroyObjectDistance> stray = Spawn<DestroyObjectDistance>();
    stray->limitX = 10;
    stray->setFlg = ownLimits;
    stray->Owner().localPosition = Vec3(x, y, 0);
    Frames();
    EXPECT_EQ(stray != nullptr, stays) << x << ' ' << y;
  }
}

TEST_F(Behaviours, TheFilterIsOptional) {
  // No Filter exists yet, and the call must simply pass.
  Filter::On();
  auto& filter = Spawn<Filter>();
  filter.root = filter.Owner().AddChild("Cover");
  Frames();
  Filter::Off();
  EXPECT_FALSE(IsShown("Cover"));
  Filter::On();
  EXPECT_TRUE(IsShown("Cover"));
}

TEST_F(Behaviours, ARewardCountsOnlyDuringAVideo) {
  auto& button = Spawn<Zolv::VideoAdsButton>();
  button.VideoPlay(true);
  button.ChartboostReward();
  EXPECT_TRUE(button.chartReward);
  // Closing ends the video and clears the reward, so the one reported afterwards does not count.
  button.ChartboostClose();
  button.ChartboostReward();
  EXPECT_FALSE(button.chartReward);
}

}  // namespace
