#pragma once

#include <string>

#include "engine/widgets/text.h"

// The texts that follow the game. Their words come from other texts of the scene, which follow the language.
namespace Play {

using TextRef = engine::Ref<engine::Text>;

// Writes its text anew in every frame.
class LiveText : public engine::Component {
 public:
  TextRef text;  // Unless set, that of its own object.

 protected:
  virtual std::string Compose() const = 0;

  void OnStart() final;
  void OnLateFrame() final { text->text = Compose(); }
};

class RemainingTimeText : public LiveText {
 public:
  TextRef textPrefixT, textSuffixT;

 protected:
  std::string Compose() const override;
};

class TurnText : public LiveText {
 public:
  TextRef blackTurnTextPrefixT, whiteTurnTextPrefixT, playerTextT, aiTextT, textSuffixT;

 protected:
  std::string Compose() const override;
};

// Says where the person's next stone may go, for as long as the opening restricts it.
class OpeningGuideText : public LiveText {
 protected:
  std::string Compose() const override;
};

class ResultText : public LiveText {
 public:
  TextRef blackWinTextA, whiteWinTextA, drawTextA;

 protected:
  std::string Compose() const override;
};

// After a draw it keeps the words that it was built with.
class ResultDescriptionText : public LiveText {
 public:
  std::string fiveText, forbiddenMoveText, timeOverText, overSixText;

 protected:
  std::string Compose() const override;
};

}  // namespace Play

// Lets a scene's control write the notice of a forbidden move.
class ForbiddenText : public engine::Component {
 public:
  Play::TextRef text;

  void SetForbiddenText(const std::string& forbidden) { text->text = forbidden; }
};

// Picks the caption of the button that leaves: `Text` in a game, `Back` in a puzzle.
class BackorFinishText : public engine::Component {
 public:
  Play::TextRef Text, Back;

 protected:
  void OnStart() override;
};
