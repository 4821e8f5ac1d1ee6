/*
 * Fills the opening card from the opening's number, with its stones drawn from rows of text, and
 * shows it unless the setting hides it.
 */
#include "screens/play/hud/opening_panel.h"

#include "screens/play/board/openings.h"
#include "state/settings_holders.h"
#include "ui/kit.h"

namespace {

std::vector<std::string> DiagramOf(const Openings::Shape& shape) {
  constexpr int Side = 2 * Openings::Radius + 1;
  std::vector rows(Side, std::string(Side, '.'));
  char number = '1';
  for (const IntVector2 stone : {Centre, shape.second, shape.third}) {
    // Rows run downwards while y grows upwards, so y is subtracted: a stone one point above the
    // centre lands in row Radius - 1. A stone further than Radius from the centre would fall
    // outside the rows.
    rows[Openings::Radius + Centre.y - stone.y][Openings::Radius + stone.x - Centre.x] = number++;
  }
  return rows;
}

}  // namespace

void OpeningPanel::Show(int jukei) {
  const Openings::Shape shape = Openings::ShapeOf(jukei);
  jukeiText->text = LocalizeManager::Get(LocalizeManager::KEY{jukei});
  syukeiStringText->text = LocalizeManager::Get(LocalizeManager::KEY{jukei}, LocalizeManager::LANGUAGE::JAPANESE);
  syukeiStringText->Owner().SetActive(syukeiStringText->text != jukeiText->text);
  kindText->text = LocalizeManager::Get(shape.second == Openings::Direct ? Key::DirectOpening : Key::DiagonalOpening);
  // The old picture goes first, or a second Show would draw over it.
  if (picture_) picture_->Destroy();
  picture_ = ui::Diagram(*pictureFrame, "Picture", DiagramOf(shape));

  // Hiding it first starts its time over.
  jukeiParent->SetActive(false);
  jukeiParent->SetActive(!SyukeiConfigHolder::Instance()->IsSyukeiShow());
}
