// The least that a program with a window can do, and so the floor of the game's start and memory: it shows one frame
// in the colour of the title's play button, and waits to be ended.

#include <cstdlib>

#include <SDL2/SDL.h>

#include "ui/theme.h"

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ui::theme::PageSize.x,
                                        ui::theme::PageSize.y, 0);
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return EXIT_FAILURE;

  constexpr engine::Color Fill = ui::theme::Accent;
  const auto byte = [](float channel) { return static_cast<Uint8>(SDL_lroundf(channel * 255)); };
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, byte(Fill.r), byte(Fill.g), byte(Fill.b)));
  for (SDL_Event event{}; event.type != SDL_QUIT; SDL_WaitEvent(&event)) SDL_UpdateWindowSurface(window);
  SDL_Quit();
}
