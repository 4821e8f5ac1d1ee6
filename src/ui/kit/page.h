#pragma once

#include "ui/kit/buttons.h"

namespace ui {

// An object at the top of the scene that fills the screen and draws nothing.
engine::Object& Screen(std::string name);

// A screen with the strip at its foot that is kept for the banner.
engine::Object& Page(std::string name);

// All of a page above the strip.
Area Body(engine::Object& page);

struct HeaderView {
  ButtonView back;  // "BackButton"
  engine::Text& title;
  Area corner;  // Free, at the right end.
};

// Cuts a header off the top of `body`.
HeaderView Header(Area& body, const Words& title);

}  // namespace ui
