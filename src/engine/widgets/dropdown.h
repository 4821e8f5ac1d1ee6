#pragma once

#include <string>
#include <vector>

#include "engine/widgets/control.h"
#include "engine/widgets/text.h"

namespace engine {

// A choice among texts: it shows the chosen one, and a tap opens the list.
class Dropdown : public Control {
 public:
  std::vector<std::string> options;
  Ref<Text> caption;
  // Makes the open list, whose controls call Choose or Close.
  std::function<Object&(Dropdown&)> buildList;
  Signal<int> onValueChanged;

  int Value() const { return value_; }
  // Kept within the options.
  void SetValue(int value);

  bool IsOpen() const { return list_ != nullptr; }
  void Choose(int value);
  void Close();

 protected:
  void Activate() override;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  int value_ = 0;
  Ref<Object> list_;
};

}  // namespace engine
