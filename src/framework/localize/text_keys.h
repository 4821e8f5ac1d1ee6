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

}  // namespace Key
