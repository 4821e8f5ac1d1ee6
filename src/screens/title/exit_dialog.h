#pragma once

#include <string>

#include "engine/widgets/text.h"
#include "state/server/prompt_settings.h"

// The quit dialog. Between its two standing buttons it may show a link, drawn anew from the server's offers each
// time it opens.
class ExitDialog : public engine::Component, public ExitDialogSettings {
 public:
  // The standing buttons' distance from the middle and their width, without and with the link.
  static constexpr float SideNormalPosition = 100;
  static constexpr float SideNormalSize = 160;
  static constexpr float SideUsePosition = 148;
  static constexpr float SideUseSize = 130;

  // The offer last drawn.
  static inline int ServerUrlButtonUse = 0;
  static inline std::string ServerButtonTitleString = "\u3000";
  static inline std::string ServerButtonTitleStringEN = "\u3000";
  static inline std::string ServerButtonUrlString;

  engine::Ref<engine::Text> buttonText;
  engine::Ref<engine::Object> urlButton;
  engine::Ref<engine::Object> leftButton;
  engine::Ref<engine::Object> rightButton;

  void UrlButtonOpen();
  void GameEndButton();

 protected:
  void OnEnable() override;

 private:
  // False when the three lists are not of one length.
  static bool DrawOffer();
  void LayOut(bool withLink);
};
