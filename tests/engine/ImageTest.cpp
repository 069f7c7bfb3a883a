/*
 * Writes small pictures as PNG files, loads them back and compares each pixel with the painted
 * one, premultiplied where the file has alpha and opaque where it has none. painted() supplies
 * both the pixels written and the values expected, so no reference picture is kept. The steps that
 * later ones rely on, such as saving, are asserted so that a test stops there.
 */
#include "engine/render/Image.h"
#include "engine/render/SdlSurface.h"
#include "support/TempFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace lumidor {
namespace {

// Odd sides, so that no row length is a round number of bytes.
constexpr PixelSize kOdd{3, 5};

// For example (2, 4) gives red 110, green 200 and blue 160, with alphas[6 % 5] = 128. The 3 by 5
// picture uses every entry of alphas.
Rgba painted(int x, int y) {
    const auto channel = [](int value) { return static_cast<std::uint8_t>(value); };
    // Opaque, half and wholly transparent pixels, each with its own colour.
    const std::uint8_t alphas[] = {kOpaqueAlpha, 128, 0, 1, 254};
    return {channel(40 * x + 30), channel(50 * y), channel(200 - 20 * x), alphas[(x + y) % 5]};
}

TEST(Image, APictureIsLoadedPremultipliedAndOwnsItsPixels) {
    const TempFolder folder;
    Image written(kOdd);
    for (int y = 0; y < kOdd.height; ++y)
        for (int x = 0; x < kOdd.width; ++x) written.at(x, y) = painted(x, y);
    ASSERT_TRUE(written.save(folder.path() / "odd.png"));

    auto loaded = Image::load(folder.path() / "odd.png");
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->size(), kOdd);
    for (int y = 0; y < kOdd.height; ++y)
        for (int x = 0; x < kOdd.width; ++x)
            EXPECT_EQ(loaded->at(x, y), painted(x, y).premultiplied()) << x << ", " << y;

    // Copies and moves keep the pixels apart from, or taken over from, the loaded picture.
    Image copy = *loaded;
    // Clearing this pixel must not reach the loaded picture, as it would if both shared one
    // buffer.
    copy.at(0, 0) = kTransparent;
    EXPECT_EQ(loaded->at(0, 0), painted(0, 0).premultiplied());
    const Image moved = std::move(*loaded);
    EXPECT_EQ(moved.at(2, 4), painted(2, 4).premultiplied());
    // The copy's first pixel was cleared above, so the next check fails unless the assignment
    // replaces it.
    copy = moved;
    EXPECT_EQ(copy.at(0, 0), painted(0, 0).premultiplied());
}

TEST(Image, APictureWithoutAlphaIsLoadedOpaque) {
    const TempFolder folder;
    const SdlSurface rgb(SDL_CreateRGBSurfaceWithFormat(0, kOdd.width, kOdd.height, 24, SDL_PIXELFORMAT_RGB24));
    ASSERT_TRUE(rgb);
    for (int y = 0; y < kOdd.height; ++y)
        for (int x = 0; x < kOdd.width; ++x) {
            const Rgba colour = painted(x, y);
            // Rows are stepped by pitch, not by width times three: a row holds 9 bytes of colour
            // but may be padded.
            auto* pixel = static_cast<std::uint8_t*>(rgb->pixels) + y * rgb->pitch + x * 3;
            pixel[0] = colour.r;
            pixel[1] = colour.g;
            pixel[2] = colour.b;
        }
    ASSERT_EQ(IMG_SavePNG(rgb.get(), (folder.path() / "rgb.png").c_str()), 0);

    const auto loaded = Image::load(folder.path() / "rgb.png");
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->size(), kOdd);
    for (int y = 0; y < kOdd.height; ++y)
        for (int x = 0; x < kOdd.width; ++x)
            EXPECT_EQ(loaded->at(x, y), Rgba(painted(x, y).rgb(), kOpaqueAlpha)) << x << ", " << y;
    EXPECT_TRUE(loaded->isOpaque());
}

} // namespace
} // namespace lumidor
