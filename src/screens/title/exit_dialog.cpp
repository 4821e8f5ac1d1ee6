/*
 * Fills the quit dialog each time it is enabled and answers its buttons. OnEnable has DrawOffer
 * pick one offer at random into the static fields, then writes the title for the current language
 * on the link's label and lets LayOut show or hide the link. UrlButtonOpen later opens the link
 * that the draw left in its field.
 */
#include "screens/title/exit_dialog.h"

#include <vector>

#include "engine/runtime/application.h"
#include "engine/runtime/random.h"
#include "framework/localize/localize_manager.h"
#include "platform/services.h"

namespace {

// Splits at each mark: "A●B" gives two items, "A●" gives "A" and an empty one, and empty text
// gives none.
std::vector<std::string> ListOf(std::string_view text) {
  constexpr std::string_view ListMark = "●";
  std::vector<std::string> items;
  if (text.empty()) return items;
  for (std::size_t end; (end = text.find(ListMark)) != text.npos; text.remove_prefix(end + ListMark.size())) {
    items.emplace_back(text.substr(0, end));
  }
  items.emplace_back(text);
  return items;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  // Steps past what was put in, so that it isn't searched again. The text to replace must not be
  // empty, or it would match forever.
  for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) text.replace(at, from.size(), to);
  return text;
}

std::string WithLineBreaks(std::string text) { return Replaced(std::move(text), "\\n", "\n"); }

}  // namespace

void ExitDialog::UrlButtonOpen() {
  if (!ServerButtonUrlString.empty()) platform::GetLinkOpener().Open(ServerButtonUrlString);
}

void ExitDialog::GameEndButton() { engine::Application::Quit(); }

void ExitDialog::OnEnable() {
  const bool listsAgree = DrawOffer();
  const bool japanese = LocalizeManager::NowLanguage == LocalizeManager::LANGUAGE::JAPANESE;
  buttonText->text = japanese ? ServerButtonTitleString : ServerButtonTitleStringEN;
  LayOut(ServerUrlButtonUse == 1 && listsAgree && !ServerButtonTitleString.empty());
}

bool ExitDialog::DrawOffer() {
  ServerUrlButtonUse = ServerUrlButtonUse2();
  ServerButtonUrlString = ServerButtonUrlString2();
  const std::vector<std::string> japanese = ListOf(ServerButtonTitleString2());
  const std::vector<std::string> other = ListOf(ServerButtonTitleStringEN2());
  const std::vector<std::string> links = ListOf(ServerButtonUrlString);
  // One index serves all three lists, so their lengths must agree. On a mismatch the titles of the
  // last draw stay, and OnEnable hides the link.
  if (japanese.size() != links.size() || other.size() != links.size()) return false;
  if (links.empty()) return true;

  const int offer = engine::Random::Range(0, static_cast<int>(links.size()));
  ServerButtonTitleString = WithLineBreaks(japanese[offer]);
  ServerButtonTitleStringEN = WithLineBreaks(other[offer]);
  // The escaped line ends go first, since WithLineBreaks would turn the second half of each into a
  // real line break.
  ServerButtonUrlString = WithLineBreaks(Replaced(Replaced(links[offer], "\\r\\n", ""), "\r\n", ""));
  return true;
}

void ExitDialog::LayOut(bool withLink) {
  urlButton->SetActive(withLink);
  const auto place = [&](engine::Object& button, float side) {
    // With the link, the left button is centred at -148 and 130 wide, so it ends at -83 and leaves
    // 166 in the middle.
    button.localPosition = {side * (withLink ? SideUsePosition : SideNormalPosition), button.localPosition.y, 0};
    button.size.x = withLink ? SideUseSize : SideNormalSize;
  };
  place(*leftButton, -1);
  place(*rightButton, 1);
}
