#pragma once

#include <string>
#include <vector>

#include "engine/widgets/text.h"
#include "framework/base/singleton_manager.h"
#include "screens/kifu/kifu_slots.h"
#include "screens/kifu/load_kifu.h"

class EvaluateGraphManager;

// Holds the record that is being replayed, and how far into it the board is. The play scene has one too, which lays
// that position out for a continued game, and in any other game switches its object off.
class KifuManager : public SingletonManager<KifuManager> {
 public:
  static constexpr int kifuSaveMax = KifuSlots::Capacity;

  // These two go from the list to the replay, on to a continued game, and back: the record's text, and how many of its
  // moves are on the board.
  static inline std::string staticKifuData;
  static inline int playTurn = 0;

  // Makes the next replay scene show this record from its start.
  static void Open(std::string kifuData);

  std::vector<IntVector2> kifuList;
  bool isBlackTurn = true;

  // In the replay scene only.
  engine::Ref<EvaluateGraphManager> evaluateGraphManager;
  engine::Ref<engine::Text> countText, opponentText, levelText;
  engine::Ref<engine::Text> titleText;  // Shows the two before it.
  engine::Ref<engine::Object> afterPlayCover;

  void KifuSet(const std::string& kifuData);
  // Makes the next play scene go on from the position shown.
  void AfterPlayButton();

  const std::vector<IntVector2>& GetKifuList() const { return kifuList; }
  int GetKifuCount() const { return std::ssize(kifuList); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void Init();
};

// Adds an object with a KifuManager and its RecordStepper. They start in their turn, which must come after that of the
// board and its manager and before that of the GameManager.
KifuManager& AddKifuManager();
