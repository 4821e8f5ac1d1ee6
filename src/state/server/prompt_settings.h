#pragma once

#include <string>

#include "framework/base/stored.h"

// What the game server's main table tells two dialogs. Each dialog derives from its settings, and so is known by them.

// The quit dialog's link button: 1 offers it. The three texts are lists, whose entries belong together by position.
struct ExitDialogSettings {
  static inline const StoredInt ServerUrlButtonUse2{"ServerUrlButtonUse2Save"};
  static inline const StoredString ServerButtonTitleString2{"ServerButtonTitleString2Save"};
  static inline const StoredString ServerButtonTitleStringEN2{"ServerButtonTitleStringEN2Save"};
  static inline const StoredString ServerButtonUrlString2{"ServerButtonUrlString2Save"};
};

// The rating question: 0 turns it off; the games to be played before it is asked; its wording.
struct SecondRateDialogSettings {
  static inline int ServerSecondRateUseFlg = 1;
  static inline int ServerSecondRateCountMax = 10;
  static inline std::string secondRateMeesageString = "Tessikを楽しんで頂けてますか？";
  static inline std::string secondRateButtonYString = "はい";
  static inline std::string secondRateButtonNoString = "あんまり";
};
