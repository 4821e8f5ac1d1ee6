#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

// One row of the list of saved games.
class KifuLabel : public engine::Component {
 public:
  int id = 0;  // Its slot.

  engine::Ref<engine::Text> kifuName, opponent, turn, rule, moveCount, result, date;
  engine::Ref<engine::Object> untitled;  // Stands in for an empty name.
  engine::Ref<engine::Image> resultPill;
  // The row shows one of these two faces.
  engine::Ref<engine::Object> intact, damaged;

  // The texts are a record's fields as they are written, and `aiLevel` counts from 1.
  void Init(int slot, const std::string& name, const std::string& opponentField, const std::string& turnField,
            const std::string& ruleField, const std::string& moveCountField, const std::string& resultField,
            const std::string& dateField, int aiLevel);
  void InitDamaged(int slot);

 private:
  void ShowFace(int slot, bool isIntact);
  void LineUpDetails();
};

// Renaming and deleting. The Call operations belong on a row's buttons, and choose that row for the other two.
class EditKifuButton : public engine::Component {
 public:
  void CallEditDialog();
  void EditKifuName();

  void CallDeleteDialog();
  void DeleteKifu();
  // Says that it is done.
  void CallDeleteConfirmDialog();

 private:
  void SelectRow() const;
};

// Hands its row's record to the replay scene.
class MoveToKifuPlay : public engine::Component {
 public:
  void PlayKifuButton();
};
