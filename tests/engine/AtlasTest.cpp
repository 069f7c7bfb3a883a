#include "RenderFixture.h"
#include "engine/scene/Sprite.h"

namespace lumidor {
namespace {

constexpr int kColumns = 5;
constexpr int kRows = 6;
// Too large to share a page, even with other grey ones, and of an odd width, so that its rows of two bytes a pixel
// are no multiple of four.
constexpr PixelSize kGreySize{521, 300};

class AtlasTest : public RenderTest {};

Rgb colourOf(int column, int row) {
    return {static_cast<std::uint8_t>(60 * column), static_cast<std::uint8_t>(50 * row), 128};
}

TEST_F(AtlasTest, PicturesSharingAPageDrawTheSameWhileThePageGrowsUnderThem) {
    // Each small enough to share a page, and together more than its first rows hold, so that the page grows in the
    // middle of the frame that places them.
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const std::string name = fmt::format("piece{}-{}.png", column, row);
            writeSolid(name, {300, 120}, {colourOf(column, row), kOpaqueAlpha});
            Sprite* sprite = scene().addChild(Sprite::create(name));
            ASSERT_NE(sprite, nullptr);
            sprite->setScale(0.1F);
            sprite->setPosition({24.0F + 48 * column, 20.0F + 50 * row});
        }

    for (const char* frame : {"the frame that grows the page", "a later frame"}) {
        SCOPED_TRACE(frame);
        shoot();
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
                EXPECT_PIXEL((Vec2{24.0F + 48 * column, 20.0F + 50 * row}), colourOf(column, row));
    }
}

TEST_F(AtlasTest, ATallNarrowPictureSharesAPageOnItsSideAndDrawsUpright) {
    // Taller than a shared page takes upright; every column and row of it its own colour.
    constexpr PixelSize kTall{6, 300};
    constexpr float kWidening = 20;
    constexpr Vec2 kCorner{10, 10};
    const auto colourAt = [](int column, int row) {
        return Rgb{static_cast<std::uint8_t>(40 * column), static_cast<std::uint8_t>(row * 255 / 299),
                   static_cast<std::uint8_t>(200 - 30 * column)};
    };
    writeImage("tall.png", kTall, [&](int x, int y) { return Rgba{colourAt(x, y), kOpaqueAlpha}; });
    writeSolid("small.png", {20, 20}, {kRed, kOpaqueAlpha});
    Sprite* tall = scene().addChild(Sprite::create("tall.png"));
    ASSERT_NE(tall, nullptr);
    tall->setAnchorPoint({0, 0});
    tall->setPosition(kCorner);
    tall->setScale(kWidening, 1);
    Sprite* small = scene().addChild(Sprite::create("small.png"));
    ASSERT_NE(small, nullptr);
    small->setPosition({200, 300});

    shoot();
    EXPECT_EQ(engine().drawStats().drawCalls, 1);
    EXPECT_PIXEL((Vec2{200, 300}), kRed);
    for (int column = 0; column < kTall.width; ++column)
        for (const int row : {0, 1, 57, 150, 298, 299}) {
            SCOPED_TRACE(fmt::format("column {}, row {}", column, row));
            // The middle of the pixel, which the picture's rows, counted from its top, match one to one.
            const Vec2 point = kCorner + Vec2{kWidening * (static_cast<float>(column) + 0.5F),
                                              static_cast<float>(kTall.height - row) - 0.5F};
            EXPECT_TRUE(near(pixelAt(point), colourAt(column, row), 2)) << describe(pixelAt(point));
        }
}

TEST_F(AtlasTest, AGreyPictureOfItsOwnPageDrawsAsItsColouredTwinDoes) {
    constexpr float kScale = 0.2F;
    constexpr Vec2 kLeft{10, 60};
    constexpr Vec2 kRight{125, 60};
    const auto painted = [](bool twin) {
        return [twin](int x, int y) {
            // White, black and a mid grey in bands, under every shade of alpha.
            const auto alpha = static_cast<std::uint8_t>((x + 2 * y) % 256);
            const auto grey = static_cast<std::uint8_t>(std::array{255, 0, 128}[static_cast<std::size_t>(y / 20 % 3)]);
            // The twin has one coloured pixel in its far corner, so that it keeps all four channels.
            if (twin && x == kGreySize.width - 1 && y == kGreySize.height - 1) return Rgba{255, 0, 0, kOpaqueAlpha};
            return Rgba{grey, grey, grey, alpha};
        };
    };
    writeSolid("back.png", {24, 24}, {kBlue, kOpaqueAlpha});
    writeImage("grey.png", kGreySize, painted(false));
    writeImage("twin.png", kGreySize, painted(true));
    Sprite* back = scene().addChild(Sprite::create("back.png"));
    back->setScale(20);
    for (const auto& [name, at] : {std::pair{"grey.png", kLeft}, std::pair{"twin.png", kRight}}) {
        Sprite* sprite = scene().addChild(Sprite::create(name));
        ASSERT_NE(sprite, nullptr);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(at);
        sprite->setScale(kScale);
        sprite->setColor({255, 200, 120});
    }

    const Image& shot = shoot();
    // All but the last rows and columns, which the twin's coloured pixel reaches.
    const int side = static_cast<int>(kScale * static_cast<float>(kGreySize.height)) - 2;
    int differing = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const auto row = shot.size().height - 1 - static_cast<int>(kLeft.y) - y;
            if (shot.at(static_cast<int>(kLeft.x) + x, row) != shot.at(static_cast<int>(kRight.x) + x, row))
                ++differing;
        }
    EXPECT_EQ(differing, 0);
}

TEST_F(AtlasTest, LargeGreyPicturesShareAPageAndEachDrawsItsOwnToItsEdges) {
    // Four of them fit side by side on a page; the fifth starts another.
    constexpr int kPictures = 5;
    constexpr int kPixels = 480;
    constexpr float kSide = 30;
    const auto greyOf = [](int picture) { return static_cast<std::uint8_t>(40 + 45 * picture); };
    const auto cornerOf = [&](int picture) { return Vec2{10 + (kSide + 10) * static_cast<float>(picture), 100}; };
    for (int picture = 0; picture < kPictures; ++picture) {
        const std::string name = fmt::format("pattern{}.png", picture);
        const std::uint8_t grey = greyOf(picture);
        writeSolid(name, {kPixels, kPixels}, {{grey, grey, grey}, kOpaqueAlpha});
        Sprite* sprite = scene().addChild(Sprite::create(name));
        ASSERT_NE(sprite, nullptr);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(cornerOf(picture));
        sprite->setScale(kSide / kPixels);
    }

    shoot();
    EXPECT_EQ(engine().drawStats().drawCalls, 2);
    // Along their edges too, where filtering would reach a neighbour on the page if nothing kept it off.
    constexpr float kInset = 0.5F;
    for (int picture = 0; picture < kPictures; ++picture) {
        SCOPED_TRACE(picture);
        const Vec2 low = cornerOf(picture) + Vec2{kInset, kInset};
        const Vec2 high = cornerOf(picture) + Vec2{kSide - kInset, kSide - kInset};
        const std::uint8_t grey = greyOf(picture);
        for (const Vec2 point : {low, high, Vec2{low.x, high.y}, Vec2{high.x, low.y}, (low + high) * 0.5F})
            EXPECT_TRUE(near(pixelAt(point), {grey, grey, grey}, 0)) << describe(pixelAt(point));
    }
}

} // namespace
} // namespace lumidor
