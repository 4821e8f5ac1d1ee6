/*
 * Feeds handmade SDL events to the translator and checks which window events come out, then opens
 * real windows without a screen. The translator remembers fingers, buttons, compositions and the
 * minimised state, so what an event becomes depends on those before it; each list therefore gets a
 * fresh translator. The window tests change environment variables and signal handling for the
 * whole process.
 */
#include "engine/runtime/window.h"

#include <csignal>
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/sdl/event_translator.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Type = WindowEvent::Type;

// SDL gives finger positions as fractions of the window: 0.5 and 0.25 of 200 pixels are (100, 50).
// Mouse positions come in window units, where (50, 25) doubles to the same point.
SDL_Event Finger(Uint32 type, SDL_FingerID id) {
  return {.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = 0.25f}};
}
SDL_Event Mouse(Uint32 type, Uint32 device = 0, Uint8 button = SDL_BUTTON_LEFT) {
  return {.button = {.type = type, .which = device, .button = button, .x = 50, .y = 25}};
}
SDL_Event KeyDown(SDL_Keycode key, bool repeat = false) {
  return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}}};
}
SDL_Event OfWindow(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

// On a display with two pixels to the unit, where every pointer above is at the same place.
std::vector<Type> Translated(std::initializer_list<SDL_Event> events) {
  EventTranslator translator;
  translator.SetWindowSize({200, 200}, {100, 100});
  std::vector<Type> types;
  for (const SDL_Event& event : events) {
    const std::optional<WindowEvent> translated = translator.Translate(event);
    if (!translated) continue;
    types.push_back(translated->type);
    EXPECT_TRUE(translated->type != Type::PointerDown || translated->position == Vec2(100, 50));
  }
  return types;
}

TEST(EventTranslator, ThereIsOnePointer) {
  // SDL also reports a touch as a mouse event marked SDL_TOUCH_MOUSEID, which would press twice if
  // it were let through. The second finger is ignored while the first is down.
  EXPECT_THAT(
      Translated({Mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERDOWN, 1), Finger(SDL_FINGERDOWN, 2),
                  Finger(SDL_FINGERUP, 2), Finger(SDL_FINGERMOTION, 1), Finger(SDL_FINGERUP, 1)}),
      ElementsAre(Type::PointerDown, Type::PointerMove, Type::PointerUp));
  // The press is cancelled once, though two window events follow it, and the late button release
  // adds nothing.
  EXPECT_THAT(
      Translated({Mouse(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_RIGHT), Mouse(SDL_MOUSEBUTTONDOWN),
                  OfWindow(SDL_WINDOWEVENT_LEAVE), OfWindow(SDL_WINDOWEVENT_FOCUS_LOST), Mouse(SDL_MOUSEBUTTONUP)}),
      ElementsAre(Type::PointerDown, Type::PointerCancel));
}

TEST(EventTranslator, EscapeNeitherRepeatsNorLeavesAComposition) {
  // The two keys are the first Escape and the repeated Backspace. A plain V is text and no key
  // event.
  EXPECT_THAT(
      Translated({KeyDown(SDLK_ESCAPE), KeyDown(SDLK_ESCAPE, true), KeyDown(SDLK_v), KeyDown(SDLK_BACKSPACE, true)}),
      ElementsAre(Type::Key, Type::Key));
  // While text is being composed, Escape belongs to the input method. The committed text ends the
  // composition, so Return gets through.
  EXPECT_THAT(Translated({{.edit = {SDL_TEXTEDITING, 0, 0, "ご"}},
                          KeyDown(SDLK_ESCAPE),
                          {.text = {SDL_TEXTINPUT, 0, 0, "五"}},
                          KeyDown(SDLK_RETURN)}),
              ElementsAre(Type::Composition, Type::Text, Type::Key));
}

TEST(EventTranslator, OnlyAMinimisedWindowResumes) {
  // Restoring a window that was not minimised yields nothing, and minimising twice pauses once.
  // Maximising also brings a minimised window back.
  EXPECT_THAT(Translated({OfWindow(SDL_WINDOWEVENT_RESTORED), OfWindow(SDL_WINDOWEVENT_MINIMIZED),
                          OfWindow(SDL_WINDOWEVENT_MINIMIZED), OfWindow(SDL_WINDOWEVENT_MAXIMIZED)}),
              ElementsAre(Type::Pause, Type::Resume));
}

TEST(Window, RunsHeadlessOnRequestAndQuitsOnASignal) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  // Has to come before Window::Open(), which must take the signal over even when it was ignored.
  std::signal(SIGINT, SIG_IGN);  // As a shell leaves it for a job in the background.
  const auto window = Window::Open({"Test", {450, 800}});
  EXPECT_EQ(window->Size(), (PixelSize{450, 800}));
  window->Present({Color::White()});
  for (const int signal : {SIGINT, SIGTERM}) {
    std::raise(signal);
    window->WaitForEvent(600);
    int quits = 0;
    while (const std::optional<WindowEvent> event = window->PollEvent()) quits += event->type == Type::Quit;
    // Polling until the queue is empty also keeps one signal's events from being counted for the
    // next.
    EXPECT_EQ(quits, 1);
  }
}

TEST(Window, RefusesToOpenWithoutADisplay) {
  // The driver variable may still say dummy from the test above, which would open a window without
  // a display. The runtime directory goes too, because Wayland looks there for a default socket
  // when no display is named.
  for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) unsetenv(name);
  EXPECT_THAT(
      [] {
        Window::Open({"Test", {450, 800}});
      },
      testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

}  // namespace
}  // namespace engine
