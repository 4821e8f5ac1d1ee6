/*
 * Turns SDL events into the engine's window events, or into nothing where the engine has no use
 * for them. Translate picks a helper by event type, and the helpers share a little state: which
 * device holds the pointer, whether text is being composed and whether the game is paused. The
 * first of mouse and finger to press holds the pointer, and the other is ignored until it lets go.
 * SetWindowSize has to come before pointer events and after each change of size, since positions
 * are scaled by what it stored.
 */
#include "engine/sdl/event_translator.h"

#include "engine/sdl/handles.h"

namespace engine {
namespace {

using Type = WindowEvent::Type;

KeyCode KeyCodeOf(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Enter;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PASTE: return KeyCode::Paste;
    // Without Ctrl the key is not reported here; a typed letter comes as SDL_TEXTINPUT instead.
    case SDLK_v: return key.mod & KMOD_CTRL ? KeyCode::Paste : KeyCode::None;
    case SDLK_INSERT: return key.mod & KMOD_SHIFT ? KeyCode::Paste : KeyCode::None;
    default: return KeyCode::None;
  }
}

}  // namespace

void EventTranslator::SetWindowSize(Vec2 pixels, Vec2 units) {
  pixels_ = pixels;
  // A window of 2880 by 1800 pixels and 1440 by 900 units gives (2, 2), so a mouse at (100, 50) is
  // reported at (200, 100).
  pixelsPerUnit_ = pixels / units;
}

std::optional<WindowEvent> EventTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return FromMouse(event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp, event.button.which,
                       event.button.x, event.button.y);
    case SDL_MOUSEMOTION: return FromMouse(Type::PointerMove, event.motion.which, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: return FromWheel(event.wheel);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return FromFinger(event.tfinger);
    case SDL_KEYDOWN: return FromKey(event.key);
    case SDL_TEXTINPUT: composing_ = false; return WindowEvent{.type = Type::Text, .text = event.text.text};
    case SDL_TEXTEDITING:
    case SDL_TEXTEDITING_EXT: {
      // SDL allocates the text of the extended event and leaves it to the receiver to free, which
      // longText does at the end of this block.
      const SdlPtr<char> longText(event.type == SDL_TEXTEDITING_EXT ? event.editExt.text : nullptr);
      WindowEvent composition{.type = Type::Composition, .text = longText ? longText.get() : event.edit.text};
      // An empty composition means that the input method has finished or given up, so FromKey lets
      // keys through again.
      composing_ = !composition.text.empty();
      return composition;
    }
    case SDL_WINDOWEVENT: return FromWindow(event.window);
    case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false);
    case SDL_QUIT: return WindowEvent{Type::Quit};
    default: return std::nullopt;
  }
}

std::optional<WindowEvent> EventTranslator::FromMouse(Type type, Uint32 device, int x, int y) {
  // SDL also makes mouse events out of touches. They are dropped, as FromFinger already reports
  // the touch and a tap would count twice.
  if (device == SDL_TOUCH_MOUSEID || finger_) return std::nullopt;
  mouse_ = Vec2(x, y) * pixelsPerUnit_;
  // A release without a known press, such as one after the focus was lost, is dropped so that
  // every PointerUp follows a PointerDown.
  if (type == Type::PointerUp && !mouseDown_) return std::nullopt;
  if (type != Type::PointerMove) mouseDown_ = type == Type::PointerDown;
  return WindowEvent{type, mouse_};
}

std::optional<WindowEvent> EventTranslator::FromWheel(const SDL_MouseWheelEvent& wheel) const {
  // The wheel is reported at the last mouse position that FromMouse stored.
  return WindowEvent{Type::Wheel, mouse_, {wheel.preciseX, wheel.preciseY}};
}

std::optional<WindowEvent> EventTranslator::FromFinger(const SDL_TouchFingerEvent& finger) {
  // The reverse case: touches that SDL makes out of the mouse.
  if (finger.touchId == SDL_MOUSE_TOUCHID || mouseDown_) return std::nullopt;
  // SDL gives finger positions as fractions of the window, so (0.5, 0.25) in 1000 by 800 pixels is
  // (500, 200).
  const Vec2 position = Vec2{finger.x, finger.y} * pixels_;
  if (finger.type == SDL_FINGERDOWN) {
    if (finger_) return std::nullopt;
    finger_ = finger.fingerId;
    return WindowEvent{Type::PointerDown, position};
  }
  // Holds for a second finger and also when no finger is down, since an empty optional equals no
  // id.
  if (finger_ != finger.fingerId) return std::nullopt;
  if (finger.type == SDL_FINGERMOTION) return WindowEvent{Type::PointerMove, position};
  finger_.reset();
  return WindowEvent{Type::PointerUp, position};
}

std::optional<WindowEvent> EventTranslator::FromKey(const SDL_KeyboardEvent& key) const {
  const KeyCode code = KeyCodeOf(key.keysym);
  // While it composes, the keys are the input method's.
  if (code == KeyCode::None || composing_) return std::nullopt;
  // Holding Escape or Enter acts once, while keys such as Backspace and the arrows go on
  // repeating.
  if (key.repeat && (code == KeyCode::Escape || code == KeyCode::Enter)) return std::nullopt;
  WindowEvent event{.type = Type::Key, .key = code};
  if (code == KeyCode::Paste) {
    if (const SdlPtr<char> clipboard{SDL_GetClipboardText()}) event.text = clipboard.get();
  }
  return event;
}

std::optional<WindowEvent> EventTranslator::FromWindow(const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The release may never reach a window without focus, so the press is forgotten here and
      // PointerCancel tells the engine to drop it.
      composing_ = mouseDown_ = false;
      finger_.reset();
      return WindowEvent{Type::PointerCancel, mouse_};
    case SDL_WINDOWEVENT_LEAVE:
      // A drag goes on outside the window, and its release still arrives.
      if (mouseDown_ || finger_) return std::nullopt;
      return WindowEvent{Type::PointerCancel, mouse_};
    default: return std::nullopt;
  }
}

std::optional<WindowEvent> EventTranslator::SetPaused(bool paused) {
  // Minimizing can arrive both as a window event and as an app event; only the first changes the
  // state and is reported.
  if (paused == paused_) return std::nullopt;
  paused_ = paused;
  return WindowEvent{paused ? Type::Pause : Type::Resume};
}

}  // namespace engine
