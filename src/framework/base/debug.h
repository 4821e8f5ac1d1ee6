#pragma once

#include <optional>
#include <string_view>

#include <fmt/core.h>

#include "engine/draw/color.h"
#include "engine/geometry.h"
#include "engine/runtime/log.h"

namespace engine {
class Object;
}

// The switch that all diagnostics pass through. Outside a development build nothing gets by, errors included, and
// nothing is formatted.
//
//   Debug::Log(text);
//   Debug::LogError("no answer from {} after {} tries", host, tries);
class Debug {
  template <engine::LogLevel Level>
  struct Channel {
    void operator()(std::string_view message) const { Write(Level, message, nullptr); }
    // Names the object that the message is about.
    void operator()(const engine::Object& context, std::string_view message) const { Write(Level, message, &context); }

    template <class First, class... Rest>
    void operator()(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) const {
      if (IsDebugBuild()) Write(Level, fmt::vformat(format, fmt::make_format_args(first, rest...)), nullptr);
    }
  };

 public:
  // Follows the application's development flag unless it has been set.
  static bool IsDebugBuild();
  static void SetIsDebugBuild(std::optional<bool> on);

  static constexpr Channel<engine::LogLevel::Info> Log{};
  static constexpr Channel<engine::LogLevel::Warning> LogWarning{};
  static constexpr Channel<engine::LogLevel::Error> LogError{};

  // The world is flat, so there is no depth for `depthTest` to test.
  static void DrawLine(engine::Vec3 start, engine::Vec3 end, engine::Color color = engine::Color::White(),
                       float duration = 0, bool depthTest = true);
  static void DrawRay(engine::Vec3 start, engine::Vec3 direction, engine::Color color = engine::Color::White(),
                      float duration = 0, bool depthTest = true);

  static void Break();
  // States an expectation for the reader. It is never enforced.
  static void Assert(bool /*condition*/) {}

 private:
  static void Write(engine::LogLevel level, std::string_view message, const engine::Object* context);
};
