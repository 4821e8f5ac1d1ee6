#pragma once

#include "framework/base/singleton.h"

// The scene's full-screen cover. In a scene without one, On and Off do nothing.
class Filter : public Zolv::Singleton<Filter> {
 public:
  engine::Ref<engine::Object> root;

  static void On() { Show(true); }
  static void Off() { Show(false); }

 private:
  static void Show(bool shown) {
    if (const auto filter = Instance(); filter && filter->root) filter->root->SetActive(shown);
  }
};
