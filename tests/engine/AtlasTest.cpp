#include "RenderFixture.h"
#include "engine/scene/Sprite.h"

namespace lumidor {
namespace {

constexpr int kColumns = 5;
constexpr int kRows = 6;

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

} // namespace
} // namespace lumidor
