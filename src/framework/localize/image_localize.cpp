#include "framework/localize/image_localize.h"

#include "framework/localize/localize_manager.h"

void ImageLocalize::OnEnable() {
  if (!image) image = Owner().Get<engine::Image>();
  Show();
}

void ImageLocalize::Show() {
  const auto language = static_cast<size_t>(LocalizeManager::NowLanguage);
  if (image && language < spriteArray.size()) image->sprite = spriteArray[language];
}
