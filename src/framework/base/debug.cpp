/*
 * Decides whether diagnostics are on and hands those that pass to the engine. Drawing, breaking
 * and logging all ask IsDebugBuild at the moment of the call, so a change of the switch takes
 * effect at once.
 */
#include "framework/base/debug.h"

#include "engine/runtime/application.h"
#include "engine/scene/component.h"

namespace {

std::optional<bool> forced;

}  // namespace

bool Debug::IsDebugBuild() { return forced.value_or(engine::Application::IsDevelopmentBuild()); }

// An empty `on` lifts the override, and the application's flag counts again.
void Debug::SetIsDebugBuild(std::optional<bool> on) { forced = on; }

void Debug::DrawLine(engine::Vec3 start, engine::Vec3 end, engine::Color color, float duration, bool /*depthTest*/) {
  if (IsDebugBuild()) engine::DrawDebugLine(start, end, color, duration);
}

void Debug::DrawRay(engine::Vec3 start, engine::Vec3 direction, engine::Color color, float duration, bool depthTest) {
  DrawLine(start, start + direction, color, duration, depthTest);
}

void Debug::Break() {
  if (IsDebugBuild()) engine::Application::Break();
}

void Debug::Write(engine::LogLevel level, std::string_view message, const engine::Object* context) {
  // The plain-text channels come here unchecked; only the formatting one has asked already.
  if (!IsDebugBuild()) return;
  if (context) {
    engine::Log(level, fmt::format("{}: {}", context->name, message));
  } else {
    engine::Log(level, message);
  }
}
