/*
 * Checks how a fixed layout is fitted to screens of other shapes, first as plain arithmetic and
 * then in a rendered picture. The larger of the two scales is used, so the screen is covered and
 * the overflow is cut equally from both sides.
 */
#include "engine/render/Viewport.h"
#include "RenderFixture.h"
#include "engine/scene/Sprite.h"

namespace lumidor {
namespace {

TEST(Viewport, FillsTheScreenWithoutBordersAndCutsOffWhatOverflows) {
    struct Case {
        PixelSize screen;
        Rect visible;
    };
    // For 1080x2400 the scales are 1.5 and 1.875; the larger leaves 1080 / 1.875 = 576 units of
    // width, starting at (720 - 576) / 2 = 72.
    const Case cases[] = {
        {{1080, 1920}, {{0, 0}, {720, 1280}}},
        {{720, 1280}, {{0, 0}, {720, 1280}}},
        {{1080, 2400}, {{72, 0}, {576, 1280}}},
        {{1200, 1600}, {{0, 160}, {720, 960}}},
    };
    for (const Case& c : cases) {
        const Rect visible = Viewport::noBorderFit(c.screen, {720, 1280});
        EXPECT_NEAR(visible.origin.x, c.visible.origin.x, 1e-3) << c.screen.width << "x" << c.screen.height;
        EXPECT_NEAR(visible.origin.y, c.visible.origin.y, 1e-3);
        EXPECT_NEAR(visible.size.width, c.visible.size.width, 1e-3);
        EXPECT_NEAR(visible.size.height, c.visible.size.height, 1e-3);
        EXPECT_TRUE((Viewport{c.screen, visible}.fillsTheScreen()));
    }
}

TEST(Viewport, AWindowOfAnotherShapeThanItsLayoutHasBarsThatTheVisibleAreaLeaves) {
    const Rect laidOut{{0, 0}, {720, 1280}};
    EXPECT_TRUE((Viewport{{1080, 1920}, laidOut}.fillsTheScreen()));
    // One pixel more each way changes the shape slightly, and must still count as filled.
    EXPECT_TRUE((Viewport{{721, 1281}, laidOut}.fillsTheScreen()));
    EXPECT_FALSE((Viewport{{1280, 1280}, laidOut}.fillsTheScreen()));
    EXPECT_FALSE((Viewport{{720, 1400}, laidOut}.fillsTheScreen()));
}

class WideScreenTest : public RenderTest {
protected:
    WideScreenTest() : RenderTest({240, 320}, {240, 480}) {}
};

TEST_F(WideScreenTest, TheVisibleOriginIsTheScreensLowerLeftCorner) {
    EXPECT_EQ(engine().getVisibleRect(), (Rect{{0, 80}, {240, 320}}));
    writeSolid("red.png", {10, 10}, {kRed, 255});
    // The sprite is centred on (5, 85), covering heights 80 to 90, so it touches the screen's
    // lower left corner. Image rows count from the top, which makes row 317 height 82.
    scene().addChild(Sprite::create("red.png"))->setPosition(engine().getVisibleOrigin() + Vec2{5, 5});
    scene().addChild(Sprite::create("red.png"))->setPosition({120, 40});
    const Image& shot = shoot();
    EXPECT_TRUE(near(shot.at(2, 317), kRed));
    EXPECT_TRUE(near(shot.at(12, 317), kBlack));
    for (int x = 0; x < 240; ++x) EXPECT_TRUE(near(shot.at(x, 319 - 20), kBlack)) << x;
}

} // namespace
} // namespace lumidor
