#pragma once

#include "engine/draw/texture.h"
#include "engine/scene/component.h"
#include "framework/base/stored.h"

// The older switch between Japanese and one other language. It has a stored choice of its own, and no bearing on
// LocalizeManager.
class LocalizeData : public engine::Component {
 public:
  static constexpr int NoChoice = 0;
  static constexpr int JapaneseType = 1;
  static constexpr int OtherType = 2;

  static inline const StoredInt LanguageSave{"LanguageSave", NoChoice};
  static inline int LanguageType = JapaneseType;

  engine::Sprite spriteJp;
  engine::Sprite spriteUs;

  static void SetLanguage();
  void ChangeLanguageButton();
};
