#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/current.h"
#include "engine/runtime/signal.h"
#include "engine/runtime/speaker.h"
#include "engine/runtime/window.h"
#include "engine/scene/scenes.h"

namespace engine {

// The frame loop. One frame is: input; answers from the platform; OnStart of newcomers; OnFrame; timers, routines
// and animators; OnLateFrame; end-of-frame routines; drawing; destruction, and a change of scene.
// A new scene starts ahead of all that.
class Engine : public Current<Engine> {
 public:
  struct Setup {
    std::unique_ptr<Window> window;
    std::unique_ptr<Speaker> speaker;
    std::vector<Scene> scenes;
  };

  explicit Engine(Setup setup);
  ~Engine();

  Signal<> onBeforeFirstScene;
  // Where a platform that must be polled hands over its answers.
  Signal<> onPlatformAnswers;
  // After the components have heard of it.
  Signal<> onPaused;

  // Builds the first scene of the table.
  void Start();
  // Runs sixty frames a second until the game quits.
  void Run();
  // While paused, only looks for the event that resumes.
  void RunFrame();
  // Tells the components that the program is ending. Run does this itself.
  void Finish();

  bool IsQuitting() const;
  bool IsPaused() const;
  Speaker& GetSpeaker();

 private:
  friend class Application;
  friend void Post(Action callback);
  friend void DrawDebugLine(Vec3 from, Vec3 to, Color color, float seconds);

  struct Parts;

  void HandleEvents();
  void SetPaused(bool paused);
  void DeliverAnswers();
  void Draw();

  std::unique_ptr<Parts> parts_;
};

}  // namespace engine
