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

} // namespace
} // namespace lumidor
