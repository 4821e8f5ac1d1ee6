#pragma once

#include <string>
#include <vector>

#include "engine/widgets/input_field.h"
#include "framework/base/singleton_manager.h"
#include "screens/kifu/kifu_label.h"
#include "screens/kifu/load_kifu.h"

// The list of saved games, with a row for each.
class SelectKifuManager : public SingletonManager<SelectKifuManager> {
 public:
  engine::Ref<LoadKifu> loadKifu;
  engine::Ref<engine::Object> editDialog, deleteDialog, deleteConfirmDialog;
  int selectedId = 0;                       // The slot that is being renamed or deleted.
  engine::Ref<engine::Object> slot;         // The rows' template, in the first row's place.
  engine::Ref<engine::Object> layoutGroup;  // Holds the rows, and is kept as tall as they are.
  engine::Ref<engine::Text> kifuNum;
  engine::Ref<engine::InputField> input;
  engine::Ref<engine::Object> emptyNote;

  // Builds the rows anew from the store.
  void SetKifuData();
  // Fills the template from that slot.
  KifuLabel& SetKifuLabel(int id);
  const std::string& GetInputText() const { return input->Value(); }

 protected:
  // Each visit has a manager of its own.
  void OnCreate() override {}
  void OnStart() override { SetKifuData(); }

 private:
  void FitListTo(float height);

  std::vector<engine::Ref<engine::Object>> slots_;
};
