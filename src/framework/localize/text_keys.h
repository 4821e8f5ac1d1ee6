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

// The play screen
inline constexpr LocalizeManager::KEY You{300};
inline constexpr LocalizeManager::KEY Versus{301};
inline constexpr LocalizeManager::KEY WhoIsAhead{302};
inline constexpr LocalizeManager::KEY BlackTurnPrefix{303};
inline constexpr LocalizeManager::KEY WhiteTurnPrefix{304};
inline constexpr LocalizeManager::KEY BlacksTurn{700};
inline constexpr LocalizeManager::KEY WhitesTurn{701};
inline constexpr LocalizeManager::KEY PersonsTurn{305};
inline constexpr LocalizeManager::KEY ComputersTurn{306};
inline constexpr LocalizeManager::KEY TurnSuffix{307};
inline constexpr LocalizeManager::KEY ClockPrefix{308};
inline constexpr LocalizeManager::KEY ClockSuffix{309};
inline constexpr LocalizeManager::KEY GameBegins{310};
inline constexpr LocalizeManager::KEY FirstStoneGuide{311};
inline constexpr LocalizeManager::KEY SecondStoneGuide{312};
inline constexpr LocalizeManager::KEY ThirdStoneGuide{313};
inline constexpr LocalizeManager::KEY DirectOpening{314};
inline constexpr LocalizeManager::KEY DiagonalOpening{315};
inline constexpr LocalizeManager::KEY DoubleThreeRefused{316};
inline constexpr LocalizeManager::KEY DoubleFourRefused{317};
inline constexpr LocalizeManager::KEY OverlineRefused{318};
inline constexpr LocalizeManager::KEY AttackPraise{319};
inline constexpr LocalizeManager::KEY DefencePraise{320};
inline constexpr LocalizeManager::KEY SpeedPraise{321};
inline constexpr LocalizeManager::KEY ComboPraise{322};
inline constexpr LocalizeManager::KEY PlaceStone{323};
inline constexpr LocalizeManager::KEY ZoomCaption{324};
inline constexpr LocalizeManager::KEY ResignCaption{325};
inline constexpr LocalizeManager::KEY ResignTitle{326};
inline constexpr LocalizeManager::KEY ResignMessage{327};
inline constexpr LocalizeManager::KEY UndoCaption{328};
inline constexpr LocalizeManager::KEY TakeBackTitle{329};
inline constexpr LocalizeManager::KEY TakeBackMessage{330};
inline constexpr LocalizeManager::KEY TakeBackConfirm{331};
inline constexpr LocalizeManager::KEY HintCaption{332};
inline constexpr LocalizeManager::KEY HintMessage{333};
inline constexpr LocalizeManager::KEY UseStoredHint{334};
inline constexpr LocalizeManager::KEY WatchForHint{335};

// The result of a game
inline constexpr LocalizeManager::KEY YouWin{336};
inline constexpr LocalizeManager::KEY YouLose{337};
inline constexpr LocalizeManager::KEY GameEnded{338};
inline constexpr LocalizeManager::KEY BlackWins{339};
inline constexpr LocalizeManager::KEY WhiteWins{340};
inline constexpr LocalizeManager::KEY NoWinner{341};
inline constexpr LocalizeManager::KEY ByFive{342};
inline constexpr LocalizeManager::KEY ByOverline{343};
inline constexpr LocalizeManager::KEY ByForbiddenMove{344};
inline constexpr LocalizeManager::KEY ByTime{345};
inline constexpr LocalizeManager::KEY ByFullBoard{346};
inline constexpr LocalizeManager::KEY NextLevel{347};
inline constexpr LocalizeManager::KEY Rematch{348};
inline constexpr LocalizeManager::KEY NewMatch{349};
inline constexpr LocalizeManager::KEY ViewBoard{350};
inline constexpr LocalizeManager::KEY ShowResult{351};
inline constexpr LocalizeManager::KEY ToTitle{352};

// A puzzle in play
inline constexpr LocalizeManager::KEY PuzzleBegins{353};
inline constexpr LocalizeManager::KEY PuzzleGoalOfOne{354};
inline constexpr LocalizeManager::KEY PuzzleGoal{355};
inline constexpr LocalizeManager::KEY PuzzleCleared{356};
inline constexpr LocalizeManager::KEY PuzzleFailed{357};
inline constexpr LocalizeManager::KEY PuzzleAdvice{358};
inline constexpr LocalizeManager::KEY ClearTime{359};
inline constexpr LocalizeManager::KEY BestClearTime{360};
inline constexpr LocalizeManager::KEY RetryPuzzle{361};
inline constexpr LocalizeManager::KEY NextPuzzle{362};
inline constexpr LocalizeManager::KEY ToPuzzleList{363};
// Statistics
inline constexpr LocalizeManager::KEY ResultsTab{501};
inline constexpr LocalizeManager::KEY AbilitiesTab{502};
inline constexpr LocalizeManager::KEY TenDaysTab{503};
inline constexpr LocalizeManager::KEY WinsColumn{505};
inline constexpr LocalizeManager::KEY LossesColumn{506};
inline constexpr LocalizeManager::KEY WinRate{507};
inline constexpr LocalizeManager::KEY WinRatePercent{508};
inline constexpr LocalizeManager::KEY GamesPlayed{509};
inline constexpr LocalizeManager::KEY DateColumn{510};
inline constexpr LocalizeManager::KEY AllLevels{511};
inline constexpr LocalizeManager::KEY AttackAbility{512};
inline constexpr LocalizeManager::KEY DefenseAbility{513};
inline constexpr LocalizeManager::KEY AccuracyAbility{514};
inline constexpr LocalizeManager::KEY SpeedAbility{515};
inline constexpr LocalizeManager::KEY AllRoundAbility{516};
inline constexpr LocalizeManager::KEY AttackExplained{517};
inline constexpr LocalizeManager::KEY DefenseExplained{518};
inline constexpr LocalizeManager::KEY AccuracyExplained{519};
inline constexpr LocalizeManager::KEY SpeedExplained{520};
inline constexpr LocalizeManager::KEY AllRoundExplained{521};
inline constexpr LocalizeManager::KEY NoResultsYet{522};
inline constexpr LocalizeManager::KEY NoAbilitiesYet{523};
inline constexpr LocalizeManager::KEY NoRecentGames{524};
inline constexpr LocalizeManager::KEY ResetStatistics{525};
inline constexpr LocalizeManager::KEY ResetStatisticsWarning{526};
inline constexpr LocalizeManager::KEY ConfirmReset{527};

// Saved games
inline constexpr LocalizeManager::KEY NoSavedGames{541};
inline constexpr LocalizeManager::KEY NoSavedGamesNote{542};
inline constexpr LocalizeManager::KEY Untitled{543};
inline constexpr LocalizeManager::KEY DamagedRecord{544};
inline constexpr LocalizeManager::KEY DamagedRecordNote{545};
inline constexpr LocalizeManager::KEY RenameGame{546};
inline constexpr LocalizeManager::KEY NamePlaceholder{547};
inline constexpr LocalizeManager::KEY SaveName{548};
inline constexpr LocalizeManager::KEY DeleteGameQuestion{549};
inline constexpr LocalizeManager::KEY DeleteGameWarning{550};
inline constexpr LocalizeManager::KEY ConfirmDeleteGame{551};
inline constexpr LocalizeManager::KEY GameDeleted{552};

// Saving and replaying a game
inline constexpr LocalizeManager::KEY SaveGame{560};
inline constexpr LocalizeManager::KEY GameSaved{561};
inline constexpr LocalizeManager::KEY GameSavedNote{562};
inline constexpr LocalizeManager::KEY SlotsFull{563};
inline constexpr LocalizeManager::KEY SlotsFullNote{564};
inline constexpr LocalizeManager::KEY ReplayCaption{565};
inline constexpr LocalizeManager::KEY ReplayUnsaved{566};
inline constexpr LocalizeManager::KEY ReplayUnsavedNote{567};
inline constexpr LocalizeManager::KEY BackToReplay{568};
inline constexpr LocalizeManager::KEY PlayOn{569};
inline constexpr LocalizeManager::KEY ShowGraph{570};
// Rating and feedback
inline constexpr LocalizeManager::KEY EnjoyQuestion{620};
inline constexpr LocalizeManager::KEY NotReally{621};
inline constexpr LocalizeManager::KEY ReviewTitle{622};
inline constexpr LocalizeManager::KEY ReviewMessage{623};
inline constexpr LocalizeManager::KEY Rate{624};
inline constexpr LocalizeManager::KEY Later{625};
inline constexpr LocalizeManager::KEY NoThanks{626};
inline constexpr LocalizeManager::KEY FeedbackTitle{627};
inline constexpr LocalizeManager::KEY FeedbackMessage{628};
inline constexpr LocalizeManager::KEY FeedbackPlaceholder{629};
inline constexpr LocalizeManager::KEY SendFeedback{630};
inline constexpr LocalizeManager::KEY ThanksTitle{631};
inline constexpr LocalizeManager::KEY ThanksMessage{632};

// The update prompt
inline constexpr LocalizeManager::KEY UpdateTitle{633};
inline constexpr LocalizeManager::KEY Update{634};

// Account deletion
inline constexpr LocalizeManager::KEY Account{635};
inline constexpr LocalizeManager::KEY DeleteAccountTitle{636};
inline constexpr LocalizeManager::KEY DeleteAccountMessage{637};
inline constexpr LocalizeManager::KEY DeleteAccount{638};
inline constexpr LocalizeManager::KEY AccountDeletedTitle{639};
inline constexpr LocalizeManager::KEY AccountDeletedMessage{640};
inline constexpr LocalizeManager::KEY QuitAfterDeletion{641};
inline constexpr LocalizeManager::KEY DeletionFailedTitle{642};
inline constexpr LocalizeManager::KEY DeletionFailedMessage{643};

}  // namespace Key
