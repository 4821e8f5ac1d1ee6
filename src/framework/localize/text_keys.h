/*
 * Gives names to the numbers of the language file's lines, so that callers write Key::Ok and not a
 * bare 3. KEY has None as its one enumerator, and each constant makes a further value of it with
 * braces, which the int beneath the enum allows. LocalizeManager::Get turns the value into the
 * line's key without padding: Key::Ok becomes "t3" and Key::Custom becomes "t135". The groups go
 * by use and not by number, so one group may have gaps that another fills. No number occurs twice,
 * and a new constant has to keep it so.
 */
#pragma once

#include "framework/localize/localize_manager.h"

// The lines of assets/Text/LanguageFile.txt by their meaning.
namespace Key {

// Common words
inline constexpr LocalizeManager::KEY Ok{3};
// A wrong number still compiles, as KEY takes any int. A number without a line in the file shows
// up only when its text is asked for, as std::out_of_range from LocalizeManager::Get.
inline constexpr LocalizeManager::KEY Cancel{4};
// Zero can't be used for a line: KEY{0} equals KEY::None, which Get looks up as "None" and not as
// "t0", and for which TextLocalize leaves its six texts alone.
inline constexpr LocalizeManager::KEY Yes{5};
inline constexpr LocalizeManager::KEY No{6};
// A line shown through TextLocalize needs all six texts, the Russian one included. FillTexts asks
// for each language in turn, and a line with too few columns makes Get throw.
inline constexpr LocalizeManager::KEY Close{7};
inline constexpr LocalizeManager::KEY Back{8};

// Rules, colours and results
inline constexpr LocalizeManager::KEY FreeStyle{1};
inline constexpr LocalizeManager::KEY Renju{2};
// 135 lies in the middle of the playing tips, between TipSaveFours at 134 and TipRoomForFiveTitle
// at 136. Whoever extends or renumbers the tips has to step over it.
inline constexpr LocalizeManager::KEY Custom{135};
// 21 and 22 lie among the help texts, between HelpGoal at 20 and HelpControlsTitle at 23.
inline constexpr LocalizeManager::KEY Black{21};
inline constexpr LocalizeManager::KEY White{22};
// 24 to 26 fill the gap in the help texts between HelpControlsTitle at 23 and HelpPlace at 27.
inline constexpr LocalizeManager::KEY Win{24};
inline constexpr LocalizeManager::KEY Loss{25};
inline constexpr LocalizeManager::KEY Draw{26};
// 146 is another number from among the tips, between TipExactlyFive at 145 and TipStayCentralTitle
// at 147.
inline constexpr LocalizeManager::KEY Moves{146};

// Title
inline constexpr LocalizeManager::KEY Tagline{9};
// The group runs unbroken from 9 to 17 and the help texts start at 18, so a further title text
// needs a number from elsewhere.
inline constexpr LocalizeManager::KEY Play{10};
inline constexpr LocalizeManager::KEY Puzzles{11};
inline constexpr LocalizeManager::KEY SavedGames{12};
inline constexpr LocalizeManager::KEY Statistics{13};
inline constexpr LocalizeManager::KEY HowToPlay{14};
inline constexpr LocalizeManager::KEY QuitTitle{15};
inline constexpr LocalizeManager::KEY QuitMessage{16};
inline constexpr LocalizeManager::KEY Quit{17};

// Help
inline constexpr LocalizeManager::KEY HelpGoalTitle{18};
inline constexpr LocalizeManager::KEY HelpFive{19};
// A line break inside a text has to stand in the file as the two characters \n. Init cuts the file
// at real line breaks, so a real one would end the entry there and cost it the columns that
// follow.
inline constexpr LocalizeManager::KEY HelpGoal{20};
// The help numbers jump twice: from 20 to 23, past Black and White, and from here to 27, past Win,
// Loss and Draw. From 27 they run unbroken to 52.
inline constexpr LocalizeManager::KEY HelpControlsTitle{23};
inline constexpr LocalizeManager::KEY HelpPlace{27};
inline constexpr LocalizeManager::KEY HelpUndo{28};
inline constexpr LocalizeManager::KEY HelpHint{29};
inline constexpr LocalizeManager::KEY HelpZoom{30};
inline constexpr LocalizeManager::KEY HelpResign{31};
inline constexpr LocalizeManager::KEY HelpClock{32};
inline constexpr LocalizeManager::KEY HelpOpeningTitle{33};
inline constexpr LocalizeManager::KEY HelpSecondMove{34};
inline constexpr LocalizeManager::KEY HelpThirdMove{35};
inline constexpr LocalizeManager::KEY HelpOpening{36};
inline constexpr LocalizeManager::KEY HelpThreatsTitle{37};
inline constexpr LocalizeManager::KEY HelpThree{38};
inline constexpr LocalizeManager::KEY HelpFour{39};
inline constexpr LocalizeManager::KEY HelpThreats{40};
inline constexpr LocalizeManager::KEY HelpFourThreeTitle{41};
inline constexpr LocalizeManager::KEY HelpFourThreePoint{42};
inline constexpr LocalizeManager::KEY HelpFourThree{43};
inline constexpr LocalizeManager::KEY HelpForbiddenTitle{44};
inline constexpr LocalizeManager::KEY HelpForbidden{45};
inline constexpr LocalizeManager::KEY HelpOverlinePoint{46};
inline constexpr LocalizeManager::KEY HelpOverline{47};
inline constexpr LocalizeManager::KEY HelpRulesTitle{48};
inline constexpr LocalizeManager::KEY HelpFreeStyle{49};
inline constexpr LocalizeManager::KEY HelpRenju{50};
inline constexpr LocalizeManager::KEY HelpCustom{51};
inline constexpr LocalizeManager::KEY HelpPuzzles{52};

// Settings
inline constexpr LocalizeManager::KEY NewGame{53};
inline constexpr LocalizeManager::KEY StartGame{54};
inline constexpr LocalizeManager::KEY Rule{55};
inline constexpr LocalizeManager::KEY ForbiddenHeading{56};
inline constexpr LocalizeManager::KEY DoubleThree{57};
inline constexpr LocalizeManager::KEY DoubleFour{58};
inline constexpr LocalizeManager::KEY Overline{59};
inline constexpr LocalizeManager::KEY Opponent{60};
inline constexpr LocalizeManager::KEY Computer{61};
inline constexpr LocalizeManager::KEY TwoPlayers{62};
inline constexpr LocalizeManager::KEY YouPlay{63};
inline constexpr LocalizeManager::KEY RandomColor{64};
inline constexpr LocalizeManager::KEY Level{65};
inline constexpr LocalizeManager::KEY TimePerMove{66};
// Get fills in no values; it replaces only the marks for a line break and a comma. A number that
// is to stand beside this text has to be joined to it by the caller.
inline constexpr LocalizeManager::KEY SecondsSuffix{67};
// The last number before the openings. The constants resume at 95, so 69 to 94 look free here but
// are taken: 94 - 69 + 1 gives the 26 opening lines.
inline constexpr LocalizeManager::KEY DisplayHeading{68};
inline constexpr LocalizeManager::KEY Show{95};
inline constexpr LocalizeManager::KEY Hide{96};
inline constexpr LocalizeManager::KEY DangerMarks{97};
inline constexpr LocalizeManager::KEY SituationBar{98};
inline constexpr LocalizeManager::KEY MoveEffects{99};
inline constexpr LocalizeManager::KEY OpeningNames{100};
inline constexpr LocalizeManager::KEY BackgroundEffect{101};
inline constexpr LocalizeManager::KEY ResultDisplay{102};
inline constexpr LocalizeManager::KEY SoundHeading{103};
inline constexpr LocalizeManager::KEY Music{104};
inline constexpr LocalizeManager::KEY SoundEffects{105};
inline constexpr LocalizeManager::KEY LanguageHeading{106};

// Puzzle list
inline constexpr LocalizeManager::KEY WinIn1{107};
// The three lines step by odd counts, so the number for a win in n is 107 + (n - 1) / 2, which for
// 5 gives 109.
inline constexpr LocalizeManager::KEY WinIn3{108};
inline constexpr LocalizeManager::KEY WinIn5{109};

// t69 to t94 name the 26 openings, and go by the number that Openings::KeyOf gives.

// Playing tips
inline constexpr LocalizeManager::KEY TipBadge{110};
inline constexpr LocalizeManager::KEY TipContinue{111};
inline constexpr LocalizeManager::KEY TipCountdown{112};
inline constexpr LocalizeManager::KEY TipCloseEarly{113};
inline constexpr LocalizeManager::KEY TipTakeReward{114};
// From here on the tips come in pairs, the body right after its title: 115 and 116, then 117 and
// 118. Title plus one holds for each pair down to 147 and 148, so a title and its body have to
// stay neighbours if code steps from one to the other.
inline constexpr LocalizeManager::KEY TipOpenThreeTitle{115};
inline constexpr LocalizeManager::KEY TipOpenThree{116};
inline constexpr LocalizeManager::KEY TipOpenFourTitle{117};
inline constexpr LocalizeManager::KEY TipOpenFour{118};
inline constexpr LocalizeManager::KEY TipSplitThreeTitle{119};
inline constexpr LocalizeManager::KEY TipSplitThree{120};
inline constexpr LocalizeManager::KEY TipFourThreeTitle{121};
inline constexpr LocalizeManager::KEY TipFourThree{122};
inline constexpr LocalizeManager::KEY TipChainOfFoursTitle{123};
inline constexpr LocalizeManager::KEY TipChainOfFours{124};
inline constexpr LocalizeManager::KEY TipFoursComeFirstTitle{125};
inline constexpr LocalizeManager::KEY TipFoursComeFirst{126};
inline constexpr LocalizeManager::KEY TipDiagonalsTitle{127};
inline constexpr LocalizeManager::KEY TipDiagonals{128};
inline constexpr LocalizeManager::KEY TipTwosTitle{129};
inline constexpr LocalizeManager::KEY TipTwos{130};
inline constexpr LocalizeManager::KEY TipBlockAndBuildTitle{131};
inline constexpr LocalizeManager::KEY TipBlockAndBuild{132};
inline constexpr LocalizeManager::KEY TipSaveFoursTitle{133};
inline constexpr LocalizeManager::KEY TipSaveFours{134};
// The pairs skip 135, which is Custom. Titles are odd up to 133 and even from here to 144, so
// whether a number is odd doesn't tell a title from a body.
inline constexpr LocalizeManager::KEY TipRoomForFiveTitle{136};
inline constexpr LocalizeManager::KEY TipRoomForFive{137};
inline constexpr LocalizeManager::KEY TipCrossingTwosTitle{138};
inline constexpr LocalizeManager::KEY TipCrossingTwos{139};
inline constexpr LocalizeManager::KEY TipDoubleThreeTitle{140};
inline constexpr LocalizeManager::KEY TipDoubleThree{141};
inline constexpr LocalizeManager::KEY TipForbiddenTrapTitle{142};
inline constexpr LocalizeManager::KEY TipForbiddenTrap{143};
inline constexpr LocalizeManager::KEY TipExactlyFiveTitle{144};
inline constexpr LocalizeManager::KEY TipExactlyFive{145};
// The pairs skip 146, which is Moves, and with that the title is on an odd number again.
inline constexpr LocalizeManager::KEY TipStayCentralTitle{147};
inline constexpr LocalizeManager::KEY TipStayCentral{148};

// The play screen
inline constexpr LocalizeManager::KEY You{149};
inline constexpr LocalizeManager::KEY Versus{150};
inline constexpr LocalizeManager::KEY WhoIsAhead{151};
inline constexpr LocalizeManager::KEY BlackTurnPrefix{152};
inline constexpr LocalizeManager::KEY WhiteTurnPrefix{153};
inline constexpr LocalizeManager::KEY BlacksTurn{154};
inline constexpr LocalizeManager::KEY WhitesTurn{155};
inline constexpr LocalizeManager::KEY PersonsTurn{156};
inline constexpr LocalizeManager::KEY ComputersTurn{157};
inline constexpr LocalizeManager::KEY TurnSuffix{158};
// The prefix and the suffix are separate lines, looked up one by one. If the Japanese text of
// either is empty, Get returns an empty string, but a TextLocalize with that key fills none of its
// six texts, whatever the other languages hold.
inline constexpr LocalizeManager::KEY ClockPrefix{159};
inline constexpr LocalizeManager::KEY ClockSuffix{160};
inline constexpr LocalizeManager::KEY GameBegins{161};
inline constexpr LocalizeManager::KEY FirstStoneGuide{162};
inline constexpr LocalizeManager::KEY SecondStoneGuide{163};
inline constexpr LocalizeManager::KEY ThirdStoneGuide{164};
inline constexpr LocalizeManager::KEY DirectOpening{165};
// The last line that TextLocalize::intKey can reach, as LastIntKey is 166. Labels may refer to the
// lines from 1 to here by bare number, without these names, so a renumbering has to look for such
// uses too.
inline constexpr LocalizeManager::KEY DiagonalOpening{166};
// From 167 on, a label has to be given the key itself, in its constructor, its key field or
// SetKey. An intKey of 167 fails the range check in FillTexts, and the label keeps the key it had.
inline constexpr LocalizeManager::KEY DoubleThreeRefused{167};
inline constexpr LocalizeManager::KEY DoubleFourRefused{168};
inline constexpr LocalizeManager::KEY OverlineRefused{169};
inline constexpr LocalizeManager::KEY AttackPraise{170};
inline constexpr LocalizeManager::KEY DefencePraise{171};
inline constexpr LocalizeManager::KEY SpeedPraise{172};
inline constexpr LocalizeManager::KEY ComboPraise{173};
inline constexpr LocalizeManager::KEY PlaceStone{174};
inline constexpr LocalizeManager::KEY ZoomCaption{175};
inline constexpr LocalizeManager::KEY ResignCaption{176};
inline constexpr LocalizeManager::KEY ResignTitle{177};
inline constexpr LocalizeManager::KEY ResignMessage{178};
inline constexpr LocalizeManager::KEY UndoCaption{179};
inline constexpr LocalizeManager::KEY TakeBackTitle{180};
inline constexpr LocalizeManager::KEY TakeBackMessage{181};
inline constexpr LocalizeManager::KEY TakeBackConfirm{182};
inline constexpr LocalizeManager::KEY HintCaption{183};
inline constexpr LocalizeManager::KEY HintMessage{184};
inline constexpr LocalizeManager::KEY UseStoredHint{185};
inline constexpr LocalizeManager::KEY WatchForHint{186};

// The result of a game
inline constexpr LocalizeManager::KEY YouWin{187};
inline constexpr LocalizeManager::KEY YouLose{188};
inline constexpr LocalizeManager::KEY GameEnded{189};
inline constexpr LocalizeManager::KEY BlackWins{190};
inline constexpr LocalizeManager::KEY WhiteWins{191};
inline constexpr LocalizeManager::KEY NoWinner{192};
inline constexpr LocalizeManager::KEY ByFive{193};
inline constexpr LocalizeManager::KEY ByOverline{194};
inline constexpr LocalizeManager::KEY ByForbiddenMove{195};
inline constexpr LocalizeManager::KEY ByTime{196};
inline constexpr LocalizeManager::KEY ByFullBoard{197};
inline constexpr LocalizeManager::KEY NextLevel{198};
inline constexpr LocalizeManager::KEY Rematch{199};
inline constexpr LocalizeManager::KEY NewMatch{200};
inline constexpr LocalizeManager::KEY ViewBoard{201};
inline constexpr LocalizeManager::KEY ShowResult{202};
inline constexpr LocalizeManager::KEY ToTitle{203};

// A puzzle in play
inline constexpr LocalizeManager::KEY PuzzleBegins{204};
inline constexpr LocalizeManager::KEY PuzzleGoalOfOne{205};
// Get knows no plural forms, so the choice between this line and PuzzleGoalOfOne falls to the
// caller.
inline constexpr LocalizeManager::KEY PuzzleGoal{206};
inline constexpr LocalizeManager::KEY PuzzleCleared{207};
inline constexpr LocalizeManager::KEY PuzzleFailed{208};
inline constexpr LocalizeManager::KEY PuzzleAdvice{209};
inline constexpr LocalizeManager::KEY ClearTime{210};
inline constexpr LocalizeManager::KEY BestClearTime{211};
inline constexpr LocalizeManager::KEY RetryPuzzle{212};
inline constexpr LocalizeManager::KEY NextPuzzle{213};
inline constexpr LocalizeManager::KEY ToPuzzleList{214};
// Statistics
inline constexpr LocalizeManager::KEY ResultsTab{215};
// The three tabs at 215 to 217 have their texts for an empty page 20 further on, in the same
// order: AbilitiesTab at 216 goes with NoAbilitiesYet at 236.
inline constexpr LocalizeManager::KEY AbilitiesTab{216};
inline constexpr LocalizeManager::KEY TenDaysTab{217};
inline constexpr LocalizeManager::KEY WinsColumn{218};
inline constexpr LocalizeManager::KEY LossesColumn{219};
inline constexpr LocalizeManager::KEY WinRate{220};
inline constexpr LocalizeManager::KEY WinRatePercent{221};
inline constexpr LocalizeManager::KEY GamesPlayed{222};
inline constexpr LocalizeManager::KEY DateColumn{223};
inline constexpr LocalizeManager::KEY AllLevels{224};
inline constexpr LocalizeManager::KEY AttackAbility{225};
inline constexpr LocalizeManager::KEY DefenseAbility{226};
inline constexpr LocalizeManager::KEY AccuracyAbility{227};
inline constexpr LocalizeManager::KEY SpeedAbility{228};
inline constexpr LocalizeManager::KEY AllRoundAbility{229};
// The explanations follow the order of the abilities, five numbers on: AttackAbility at 225 goes
// with this line at 230, and AllRoundAbility at 229 with 234. Adding a sixth ability in between
// would break that distance.
inline constexpr LocalizeManager::KEY AttackExplained{230};
inline constexpr LocalizeManager::KEY DefenseExplained{231};
inline constexpr LocalizeManager::KEY AccuracyExplained{232};
inline constexpr LocalizeManager::KEY SpeedExplained{233};
inline constexpr LocalizeManager::KEY AllRoundExplained{234};
inline constexpr LocalizeManager::KEY NoResultsYet{235};
inline constexpr LocalizeManager::KEY NoAbilitiesYet{236};
inline constexpr LocalizeManager::KEY NoRecentGames{237};
inline constexpr LocalizeManager::KEY ResetStatistics{238};
inline constexpr LocalizeManager::KEY ResetStatisticsWarning{239};
inline constexpr LocalizeManager::KEY ConfirmReset{240};

// Saved games
inline constexpr LocalizeManager::KEY NoSavedGames{241};
inline constexpr LocalizeManager::KEY NoSavedGamesNote{242};
// Get returns the text in the language of the moment, NowLanguage, when none is named. A caller
// that stores the returned string keeps it in that language after a later change, whereas the key
// can be looked up anew.
inline constexpr LocalizeManager::KEY Untitled{243};
inline constexpr LocalizeManager::KEY DamagedRecord{244};
inline constexpr LocalizeManager::KEY DamagedRecordNote{245};
inline constexpr LocalizeManager::KEY RenameGame{246};
inline constexpr LocalizeManager::KEY NamePlaceholder{247};
inline constexpr LocalizeManager::KEY SaveName{248};
inline constexpr LocalizeManager::KEY DeleteGameQuestion{249};
inline constexpr LocalizeManager::KEY DeleteGameWarning{250};
inline constexpr LocalizeManager::KEY ConfirmDeleteGame{251};
inline constexpr LocalizeManager::KEY GameDeleted{252};

// Saving and replaying a game
inline constexpr LocalizeManager::KEY SaveGame{253};
inline constexpr LocalizeManager::KEY GameSaved{254};
inline constexpr LocalizeManager::KEY GameSavedNote{255};
inline constexpr LocalizeManager::KEY SlotsFull{256};
inline constexpr LocalizeManager::KEY SlotsFullNote{257};
inline constexpr LocalizeManager::KEY ReplayCaption{258};
inline constexpr LocalizeManager::KEY ReplayUnsaved{259};
inline constexpr LocalizeManager::KEY ReplayUnsavedNote{260};
inline constexpr LocalizeManager::KEY BackToReplay{261};
inline constexpr LocalizeManager::KEY PlayOn{262};
inline constexpr LocalizeManager::KEY ShowGraph{263};
// Rating and feedback
inline constexpr LocalizeManager::KEY EnjoyQuestion{264};
inline constexpr LocalizeManager::KEY NotReally{265};
inline constexpr LocalizeManager::KEY ReviewTitle{266};
inline constexpr LocalizeManager::KEY ReviewMessage{267};
inline constexpr LocalizeManager::KEY Rate{268};
inline constexpr LocalizeManager::KEY Later{269};
inline constexpr LocalizeManager::KEY NoThanks{270};
inline constexpr LocalizeManager::KEY FeedbackTitle{271};
// No text may contain an "@". Get cuts the line at each one, so an "@" in the English text would
// push the rest of it into the Chinese column and shift every language after that by one.
inline constexpr LocalizeManager::KEY FeedbackMessage{272};
inline constexpr LocalizeManager::KEY FeedbackPlaceholder{273};
inline constexpr LocalizeManager::KEY SendFeedback{274};
inline constexpr LocalizeManager::KEY ThanksTitle{275};
inline constexpr LocalizeManager::KEY ThanksMessage{276};

// The update prompt
inline constexpr LocalizeManager::KEY UpdateTitle{277};
inline constexpr LocalizeManager::KEY Update{278};

// Account deletion
inline constexpr LocalizeManager::KEY Account{279};
inline constexpr LocalizeManager::KEY DeleteAccountTitle{280};
inline constexpr LocalizeManager::KEY DeleteAccountMessage{281};
inline constexpr LocalizeManager::KEY DeleteAccount{282};
inline constexpr LocalizeManager::KEY AccountDeletedTitle{283};
inline constexpr LocalizeManager::KEY AccountDeletedMessage{284};
inline constexpr LocalizeManager::KEY QuitAfterDeletion{285};
inline constexpr LocalizeManager::KEY DeletionFailedTitle{286};
// The highest number in this list, so the next unnamed one is 288. A new constant goes together
// with a line in the language file that starts with the same number, here "t288", and should not
// repeat a key already there, because Init keeps the first line it meets.
inline constexpr LocalizeManager::KEY DeletionFailedMessage{287};

}  // namespace Key
