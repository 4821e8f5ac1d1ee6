/*
 * Lays out one tip as a full-screen card and runs it until it is closed. Open cuts the screen into
 * header, foot and a rest for the tip; OnFrame then adds up age_, which drives both the entry and
 * the countdown. While countdown_ is set, the continue button is hidden and a tap on the card does
 * nothing. The cross and the back key call Close even then, so onClosed can come without
 * onRewarded.
 */
#include "desktop/ads/tip_card.h"

#include <array>
#include <cmath>

#include "desktop/screen_cover.h"
#include "engine/runtime/time.h"
#include "framework/helpers/string_custom.h"
#include "platform/services.h"
#include "ui/kit.h"

namespace desktop {

using namespace engine;
using platform::FullScreenFormat;
using ui::Area;
namespace theme = ui::theme;

namespace {

constexpr float Padding = 24;

// The narrowest width that needs no more lines, at which they come out about equally long.
float BalancedWidth(const ui::Words& words, const ui::TextLook& look, float width) {
  // Narrows by one font size at a time until the next step would add a line. From 400 with a step
  // of 20, if 300 needs another line, the answer is 320.
  const float step = look.font.size, height = ui::HeightOf(words, look, width);
  while (width > step && ui::HeightOf(words, look, width - step) <= height) width -= step;
  return width;
}

// The card is as tall as its diagram and its words need, in the middle of the area.
void AddTip(const Area& area, const Tip& tip) {
  constexpr float BadgeWidth = 128, BadgeHeight = 28, TitleHeight = 40, DiagramRim = 0.4f;
  const float width = area.width - 2 * Padding;
  // One scale serves both directions: five rows of seven cells at a width of 740 give 740 * 5.4 /
  // 7.4 = 540. The diagram needs at least one row, since front() is read.
  const float diagramHeight = width * (tip.diagram.size() + DiagramRim) / (tip.diagram.front().size() + DiagramRim);
  const float textHeight = ui::HeightOf(tip.text, theme::Note, width);
  // Two of the four paddings are the card's inset; the others are the gaps below, 1/3 + 2/3 + 1.
  // Change them together.
  const float height = 4 * Padding + BadgeHeight + TitleHeight + diagramHeight + textHeight;

  Area rest = Area(ui::Card(area.Centered(area.width, height), "Tip")).Inset(Padding);
  ui::Badge(rest.CutTop(BadgeHeight, Padding / 3).Centered(BadgeWidth, BadgeHeight), "Badge", Key::TipBadge,
            theme::Hint);
  ui::Label(rest.CutTop(TitleHeight, Padding * 2 / 3), "TitleText", tip.title, theme::Heading);
  ui::Diagram(rest.CutTop(diagramHeight, Padding), "Diagram", tip.diagram);
  // The height measured at full width still holds, because balancing adds no line.
  ui::Label(rest.Centered(BalancedWidth(tip.text, theme::Note, width), textHeight), "TipText", tip.text, theme::Note);
}

}  // namespace

TipCard& TipCard::Open(FullScreenFormat format, const Tip& tip) {
  constexpr std::array Names{"InterstitialCard", "RewardedCard", "AppOpenCard"};
  constexpr float FootHeight = 72, FootMargin = 40;

  // The names must stand in the order of the format's values.
  Object& screen = ui::Screen(Names.at(static_cast<size_t>(format)));
  screen.KeepAcrossScenes();
  screen.sortingOrder = theme::order::FullScreenAd;
  // The paper lies outside the content, so it doesn't fade in with it.
  ui::Panel(screen, "Paper", theme::Paper);
  screen.Add<ScreenCover>();
  TipCard& card = screen.Add<TipCard>();
  card.content_ = ui::Node(screen, "Content");
  card.content_->pose.alpha = 0;

  Area rest = Area(*card.content_).Inset(theme::Margin, 0);
  rest.CutBottom(FootMargin);
  card.AddHeader(rest.CutTop(theme::HeaderHeight), format);
  const Area foot = rest.CutBottom(FootHeight).Inset(Padding, 0);
  AddTip(rest, tip);

  const bool rewarded = format == FullScreenFormat::Rewarded;
  card.continueButton_ = ui::PrimaryButton(foot.Centered(foot.width, theme::PrimaryButtonHeight), "ContinueButton",
                                           rewarded ? Key::TipTakeReward : Key::TipContinue)
                             .OnClick(card, &TipCard::Close)
                             .object;
  if (rewarded) card.AddCountdown(foot);
  return card;
}

void TipCard::AddHeader(Area area, FullScreenFormat format) {
  const Area corner = area.CutRight(theme::TouchSize).Centered(theme::TouchSize, theme::TouchSize);
  ui::IconButton(corner, "CloseButton", "Close").OnClick(*this, &TipCard::Close);
  if (format != FullScreenFormat::AppOpen) return;
  // Taking the cross's width off the left too keeps the name in the middle.
  area.CutLeft(theme::TouchSize);
  ui::Label(area, "NameText", platform::GetConfiguration().app.productName, theme::Numeral);
}

void TipCard::AddCountdown(Area area) {
  constexpr float LineHeight = 26, BarHeight = 6, Spacing = 7;
  continueButton_->SetActive(false);
  countdown_ = ui::Node(area, "Countdown");
  Area rest(*countdown_);
  secondsLeft_ = ui::Label(rest.CutTop(LineHeight, Spacing), "SecondsText", "", theme::Title);
  const Area bar = rest.CutTop(BarHeight, Spacing);
  ui::Panel(bar, "Track", theme::Hairline, ui::Round);
  progress_ = ui::Panel(bar, "Progress", theme::Hint, ui::Round);
  ui::Label(rest, "NoteText", Key::TipCloseEarly, theme::Caption);
  // Fills in the text and the bar now, not at the first frame.
  CountDown();
}

void TipCard::OnFrame() {
  constexpr float EntrySeconds = 0.25f, EntryRise = 14;
  age_ += Time::UnscaledDelta();
  // What is left of the entry, slowing towards the end: at half time it is 0.5 cubed, so alpha is
  // already 0.875.
  const float toCome = std::pow(1 - std::min(age_ / EntrySeconds, 1.f), 3.f);
  content_->pose.alpha = 1 - toCome;
  content_->pose.offset.y = -EntryRise * toCome;
  if (countdown_) CountDown();
}

void TipCard::CountDown() {
  if (age_ < RewardSeconds) {
    // Rounded up, so it runs from 5 to 1 and never shows 0: at an age of 1.2 it reads 4.
    const std::array seconds{std::to_string(static_cast<int>(std::ceil(RewardSeconds - age_)))};
    secondsLeft_->text = Zolv::StringCustom::OrderReplace(LocalizeManager::Get(Key::TipCountdown), seconds);
    progress_->SetFillAmount(age_ / RewardSeconds);
  } else {
    // This empties countdown_, so OnFrame stops calling here and the reward is announced once.
    countdown_->DestroyNow();
    continueButton_->SetActive(true);
    onRewarded();
  }
}

void TipCard::OnClick(const Pointer&) {
  if (!countdown_) Close();
}

void TipCard::Close() {
  // A second call finds the object inactive, so onClosed isn't sent twice.
  if (!Owner().IsActive()) return;
  Owner().SetActive(false);
  Owner().Destroy();
  onClosed();
}

}  // namespace desktop
