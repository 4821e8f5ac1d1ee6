#pragma once

// Of a puzzle. Master has none yet.
enum class Difficulty { Easy, Normal, Hard, Master };

// What scenes hand each other. None of it is stored. The classes that a flag is known by refer to it:
//
//   static inline bool& StageMode = SceneFlags::StageMode;
struct SceneFlags {
  // An ad has been asked for and has not ended yet.
  static inline bool loading = false;
  // This many ads and dialogs of the device cover the screen. The game runs on behind them, so a clock must hold while
  // there is one.
  static inline int screenCovers = 0;

  // The play scene holds a puzzle: this one, counted from 1, of this difficulty.
  static inline bool StageMode = false;
  static inline int StageNumber = 1;
  static inline Difficulty NowDifficulty = Difficulty::Easy;

  // The game goes on from a position of a saved game, and is not recorded.
  static inline bool AfterMode = false;
  // A saved game is being replayed.
  static inline bool KifuMode = false;

  // For developers: no reports are sent, and the debug views are shown.
  static inline bool DataNotSend = false;
  static inline bool DebugMode = false;

  // As they are when the process starts.
  static void Reset() {
    loading = StageMode = AfterMode = KifuMode = DataNotSend = DebugMode = false;
    StageNumber = 1;
    NowDifficulty = Difficulty::Easy;
  }
};
