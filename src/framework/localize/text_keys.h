#pragma once

#include "framework/localize/localize_manager.h"

// The lines of assets/Text/LanguageFile.txt by their meaning.
namespace Key {

// Common words
inline constexpr LocalizeManager::KEY Ok{200};
inline constexpr LocalizeManager::KEY Cancel{201};
inline constexpr LocalizeManager::KEY Yes{202};
inline constexpr LocalizeManager::KEY No{203};
inline constexpr LocalizeManager::KEY Close{204};
inline constexpr LocalizeManager::KEY Back{205};

// Rules, colours and results
inline constexpr LocalizeManager::KEY FreeStyle{1};
inline constexpr LocalizeManager::KEY Renju{2};
inline constexpr LocalizeManager::KEY Custom{135};
inline constexpr LocalizeManager::KEY Black{21};
inline constexpr LocalizeManager::KEY White{22};
inline constexpr LocalizeManager::KEY Win{24};
inline constexpr LocalizeManager::KEY Loss{25};
inline constexpr LocalizeManager::KEY Draw{26};
inline constexpr LocalizeManager::KEY Moves{146};

// The 26 openings follow each other, and the number of an opening is that of its name.
inline constexpr LocalizeManager::KEY FirstOpening{69};
inline constexpr LocalizeManager::KEY LastOpening{94};

// Playing tips
inline constexpr LocalizeManager::KEY TipBadge{220};
inline constexpr LocalizeManager::KEY TipContinue{221};
inline constexpr LocalizeManager::KEY TipCountdown{222};
inline constexpr LocalizeManager::KEY TipCloseEarly{223};
inline constexpr LocalizeManager::KEY TipTakeReward{224};
inline constexpr LocalizeManager::KEY TipOpenThreeTitle{225};
inline constexpr LocalizeManager::KEY TipOpenThree{226};
inline constexpr LocalizeManager::KEY TipOpenFourTitle{227};
inline constexpr LocalizeManager::KEY TipOpenFour{228};
inline constexpr LocalizeManager::KEY TipSplitThreeTitle{229};
inline constexpr LocalizeManager::KEY TipSplitThree{230};
inline constexpr LocalizeManager::KEY TipFourThreeTitle{231};
inline constexpr LocalizeManager::KEY TipFourThree{232};
inline constexpr LocalizeManager::KEY TipChainOfFoursTitle{233};
inline constexpr LocalizeManager::KEY TipChainOfFours{234};
inline constexpr LocalizeManager::KEY TipFoursComeFirstTitle{235};
inline constexpr LocalizeManager::KEY TipFoursComeFirst{236};
inline constexpr LocalizeManager::KEY TipDiagonalsTitle{237};
inline constexpr LocalizeManager::KEY TipDiagonals{238};
inline constexpr LocalizeManager::KEY TipTwosTitle{239};
inline constexpr LocalizeManager::KEY TipTwos{240};
inline constexpr LocalizeManager::KEY TipBlockAndBuildTitle{241};
inline constexpr LocalizeManager::KEY TipBlockAndBuild{242};
inline constexpr LocalizeManager::KEY TipSaveFoursTitle{243};
inline constexpr LocalizeManager::KEY TipSaveFours{244};
inline constexpr LocalizeManager::KEY TipRoomForFiveTitle{245};
inline constexpr LocalizeManager::KEY TipRoomForFive{246};
inline constexpr LocalizeManager::KEY TipCrossingTwosTitle{247};
inline constexpr LocalizeManager::KEY TipCrossingTwos{248};
inline constexpr LocalizeManager::KEY TipDoubleThreeTitle{249};
inline constexpr LocalizeManager::KEY TipDoubleThree{250};
inline constexpr LocalizeManager::KEY TipForbiddenTrapTitle{251};
inline constexpr LocalizeManager::KEY TipForbiddenTrap{252};
inline constexpr LocalizeManager::KEY TipExactlyFiveTitle{253};
inline constexpr LocalizeManager::KEY TipExactlyFive{254};
inline constexpr LocalizeManager::KEY TipStayCentralTitle{255};
inline constexpr LocalizeManager::KEY TipStayCentral{256};

}  // namespace Key
