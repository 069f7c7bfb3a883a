#include "bench/SpriteField.h"
#include "harness/HeadlessGame.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace lumidor {
namespace {

HeadlessOptions fieldOptions(const TempFolder& folder) {
    EXPECT_TRUE(SpriteField::writeImages(folder.path()));
    HeadlessOptions options;
    options.assetFolders = {folder.path()};
    return options;
}

class SpriteFieldTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_game.launch(m_field)); }

    TempFolder m_folder;
    HeadlessGame m_game{fieldOptions(m_folder)};
    SpriteField m_field;
};

TEST_F(SpriteFieldTest, FiveHundredSpritesOfOneAtlasTakeOneDrawCall) {
    m_game.director().draw();
    EXPECT_EQ(m_game.director().drawStats().drawCalls, 1);

    // That one call draws them all: the first sprite and the last show their colours.
    const auto picture = m_game.screenshot();
    ASSERT_TRUE(picture);
    for (const int sprite : {0, SpriteField::kSprites - 1}) {
        const Vec2 at = SpriteField::startOf(sprite);
        const Rgba pixel = picture->at(static_cast<int>(at.x), picture->size().height - 1 - static_cast<int>(at.y));
        EXPECT_EQ(pixel.rgb(), SpriteField::colourOf(sprite)) << sprite;
    }
    EXPECT_TRUE(m_game.takeErrors().empty());
}

TEST_F(SpriteFieldTest, EveryFrameOfALongRunDrawsAllFiveHundred) {
    // Longer than the bench measures the field for at a time, in steps that meet every part of a sway.
    constexpr int kFrames = 900;
    constexpr int kStep = 7;
    for (int frame = 0; frame < kFrames; frame += kStep) {
        m_game.advance(kStep);
        ASSERT_TRUE(m_game.director().draw()) << "frame " << frame << " is the same as the one before";
        ASSERT_EQ(m_game.director().drawStats().items, SpriteField::kSprites) << "frame " << frame;
    }
}

} // namespace
} // namespace lumidor
