#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/services.h"

// Things for a button to do.

// Shows or hides its own object.
class ObjectSetActive : public engine::Component {
 public:
  bool active = false;

  void OnClick() { Owner().SetActive(active); }
};

class OpenUrl : public engine::Component {
 public:
  std::string url;

  void Open() { platform::GetLinkOpener().Open(url); }
};
