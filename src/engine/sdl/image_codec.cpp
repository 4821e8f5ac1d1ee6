/*
 * Converts between encoded pictures and the engine's pixels, which have 8-bit ARGB channels with
 * the colour premultiplied by alpha. DecodeImage and DrawSvg let SDL_image produce a surface and
 * hand it to Copy, which converts the format and then the alpha. SavePicture goes the other way:
 * it draws a frame into memory and writes that as a PNG. Failure to decode gives an empty result
 * or leaves the surface as it was, whereas failure to save throws.
 */
#include "engine/sdl/image_codec.h"

#include <stdexcept>

#include <SDL2/SDL_image.h>
#include <fmt/core.h>

#include "engine/draw/compositor.h"
#include "engine/runtime/window.h"
#include "engine/sdl/handles.h"

namespace engine {
namespace {

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream StreamOver(const void* bytes, std::size_t size) {
  // The stream reads the bytes in place, so they must outlive it.
  return {SDL_RWFromConstMem(bytes, static_cast<int>(size)), SDL_RWclose};
}

Pixel Premultiply(Pixel straight) {
  const Pixel alpha = straight >> 24;
  // Adding 127 rounds to the nearest value: a channel of 101 at alpha 128 gives 13055 / 255 = 51,
  // where plain division would give 50.
  const auto channel = [&](int shift) { return ((straight >> shift & 0xFF) * alpha + 127) / 255 << shift; };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

void Copy(SDL_Surface& image, const Surface& surface, bool keepAlpha) {
  const PixelRect area = surface.clip.Intersection({0, 0, image.w, image.h});
  const auto target = SdlSurfaceOver(surface.pixels, area.Size(), surface.stride, SDL_PIXELFORMAT_ARGB8888);
  // Copies the pixels as they are. With blending on, SDL would mix a translucent image with what
  // the target already holds.
  SDL_SetSurfaceBlendMode(&image, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(&image, nullptr, target.get(), nullptr);
  for (int y = 0; y < area.bottom; ++y) {
    for (Pixel& pixel : std::span(surface.At(0, y), area.right)) {
      // Opaque pixels are the same either way and are skipped. Without keepAlpha the colour stays
      // unscaled and only the alpha is forced to 255.
      if (!IsOpaque(pixel)) pixel = keepAlpha ? Premultiply(pixel) : pixel | 0xFF000000;
    }
  }
}

// SDL shares one counted description of each pixel format among all surfaces. While these are held, a thread that
// draws never frees what another has made.
void HoldPixelFormats() {
  using Format = std::unique_ptr<SDL_PixelFormat, decltype(&SDL_FreeFormat)>;
  static const Format drawn(SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32), SDL_FreeFormat);
  static const Format kept(SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888), SDL_FreeFormat);
}

}  // namespace

std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> bytes, bool keepAlpha) {
  const Stream stream = StreamOver(bytes.data(), bytes.size());
  // Other formats are turned away before decoding. Both checks put the stream back where it was,
  // so the load starts at the first byte.
  if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) return std::nullopt;
  // The 0 keeps SDL_image from closing the stream, which `stream` does itself.
  const SdlPtr<SDL_Surface> image(IMG_Load_RW(stream.get(), 0));
  if (!image) return std::nullopt;
  // Widened before multiplying, so that the pixel count of a huge image does not overflow an int.
  DecodedImage decoded{{image->w, image->h}, std::vector<Pixel>(static_cast<std::size_t>(image->w) * image->h)};
  Copy(*image, Surface::Over(decoded.pixels.data(), decoded.size, decoded.size.width), keepAlpha);
  return decoded;
}

void DrawSvg(std::string_view document, const Surface& surface) {
  HoldPixelFormats();
  const Stream stream = StreamOver(document.data(), document.size());
  const SdlPtr<SDL_Surface> image(stream ? IMG_LoadSVG_RW(stream.get()) : nullptr);
  if (image) Copy(*image, surface, true);
}

void SavePicture(const DrawList& frame, PixelSize size, const std::string& path) {
  std::vector<Pixel> pixels(PixelRect{0, 0, size.width, size.height}.Area());
  const Surface surface = Surface::Over(pixels.data(), size, size.width);
  Compositor compositor;
  compositor.Draw(frame, surface);
  compositor.Draw(frame, surface);  // Sharpens the drafts.
  const auto image = SdlSurfaceOver(pixels.data(), size, size.width, SDL_PIXELFORMAT_ARGB8888);
  if (!image || IMG_SavePNG(image.get(), path.c_str()) != 0) {
    throw std::runtime_error(fmt::format("can't write {}: {}", path, SDL_GetError()));
  }
}

}  // namespace engine
