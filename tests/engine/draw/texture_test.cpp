/*
 * Decodes drawings and pictures into textures, rasterises them at other sizes and compares single
 * pixels. Drawings are scaled from their shapes, whereas pictures are averaged when shrunk. Broken
 * input yields no texture, but a picture that cannot be saved raises an exception.
 */
#include "engine/draw/texture.h"

#include <cstdio>
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/draw/rasterize.h"
#include "engine/runtime/window.h"

namespace engine {
namespace {

TEST(Texture, ADrawingFillsWhateverSizeItIsShownAt) {
  // The first root gives its size directly, next to a stroke-width that must not be taken for the
  // width; the second has only percentages, so the size comes from the viewBox.
  for (const std::string root :
       {R"(stroke-width="3" width="4px" height='2')", R"(width="100%" height="100%" viewBox="0,0,4,2")"}) {
    const auto texture = Texture::FromSvg("<?xml version='1.0'?><svg " + root +
                                          R"(><rect x="2" width="2" height="2" fill="red" opacity="0.5"/></svg>)");
    ASSERT_TRUE(texture) << root;
    EXPECT_EQ(texture->size, (PixelSize{4, 2}));
    const Bitmap bitmap = Rasterize(*texture, {10, 30});
    // The rectangle starts at 2 of 4 units, which is column 5 of 10, so column 4 stays empty.
    EXPECT_EQ(bitmap.Row(0)[4], 0u);
    // Premultiplied red at half opacity; 127.5 may be rounded either way.
    EXPECT_THAT((std::array{bitmap.Row(0)[5], bitmap.Row(29)[9]}),
                testing::Each(testing::AnyOf(0x7F7F0000u, 0x80800000u)));
  }
  for (const char* broken : {"", "<html>", "<svg", "<svg>", "<svg width='0' height='1'>", "<svg width='4"}) {
    EXPECT_FALSE(Texture::FromSvg(broken)) << broken;
  }
}

TEST(Texture, AGradientSpansItsShape) {
  // The three ends mean the same point, the right edge of the 40 wide shape, so blue is half way
  // up at column 50 of 100.
  for (const std::string end : {R"(x2="1")", R"(x2="100%")", R"(x2="40" gradientUnits="userSpaceOnUse")"}) {
    const auto texture =
        Texture::FromSvg(R"(<svg viewBox="0 0 40 40"><linearGradient id="g" )" + end +
                         R"svg(><stop stop-color="#000"/><stop offset="1" stop-color="#00f"/></linearGradient>)svg"
                         R"svg(<rect width="40" height="40" fill="url(#g)"/></svg>)svg");
    EXPECT_NEAR(Rasterize(*texture, {100, 10}).Row(5)[50] & 0xFF, 128, 5) << end;
  }
}

TEST(Texture, ShrinkingAveragesThePixels) {
  const Texture stripes{.size = {2, 2}, .pixels = {0xFF000000, 0xFFC80000, 0xFF000000, 0xFFC80000}};
  // The average of 0 and C8 (200) is 100, or 64 in hexadecimal.
  EXPECT_EQ(Rasterize(stripes, {1, 1}).Row(0)[0], 0xFF640000);
}

TEST(Texture, DecodesASavedPictureButNotPartOfOne) {
  // The process number keeps test runs at the same time from sharing a file.
  const std::string path = testing::TempDir() + "picture-" + std::to_string(getpid()) + ".png";
  SavePicture({Color::Hex(0x102030), {{BoxFigure{{1, 1}}, Color::White(), {}, {0, 0, 2, 1}}}}, {2, 1}, path);
  std::ifstream file(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
  std::remove(path.c_str());

  const auto texture = Texture::Decode(bytes);
  ASSERT_TRUE(texture);
  // The box covers the left pixel and the background shows in the right one.
  EXPECT_THAT(texture->pixels, testing::ElementsAre(OpaqueWhite, 0xFF102030));
  EXPECT_FALSE(Texture::Decode(std::span(bytes).first(bytes.size() / 2)));
  EXPECT_FALSE(Texture::Decode({}));
  // The file was removed above, so a path below it names a folder that does not exist.
  EXPECT_THROW(SavePicture({}, {2, 1}, path + "/in-no-folder.png"), std::runtime_error);
}

}  // namespace
}  // namespace engine
