#pragma once

#include <string>

#include "engine/widgets/text.h"

// Writes a text into its object's label with the line breaks spelt out, by the rules of Japanese typesetting: closing
// marks and small kana never begin a line, opening brackets never end one, and Latin words and numbers stay whole.
// Tags for colour, size, bold and italic take no room. It wraps again when the text, the font or the width changes.
class HyphenationJpn : public engine::Component {
 public:
  // Left empty, it is what the label holds when this is enabled.
  std::string text;

  static std::string Wrap(std::string_view text, const engine::Font& font, float width);

 protected:
  void OnEnable() override;
  void OnLateFrame() override { Refresh(); }

 private:
  void Refresh();

  engine::Ref<engine::Text> label_;
  std::string wrappedText_;
  engine::Font wrappedFont_;
  float wrappedWidth_ = -1;
};
