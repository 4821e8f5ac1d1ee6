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

// Title
inline constexpr LocalizeManager::KEY Tagline{400};
inline constexpr LocalizeManager::KEY Play{401};
inline constexpr LocalizeManager::KEY Puzzles{402};
inline constexpr LocalizeManager::KEY SavedGames{403};
inline constexpr LocalizeManager::KEY Statistics{404};
inline constexpr LocalizeManager::KEY HowToPlay{405};
inline constexpr LocalizeManager::KEY QuitTitle{406};
inline constexpr LocalizeManager::KEY QuitMessage{407};
inline constexpr LocalizeManager::KEY Quit{408};

// Help
inline constexpr LocalizeManager::KEY HelpGoalTitle{409};
inline constexpr LocalizeManager::KEY HelpFive{410};
inline constexpr LocalizeManager::KEY HelpGoal{411};
inline constexpr LocalizeManager::KEY HelpControlsTitle{412};
inline constexpr LocalizeManager::KEY HelpPlace{413};
inline constexpr LocalizeManager::KEY HelpUndo{414};
inline constexpr LocalizeManager::KEY HelpHint{415};
inline constexpr LocalizeManager::KEY HelpZoom{416};
inline constexpr LocalizeManager::KEY HelpResign{417};
inline constexpr LocalizeManager::KEY HelpClock{418};
inline constexpr LocalizeManager::KEY HelpOpeningTitle{419};
inline constexpr LocalizeManager::KEY HelpSecondMove{420};
inline constexpr LocalizeManager::KEY HelpThirdMove{421};
inline constexpr LocalizeManager::KEY HelpOpening{422};
inline constexpr LocalizeManager::KEY HelpThreatsTitle{423};
inline constexpr LocalizeManager::KEY HelpThree{424};
inline constexpr LocalizeManager::KEY HelpFour{425};
inline constexpr LocalizeManager::KEY HelpThreats{426};
inline constexpr LocalizeManager::KEY HelpFourThreeTitle{427};
inline constexpr LocalizeManager::KEY HelpFourThreePoint{428};
inline constexpr LocalizeManager::KEY HelpFourThree{429};
inline constexpr LocalizeManager::KEY HelpForbiddenTitle{430};
inline constexpr LocalizeManager::KEY HelpForbidden{431};
inline constexpr LocalizeManager::KEY HelpOverlinePoint{432};
inline constexpr LocalizeManager::KEY HelpOverline{433};
inline constexpr LocalizeManager::KEY HelpRulesTitle{434};
inline constexpr LocalizeManager::KEY HelpFreeStyle{435};
inline constexpr LocalizeManager::KEY HelpRenju{436};
inline constexpr LocalizeManager::KEY HelpCustom{437};
inline constexpr LocalizeManager::KEY HelpPuzzles{438};

// Settings
inline constexpr LocalizeManager::KEY NewGame{439};
inline constexpr LocalizeManager::KEY StartGame{440};
inline constexpr LocalizeManager::KEY Rule{441};
inline constexpr LocalizeManager::KEY ForbiddenHeading{442};
inline constexpr LocalizeManager::KEY DoubleThree{443};
inline constexpr LocalizeManager::KEY DoubleFour{444};
inline constexpr LocalizeManager::KEY Overline{445};
inline constexpr LocalizeManager::KEY Opponent{446};
inline constexpr LocalizeManager::KEY Computer{447};
inline constexpr LocalizeManager::KEY TwoPlayers{448};
inline constexpr LocalizeManager::KEY YouPlay{449};
inline constexpr LocalizeManager::KEY RandomColor{450};
inline constexpr LocalizeManager::KEY Level{451};
inline constexpr LocalizeManager::KEY TimePerMove{452};
inline constexpr LocalizeManager::KEY SecondsSuffix{453};
inline constexpr LocalizeManager::KEY DisplayHeading{454};
inline constexpr LocalizeManager::KEY Show{455};
inline constexpr LocalizeManager::KEY Hide{456};
inline constexpr LocalizeManager::KEY DangerMarks{457};
inline constexpr LocalizeManager::KEY SituationBar{458};
inline constexpr LocalizeManager::KEY MoveEffects{459};
inline constexpr LocalizeManager::KEY OpeningNames{460};
inline constexpr LocalizeManager::KEY BackgroundEffect{461};
inline constexpr LocalizeManager::KEY ResultDisplay{462};
inline constexpr LocalizeManager::KEY SoundHeading{463};
inline constexpr LocalizeManager::KEY Music{464};
inline constexpr LocalizeManager::KEY SoundEffects{465};
inline constexpr LocalizeManager::KEY LanguageHeading{466};

// Puzzle list
inline constexpr LocalizeManager::KEY WinIn1{467};
inline constexpr LocalizeManager::KEY WinIn3{468};
inline constexpr LocalizeManager::KEY WinIn5{469};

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
