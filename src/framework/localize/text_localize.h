#pragma once

#include <string>

#include "engine/widgets/text.h"
#include "framework/localize/localize_manager.h"

// Keeps a label in the display language. The file is read when the component is enabled or its key has changed; a
// frame costs one comparison of texts.
class TextLocalize : public engine::Component {
 public:
  explicit TextLocalize(LocalizeManager::KEY key = LocalizeManager::KEY::None) : key(key) {}

  // The object's own, unless set.
  engine::Ref<engine::Text> text;
  LocalizeManager::KEY key;
  // A number from 1 to LastIntKey replaces the key.
  int intKey = -1;
  // Filled from the file. Without a key, or for a line with no Japanese text, they stay as they were set.
  std::string japanese, english, chinese, taiwan, korean, russian;
  // A help text may shrink further in the languages that need more room.
  bool help = false;

  static constexpr int LastIntKey = 166;

  // Changes the key, and the label at once.
  void SetKey(LocalizeManager::KEY newKey);

 protected:
  void OnValidate() override { FillTexts(); }
  void OnEnable() override;
  void OnFrame() override;

 private:
  std::string& TextIn(LocalizeManager::LANGUAGE language);
  void FillTexts();
  void Show();

  LocalizeManager::KEY filledKey_ = LocalizeManager::KEY::None;
};
