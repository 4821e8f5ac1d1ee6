/*
 * Turns taps, waits and other events into frames of the game, and checks the board after each.
 * Wait() and Send() both end in Frame(), which moves the clock, runs the player, compares the
 * stones with the position and may then sit out a running search. A tap is two events and so two
 * frames. Pointers to objects in the scene are not used once a tap has been sent, since it may
 * change the scene.
 */
#include "game/monkey/hands.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/widgets/control.h"
#include "screens/play/board/board_manager.h"
#include "screens/play/flow/ai_manager.h"
#include "screens/play/hints/hint_manager.h"

using engine::Object;
using EventType = engine::WindowEvent::Type;

namespace {

// A stone must be one that the board keeps and must lie in its own cell, even while it is
// inactive, but only active ones count as shown. The second loop then finds stones that are
// missing, left over or of the wrong colour.
void CheckBoard() {
  const BoardManager* manager = BoardManager::Instance();
  if (!manager) return;
  const Board& board = *manager->board;
  Grid<CellState> shown(CellState::None);
  for (const auto& stone : board.layers.stones->Children()) {
    const auto point =
        std::ranges::find(AllPoints, stone.get(), [&](IntVector2 each) -> Object* { return board.stones[each]; });
    if (point == AllPoints.end() || stone->localPosition != board.GetCellLocalPosition(*point)) {
      throw std::runtime_error("a stray stone lies on the board");
    }
    if (stone->IsActiveSelf()) shown[*point] = ColorOf(stone->name.starts_with("Black"));
  }
  for (const IntVector2 point : AllPoints) {
    if (shown[point] == manager->cells[point]) continue;
    throw std::runtime_error(
        fmt::format("the board differs at {},{} from\n{}", point.x, point.y, manager->cells.DebugShow()));
  }
}

bool IsSearching() {
  return AIManager::Instance() && (AIManager::Instance()->IsThinking() || HintManager::Instance()->IsThinking());
}

// An inactive object hides its whole subtree, so nothing below it is offered to `choice`.
void Collect(const Object& tree, const Hands::Choice& choice, std::vector<const Object*>& chosen) {
  if (!tree.IsActiveSelf()) return;
  if (choice(tree)) chosen.push_back(&tree);
  for (const auto& child : tree.Children()) Collect(*child, choice, chosen);
}

}  // namespace

void Hands::Note(std::string_view action) {
  // std::endl flushes each line, so the last action is on record even if the process dies during
  // it.
  diary_ << fmt::format("frame {} in {}: {}", engine::Time::FrameCount(), engine::Scenes::ActiveName(), action)
         << std::endl;
}

void Hands::Frame(double seconds) {
  // Only the excess over a normal frame is added here. Send() passes FrameSeconds, for which that
  // is nothing.
  player_.clock.Advance(seconds - engine::FrameSeconds);
  player_.Frames();
  CheckBoard();
  while (waitsForSearches && IsSearching()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void Hands::Wait(double seconds) {
  constexpr double LongFrame = 0.25;
  // 0.6 seconds become frames of 0.25, 0.25 and 0.1. A rest shorter than FrameSeconds is raised to
  // it, and a wait of zero runs no frame.
  for (double left = seconds; left > 0; left -= LongFrame) Frame(std::clamp(left, engine::FrameSeconds, LongFrame));
}

void Hands::Send(engine::WindowEvent event) {
  player_.window->events.push_back(std::move(event));
  Frame(engine::FrameSeconds);
}

void Hands::TapAt(engine::Vec2 pixel) {
  Send({EventType::PointerDown, pixel});
  Send({EventType::PointerUp, pixel});
}

bool Hands::Tap(const Object& object) {
  if (!player_.CanTap(object)) return false;
  const engine::Vec2 middle = Player::MiddleOf(object);
  const std::string parent = object.Parent() ? object.Parent()->name : "";
  Note(fmt::format("taps {}/{} at {:.0f},{:.0f}", parent, object.name, middle.x, middle.y));
  TapAt(player_.ToPixel(middle));
  return true;
}

bool Hands::Tap(std::string_view path) {
  const Object* object = player_.Shown(path);
  return object && Tap(*object);
}

// Draws without putting back: an object out of reach is dropped and another drawn, until one is
// tapped or none is left. A refused tap runs no frame, so the remaining pointers still hold.
bool Hands::TapAny(const Choice& choice) {
  std::vector<const Object*> chosen;
  Collect(engine::World::Get().Root(), choice, chosen);
  while (!chosen.empty()) {
    std::swap(chosen[dice_.Below(chosen.size())], chosen.back());
    if (Tap(*chosen.back())) return true;
    chosen.pop_back();
  }
  return false;
}

bool Hands::TapAnyControl() {
  return TapAny([](const Object& object) { return object.Get<engine::Control>() != nullptr; });
}

void Hands::Paint() {
  const HeadlessWindow& window = *player_.window;
  if (!window.frame) return;
  // While the window keeps its size, resize() leaves the old pixels in place for the new frame to
  // be drawn over.
  pixels_.resize(static_cast<std::size_t>(window.size.width) * window.size.height);
  compositor_.Draw(*window.frame, engine::Surface::Over(pixels_.data(), window.size, window.size.width));
}
