/*
 * Checks which builds log, and how a log call joins its arguments.
 */
#include "framework/base/debug.h"

#include "engine/runtime/application.h"
#include "support/captured_log.h"
#include "support/scene_test.h"

namespace {

using DebugTest = SceneTest;

TEST_F(DebugTest, OnlyADevelopmentBuildLogs) {
  const CapturedLog log;
  // Both rounds share one captured log, so finding exactly three lines proves that the second
  // round added none.
  for (const bool development : {true, false}) {
    engine::Application::SetDevelopmentBuild(development);
    // A lone text is not read as a format, so its braces survive.
    Debug::Log(std::string("{braces} stay"));
    Debug::LogWarning(engine::Object::Create("Board"), "is empty");
    Debug::LogError("{} of {}", 3, "five");
  }
  EXPECT_THAT(log.lines, testing::ElementsAre("{braces} stay", "Board: is empty", "3 of five"));
}

}  // namespace
