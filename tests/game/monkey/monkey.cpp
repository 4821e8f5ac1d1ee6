/*
 * Drives the game through errands amid random disturbance, and demands that each can still be
 * completed. Run() picks an errand, lets Romp() mix random deeds with steps of the guide, then has
 * the guide finish it undisturbed. The monkey, its hands and the guide throw the same Dice, so one
 * throw more or less changes all that follow. The monkey keeps hold of the device and ads that
 * SpoilServices() hands out, so that UpsetAds() can change them in the middle of a run.
 */
#include "game/monkey/monkey.h"

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/runtime/random.h"
#include "game/monkey/flaky_http.h"
#include "platform/services.h"

using engine::KeyCode;
using engine::Vec2;
using EventType = engine::WindowEvent::Type;

// hands_ and guide_ keep references to members, so dice_ must stay declared before hands_, and
// hands_ before guide_. The engine's own chance gets the same seed, as it would otherwise not
// follow from the monkey's.
Monkey::Monkey(Player& player, std::uint32_t seed, std::ostream& diary)
    : player_(player), seed_(seed), dice_(seed), hands_(player, dice_, diary), guide_(player, hands_, dice_) {
  engine::Random::Seed(seed);
}

void Monkey::SpoilServices(const std::string& dataFolder) {
  platform::Services& services = platform::GetServices();
  // The service in place is wrapped and still answers. The wrapper has Dice of its own, so the
  // number of requests does not shift the monkey's throws.
  services.http = std::make_shared<FlakyHttp>(services.http, seed_);
  device_->persistentDataFolder = dataFolder;
  services.device = device_;
  services.configuration.remoteConfiguration["tessik_show_app_open_ad"] = 50;
  // The scripted ads can fail in every way, and the desktop's own can be tapped.
  if (seed_ % 2 == 0) services.ads = ads_;
}

// The first rounds take the errands in order, so each comes up even when `frames` is 0; later ones
// are drawn by lot. Frames are counted only between errands, so a run goes past the limit until
// its last errand is complete.
void Monkey::Run(std::uint64_t frames) {
  for (std::size_t round = 0; round < Errands.size() || engine::Time::FrameCount() < frames; ++round) {
    const Errand& errand = Errands[round < Errands.size() ? round : dice_.Below(Errands.size())];
    hands_.Note(fmt::format("sets out to {}", errand.name));
    Romp(errand);
    hands_.Note("calms down");
    guide_.Complete(errand);
    hands_.Note(fmt::format("has managed to {}", errand.name));
    hands_.Paint();
  }
}

void Monkey::Romp(const Errand& errand) {
  constexpr int MostSteps = 50;
  hands_.waitsForSearches = !racesSearches;
  // A calmness of 1 strays at every step, and one of 4 at about every fourth once the opening
  // quarter is over.
  const int calmness = dice_.Pick({1, 2, 4});
  // Gives 0 to 49 steps, or up to 147 for finishing a game. Of 40 steps the first 10 are all
  // mischief.
  const int steps = dice_.Below(MostSteps) * (errand.deed == Errand::Deed::FinishGame ? 3 : 1);
  for (int step = 0; step < steps; ++step) {
    // The first few are spent where the last errand ended.
    const bool strays = step < steps / 4 || dice_.OneIn(calmness) || guide_.IsDone(errand);
    // An errand already done gets mischief too, because the guide would walk on from its goal: in
    // Title, with Title as the goal, it taps RecordButton.
    strays ? DoMischief() : guide_.Advance(errand);
    if (dice_.OneIn(40)) hands_.Paint();
  }
  hands_.waitsForSearches = true;
}

void Monkey::DoMischief() {
  struct Mischief {
    int share;  // Of a hundred.
    void (Monkey::*deed)();
  };
  static constexpr Mischief All[] = {
      {24, &Monkey::TapControl}, {10, &Monkey::TapInOrder}, {8, &Monkey::TapTwice}, {12, &Monkey::TapAnywhere},
      {10, &Monkey::Drag},       {4, &Monkey::Wheel},       {6, &Monkey::Type},     {5, &Monkey::Escape},
      {3, &Monkey::Pause},       {3, &Monkey::Resize},      {2, &Monkey::SetDate},  {9, &Monkey::Idle},
      {4, &Monkey::UpsetAds},
  };
  const Mischief* mischief = All;
  // The shares must add up to 100, or a high lot would run past the table. A lot of 30 takes off
  // the first share of 24, and the 6 left over fall within the 10 of TapInOrder.
  for (int lot = dice_.Below(100); lot >= mischief->share; ++mischief) lot -= mischief->share;
  (this->*mischief->deed)();
}

// Now and then a little outside the window.
Vec2 Monkey::AnyPixel() {
  // In a window 450 wide, x runs from -11.25 to 461.25.
  const Vec2 middle = Vec2(player_.window->size.width, player_.window->size.height) / 2.f;
  return middle + 1.05f * Vec2{dice_.Within(middle.x), dice_.Within(middle.y)};
}

void Monkey::TapControl() {
  hands_.TapAnyControl();
  hands_.Wait(dice_.Pick({0.0, 0.1, 0.25}));
}

// The second tap comes before anything has had time to close or move.
void Monkey::TapTwice() {
  if (!hands_.TapAnyControl()) return;
  hands_.Note("taps there again");
  // Goes to the bare pixel without asking what can be tapped there, since the first tap may
  // already have changed it.
  hands_.TapAt(player_.ToPixel(engine::Input::PointerPosition()));
}

// What lies several taps deep, and chance would seldom find.
void Monkey::TapInOrder() {
  using Taps = std::vector<const char*>;
  static const Taps Ways[] = {{"HintButton", "VideoButton"},
                              {"UndoButton", "MattaDialog/ConfirmButton", "UndoButton"},
                              {"SaveButton", "SaveDialog/ConfirmButton"},
                              {"LastButton", "PreviousButton", "PreviousButton", "PlayOnButton"},
                              {"NextButton", "NextButton", "NextButton", "PlayOnButton"},
                              {"PlayMoreButton"}};
  // Starts at a random way and goes round to the first whose opening button can be tapped. Later
  // buttons that are out of reach are passed over, and the rest are still tried.
  const std::size_t first = dice_.Below(std::size(Ways));
  for (std::size_t i = 0; i < std::size(Ways); ++i) {
    const Taps& taps = Ways[(first + i) % std::size(Ways)];
    if (!player_.CanTap(taps.front())) continue;
    for (const char* path : taps) {
      if (hands_.Tap(path)) hands_.Wait(0.25);
    }
    return;
  }
}

void Monkey::TapAnywhere() {
  const Vec2 pixel = AnyPixel();
  hands_.Note(fmt::format("taps pixel {:.0f},{:.0f}", pixel.x, pixel.y));
  hands_.TapAt(pixel);
}

void Monkey::Drag() {
  constexpr int Moves = 3;
  const Vec2 from = AnyPixel();
  const Vec2 to = AnyPixel();
  // One that ends in a move leaves the finger down.
  const EventType end =
      dice_.Pick({EventType::PointerUp, EventType::PointerUp, EventType::PointerCancel, EventType::PointerMove});
  hands_.Note(fmt::format("drags from pixel {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
  hands_.Send({EventType::PointerDown, from});
  // The third move already reaches `to`: from x 0 to 300 it goes 100, 200, 300. If the finger then
  // stays down, the guide's next Advance() sends a PointerCancel.
  for (float move = 1; move <= Moves; ++move)
    hands_.Send({EventType::PointerMove, from + (to - from) * (move / Moves)});
  hands_.Send({end, to});
}

void Monkey::Wheel() {
  hands_.Note("turns the wheel");
  // The vertical turn has a reach of 3 or of 300, with even chances, so both slight and violent
  // turns occur.
  hands_.Send({EventType::Wheel, AnyPixel(), {dice_.Within(2), dice_.Within(dice_.Pick({3.f, 300.f}))}});
}

void Monkey::Type() {
  hands_.Note("types");
  for (int strokes = 1 + dice_.Below(4); strokes > 0; --strokes) {
    const auto type = dice_.Pick({EventType::Text, EventType::Composition, EventType::Key});
    // Drawn for every stroke but sent only with a Key event, whereas the text goes along with all
    // three types.
    const auto key = dice_.Pick({KeyCode::Enter, KeyCode::Backspace, KeyCode::Delete, KeyCode::Left, KeyCode::Right,
                                 KeyCode::Home, KeyCode::End, KeyCode::Paste});
    const char* text = dice_.Pick({"", "a", "_#,@", "{} %s", "五目並べ", "오목", "😀\u0301", "\xFF\xE3\x81",
                                   "one\ntwo\t", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"});
    hands_.Send({.type = type, .key = type == EventType::Key ? key : KeyCode::None, .text = text});
  }
}

void Monkey::Escape() {
  hands_.Note("presses Escape");
  hands_.Send({.type = EventType::Key, .key = KeyCode::Escape});
}

void Monkey::Pause() {
  const double seconds = dice_.Pick({0.0, 5.0, 3600.0, 100'000.0});
  hands_.Note(fmt::format("goes away for {} seconds", seconds));
  hands_.Send({EventType::Pause});
  // No frame runs during the absence, so the game meets it as one leap of the clock. The longest
  // is more than a day.
  player_.clock.Advance(seconds);
  hands_.Send({EventType::Resume});
}

void Monkey::Resize() {
  // The type is spelled out because it cannot be deduced from nested braces.
  const engine::PixelSize size =
      dice_.Pick<engine::PixelSize>({{450, 800}, {225, 400}, {451, 333}, {1000, 300}, {97, 900}, {675, 1200}, {1, 1}});
  hands_.Note(fmt::format("resizes the window to {} by {}", size.width, size.height));
  player_.window->size = size;
  hands_.Wait(engine::FrameSeconds);
}

void Monkey::SetDate() {
  // 64 bits keep the product below from overflowing, as 30,000 days are 2,592,000,000,000
  // milliseconds. Days count from StartOfTime and not from the present date, so repeated calls do
  // not add up.
  constexpr std::int64_t Day = 86'400'000;
  const int days = dice_.Pick({-20'000, -400, -1, 0, 1, 2, 9, 292, 30'000});
  hands_.Note(fmt::format("sets the date to day {}", days));
  player_.clock.SetUnixMilliseconds(Player::StartOfTime + days * Day + dice_.Below(Day));
}

void Monkey::Idle() {
  const double seconds = dice_.Pick({0.05, 0.25, 0.5, 1.0, 1.0, 6.0});
  hands_.Note(fmt::format("waits {} seconds", seconds));
  hands_.Wait(seconds);
}

// The settings last until the next call, so the guide has to complete the errand under whatever
// was set last. A choice listed twice weighs double: Fills has two chances in four, IsWatched two
// in five.
void Monkey::UpsetAds() {
  using enum ScriptedAds::Loading;
  using enum ScriptedAds::Showing;
  hands_.Note("changes how the ads and the network behave");
  device_->networkReachable = !dice_.OneIn(5);
  ads_->bannerLoading = dice_.Pick({Fills, Fails, Stalls});
  for (ScriptedAds::Format* format : {&ads_->interstitial, &ads_->rewarded, &ads_->appOpen}) {
    format->loading = dice_.Pick({Fills, Fills, Fails, Stalls});
    format->showing = dice_.Pick({IsWatched, IsWatched, FailsToOpen, HasExpired, Throws});
    if (dice_.OneIn(2)) format->FillLate();
  }
}
