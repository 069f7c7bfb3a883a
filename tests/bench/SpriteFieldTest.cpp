#include "bench/SpriteField.h"
#include "harness/HeadlessGame.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace lumidor {
namespace {

TEST(SpriteField, FiveHundredSpritesOfOneAtlasTakeOneDrawCall) {
    const TempFolder folder;
    ASSERT_TRUE(SpriteField::writeImages(folder.path()));
    HeadlessOptions options;
    options.assetFolders = {folder.path()};
    HeadlessGame game(options);
    SpriteField field;
    ASSERT_TRUE(game.launch(field));
    game.director().draw();
    EXPECT_EQ(game.director().drawStats().drawCalls, 1);

    // That one call draws them all: the first sprite and the last show their colours.
    const auto picture = game.screenshot();
    ASSERT_TRUE(picture);
    for (const int sprite : {0, SpriteField::kSprites - 1}) {
        const Vec2 at = SpriteField::startOf(sprite);
        const Rgba pixel = picture->at(static_cast<int>(at.x), picture->size().height - 1 - static_cast<int>(at.y));
        EXPECT_EQ(pixel.rgb(), SpriteField::colourOf(sprite)) << sprite;
    }
    EXPECT_TRUE(game.takeErrors().empty());
}

TEST(SpriteField, EveryFrameOfALongRunDrawsAllFiveHundred) {
    const TempFolder folder;
    ASSERT_TRUE(SpriteField::writeImages(folder.path()));
    HeadlessOptions options;
    options.assetFolders = {folder.path()};
    HeadlessGame game(options);
    SpriteField field;
    ASSERT_TRUE(game.launch(field));
    // Longer than the bench measures the field for at a time, in steps that meet every part of a sway.
    constexpr int kFrames = 900;
    constexpr int kStep = 7;
    for (int frame = 0; frame < kFrames; frame += kStep) {
        game.advance(kStep);
        ASSERT_TRUE(game.director().draw()) << "frame " << frame << " is the same as the one before";
        ASSERT_EQ(game.director().drawStats().items, SpriteField::kSprites) << "frame " << frame;
    }
}

} // namespace
} // namespace lumidor
