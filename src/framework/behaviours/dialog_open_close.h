#pragma once

#include "engine/motion/animator.h"

// A dialog that plays its opening whenever it is shown, and hides itself after its closing. Its object has the
// children "Frame" and "Back Filter", each of which is given an animator.
class DialogOpenClose : public engine::Component {
 public:
  // Half as quick again.
  bool fast = false;

  // A dialog that is closing opens afresh.
  void Open();
  // An opening is closed once, however often this is called.
  void Close();
  void Tap() { Close(); }
  void End() { Close(); }

  bool IsClosing() const { return closeFlg_; }

 protected:
  void OnEnable() override { PlayOpening(); }
  void OnFrame() override;
  void OnDisable() override { closeFlg_ = false; }

 private:
  void PlayOpening();
  void Play(std::string_view childName, const std::string& animation);
  float Speed() const;

  bool closeFlg_ = false;
  float closeTimer_ = 0;
};
