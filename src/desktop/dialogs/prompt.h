#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "platform/java/java_message.h"

namespace desktop {

// A button that closes its dialog and sends a message.
struct PromptButton {
  std::string label;
  platform::JavaMessage answer;
};

struct Alert {
  std::string title;
  std::string message;
  std::optional<PromptButton> positive;
  std::optional<PromptButton> neutral;
  std::optional<PromptButton> negative;
};

// Each builds a hidden dialog on `screen`. Its texts may come from a server, and be of any length.

// The back key picks the negative button; without one, it closes the dialog unanswered.
engine::Object& BuildAlert(engine::Object& screen, const Alert& alert);
// With a button that cancels it, as the back key does.
engine::Object& BuildMenu(engine::Object& screen, const std::vector<PromptButton>& items);
// Has no button and swallows the back key: only the program closes it.
engine::Object& BuildProgress(engine::Object& screen, const std::string& title, const std::string& message);

}  // namespace desktop
