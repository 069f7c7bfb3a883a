/*
 * Checks sprites, nine-slices and progress timers by drawing them and reading pixels back, and
 * checks how the texture cache hands out, keeps and drops pictures. A test puts nodes into the
 * scene with add() or addChild(), calls shoot() for a frame and probes places worked out from
 * size, position and anchor. The cache is reached through engine().textures(); a sprite holds on
 * to its own texture, so the cache may let go of one that is still drawn.
 */
#include "engine/scene/Sprite.h"
#include "RenderFixture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ProgressTimer.h"
#include "support/LoggedLines.h"

namespace lumidor {
namespace {

class SpriteTest : public RenderTest {
protected:
    SpriteTest() {
        writeSolid("red.png", {20, 20}, {kRed, 255});
        // Left half red, right half blue; top half lighter, so flips and sub-rectangles show.
        writeImage("quads.png", {40, 40}, [](int x, int y) {
            // Picture rows count down from the top while scene y grows upward, so rows 0 to 19 are
            // the upper half on the screen.
            const std::uint8_t light = y < 20 ? 255 : 128;
            return x < 20 ? Rgba{light, 0, 0, 255} : Rgba{0, 0, light, 255};
        });
    }

    // A null sprite fails the expectation but does not end the test; addChild() passes null back,
    // so the position is set only on a real node. Callers that use the result at once need the
    // image to exist.
    Sprite* add(std::unique_ptr<Sprite> sprite, Vec2 position) {
        EXPECT_NE(sprite, nullptr);
        Sprite* added = scene().addChild(std::move(sprite));
        if (added) added->setPosition(position);
        return added;
    }
};

TEST_F(SpriteTest, AnchorsAtItsCentreAndStretchesOverItsContentSize) {
    add(Sprite::create("red.png"), {100, 100});
    Sprite* stretched = add(Sprite::create("red.png"), {50, 250});
    // Centred on (50, 250), it now covers x 20 to 80 and y 245 to 255.
    stretched->setContentSize({60, 10});
    // An anchor outside 0..1 moves the picture wholly off its position.
    Sprite* offset = add(Sprite::create("red.png"), {200, 100});
    // Anchor -1 is one width left of the picture's left edge, so the picture starts 20 to the
    // right of x 200 and covers 220 to 240.
    offset->setAnchorPoint({-1, 0.5F});
    shoot();

    EXPECT_PIXEL((Vec2{91, 91}), kRed);
    EXPECT_PIXEL((Vec2{108, 108}), kRed);
    EXPECT_PIXEL((Vec2{88, 100}), kBlack);
    EXPECT_PIXEL((Vec2{112, 100}), kBlack);
    EXPECT_PIXEL((Vec2{22, 250}), kRed);
    EXPECT_PIXEL((Vec2{78, 250}), kRed);
    EXPECT_PIXEL((Vec2{50, 257}), kBlack);
    EXPECT_PIXEL((Vec2{205, 100}), kBlack);
    EXPECT_PIXEL((Vec2{230, 100}), kRed);
    EXPECT_EQ(stretched->getContentSize(), (Size{60, 10}));
}

TEST_F(SpriteTest, FlipsAndSubRectanglesPickThePartOfThePicture) {
    struct Case {
        const char* what;
        bool flipX;
        bool flipY;
        Rgb left;
        Rgb right;
        Rgb top;
        Rgb bottomLeft;
    };
    const Rgb darkRed{128, 0, 0};
    const Case cases[] = {
        {"plain", false, false, kRed, kBlue, kRed, darkRed},
        {"flipped across", true, false, kBlue, kRed, kBlue, {0, 0, 128}},
        {"flipped upside down", false, true, darkRed, {0, 0, 128}, darkRed, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene().removeAllChildren();
        Sprite* sprite = add(Sprite::create("quads.png"), {100, 100});
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        shoot();
        // The picture covers 80 to 120 both ways. Left and right are read at y 110, in the upper
        // half, so turning the picture upside down darkens them too.
        EXPECT_PIXEL((Vec2{85, 115}), c.top);
        EXPECT_PIXEL((Vec2{85, 85}), c.bottomLeft);
        EXPECT_PIXEL((Vec2{85, 110}), c.left);
        EXPECT_PIXEL((Vec2{115, 110}), c.right);
    }

    scene().removeAllChildren();
    // The rectangle is measured from the picture's top left corner, so this is its lower right
    // quarter, dark blue throughout; the sprite takes the rectangle's size.
    Sprite* part = add(Sprite::create("quads.png", {{20, 20}, {20, 20}}), {100, 100});
    shoot();
    EXPECT_EQ(part->getContentSize(), (Size{20, 20}));
    EXPECT_PIXEL((Vec2{95, 95}), (Rgb{0, 0, 128}));
    EXPECT_PIXEL((Vec2{105, 105}), (Rgb{0, 0, 128}));
}

TEST_F(SpriteTest, APicturePastTheScreensCornersShowsTheSamePartOfItself) {
    // The picture's middle lies 20 pixels in from a corner of the 240 by 320 screen, so its quarters meet there.
    const Rgb darkRed{128, 0, 0};
    const Rgb darkBlue{0, 0, 128};
    for (const Vec2 middle : {Vec2{20, 20}, Vec2{220, 300}})
        for (const bool flipped : {false, true}) {
            SCOPED_TRACE(fmt::format("at {}, {}{}", middle.x, middle.y, flipped ? ", flipped across" : ""));
            scene().removeAllChildren();
            Sprite* sprite = add(Sprite::create("quads.png"), middle);
            // At four times its size the picture reaches 80 from its middle, 60 past two edges of
            // the screen. Whatever is left out there, the quarters must still meet at the middle,
            // flipped or not.
            sprite->setScale(4);
            sprite->setFlippedX(flipped);
            shoot();
            EXPECT_PIXEL((middle + Vec2{-10, 10}), (flipped ? kBlue : kRed));
            EXPECT_PIXEL((middle + Vec2{10, 10}), (flipped ? kRed : kBlue));
            EXPECT_PIXEL((middle + Vec2{-10, -10}), (flipped ? darkBlue : darkRed));
            EXPECT_PIXEL((middle + Vec2{10, -10}), (flipped ? darkRed : darkBlue));
        }
}

TEST_F(SpriteTest, ReadsFramesFromASheetAndAnimatesThem) {
    writeFile("sheet.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
<key>left.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>
<key>width</key><integer>20</integer><key>height</key><integer>40</integer></dict>
<key>right.png</key><dict><key>x</key><integer>20</integer><key>y</key><integer>0</integer>
<key>width</key><integer>20</integer><key>height</key><integer>40</integer></dict>
</dict></dict></plist>)");
    engine().textures().addSheet("sheet.plist", "quads.png");
    const SpriteFrame left = engine().textures().frameByName("left.png");
    const SpriteFrame right = engine().textures().frameByName("right.png");
    ASSERT_TRUE(left && right);

    Sprite* sprite = add(Sprite::createWithFrameName("right.png"), {100, 100});
    EXPECT_EQ(sprite->getContentSize(), (Size{20, 40}));
    shoot();
    EXPECT_PIXEL((Vec2{100, 110}), kBlue);

    // Each frame lasts 0.1 seconds: at 0.05 the first is shown, and 0.1 later, at 0.15, the
    // second.
    sprite->runAction(animate({left, right}, 0.1F));
    shoot(0.05F);
    EXPECT_PIXEL((Vec2{100, 110}), kRed);
    shoot(0.1F);
    EXPECT_PIXEL((Vec2{100, 110}), kBlue);

    // A name in two sheets comes from the one loaded first, until that one is removed.
    writeFile("zz.plist", R"(<plist><dict><key>frames</key><dict><key>left.png</key><dict><key>x</key><real>20</real>
<key>y</key><real>20</real><key>width</key><real>20</real><key>height</key><real>20</real></dict></dict></dict></plist>)");
    engine().textures().addSheet("zz.plist", "quads.png");
    EXPECT_EQ(engine().textures().frameByName("left.png").rect, left.rect);
    engine().textures().removeSheet("sheet.plist");
    EXPECT_EQ(engine().textures().frameByName("left.png").rect, (Rect{{20, 20}, {20, 20}}));
    engine().textures().removeSheet("zz.plist");
    const LoggedLines log;
    EXPECT_EQ(Sprite::createWithFrameName("left.png"), nullptr);
    EXPECT_EQ(log.lines.size(), 1U);
}

TEST_F(SpriteTest, ANineSliceKeepsItsCornersWhenStretched) {
    // A 30 by 30 picture: a red rim 10 wide around a green middle.
    writeImage("frame.png", {30, 30}, [](int x, int y) {
        const bool rim = x < 10 || x >= 20 || y < 10 || y >= 20;
        return Rgba{rim ? kRed : kGreen, 255};
    });
    const SpriteFrame frame = engine().textures().frameOfFile("frame.png");
    auto* box = scene().addChild(std::make_unique<NineSliceSprite>(frame, Rect{{10, 10}, {10, 10}}));
    // The box covers x 20 to 220 and y 110 to 210. Plain stretching would make the rim 67 wide and
    // 33 high, and the middle probes at x 45 and y 135 would be red.
    box->setContentSize({200, 100});
    box->setPosition({120, 160});
    shoot();
    // The rim stays 10 wide on every side; the middle fills the rest, blurred at its edges by the stretch.
    for (const Vec2 rim : {Vec2{25, 160}, Vec2{214, 160}, Vec2{120, 115}, Vec2{120, 205}}) EXPECT_PIXEL(rim, kRed);
    for (const Vec2 middle : {Vec2{45, 160}, Vec2{195, 160}, Vec2{120, 135}, Vec2{120, 185}})
        EXPECT_PIXEL(middle, kGreen);

    // From a rectangle of a larger picture, with the insets measured from the rectangle's corner.
    writeImage("pair.png", {60, 30}, [](int x, int y) {
        const bool rim = x < 40 || x >= 50 || y < 10 || y >= 20;
        return Rgba{x < 30 ? kBlue : rim ? kRed : kGreen, 255};
    });
    scene().removeAllChildren();
    // The blue half beside the rectangle must stay out of sight; insets taken from the whole
    // picture's corner would fall in it.
    const SpriteFrame part{engine().textures().frameOfFile("pair.png").texture, {{30, 0}, {30, 30}}};
    auto* fromPart = scene().addChild(std::make_unique<NineSliceSprite>(part, Rect{{10, 10}, {10, 10}}));
    fromPart->setContentSize({100, 60});
    fromPart->setPosition({120, 160});
    shoot();
    EXPECT_PIXEL((Vec2{73, 160}), kRed);
    EXPECT_PIXEL((Vec2{120, 160}), kGreen);
    EXPECT_PIXEL((Vec2{166, 186}), kRed);
}

TEST_F(SpriteTest, BlendModesMixWithWhatLiesBehind) {
    writeSolid("grey.png", {20, 20}, {128, 128, 128, 255});
    struct Case {
        BlendMode blend;
        std::uint8_t opacity;
        Rgb wanted;
    };
    // Over red: normal covers it, add sums, and glow adds the source times itself.
    const Case cases[] = {{BlendMode::Normal, 255, {128, 128, 128}},
                          {BlendMode::Normal, 128, {192, 64, 64}},
                          {BlendMode::Add, 255, {255, 128, 128}},
                          {BlendMode::Glow, 255, {255, 64, 64}}};
    for (const Case& c : cases) {
        scene().removeAllChildren();
        add(Sprite::create("red.png"), {100, 100})->setScale(3);
        Sprite* top = add(Sprite::create("grey.png"), {100, 100});
        // An opacity of 128 is about half, so normal mixing gives about 255 / 2 + 128 / 2 = 192 in
        // red and 64 in green and blue. Glow adds 128 * 128 / 255 = 64, while red stays at its
        // limit of 255.
        top->setBlendMode(c.blend);
        top->setOpacity(c.opacity);
        shoot();
        EXPECT_PIXEL((Vec2{100, 100}), c.wanted) << "blend " << static_cast<int>(c.blend) << " opacity " << +c.opacity;
        EXPECT_PIXEL((Vec2{100, 120}), kRed);
    }
}

// A frame whose first picture covers the screen opaquely is drawn without clearing it first; nothing of an earlier
// frame may show through a cover that is not opaque, or on a frame without one.
TEST_F(SpriteTest, NothingOfTheLastFrameShowsThroughWhatCoversTheScreen) {
    // 24 by 32 at ten times its size is exactly the 240 by 320 screen.
    writeSolid("green.png", {24, 32}, {kGreen, 255});
    writeImage("holed.png", {24, 32}, [](int x, int) { return x < 12 ? Rgba{kGreen, 255} : kTransparent; });
    const auto cover = [this](const std::string& picture, std::uint8_t opacity) {
        Sprite* sprite = add(Sprite::create(picture), {120, 160});
        sprite->setScale(10);
        sprite->setOpacity(opacity);
    };
    struct Case {
        const char* picture;
        std::uint8_t opacity;
        Rgb left;
        Rgb right;
    };
    // Half green over black gives (0, 128, 0); red left from the frame before would show as about
    // 127 in the first channel.
    const Case cases[] = {{"green.png", 255, kGreen, kGreen},
                          {"green.png", 128, {0, 128, 0}, {0, 128, 0}},
                          {"holed.png", 255, kGreen, kBlack},
                          {nullptr, 0, kBlack, kBlack}};
    for (const Case& c : cases) {
        scene().removeAllChildren();
        // The red frame covers both probed places, so anything left of it would be seen there.
        cover("red.png", 255);
        cover("red.png", 255);
        shoot();
        scene().removeAllChildren();
        if (c.picture) cover(c.picture, c.opacity);
        shoot();
        EXPECT_PIXEL((Vec2{60, 160}), c.left) << (c.picture ? c.picture : "nothing") << " " << +c.opacity;
        EXPECT_PIXEL((Vec2{180, 160}), c.right) << (c.picture ? c.picture : "nothing") << " " << +c.opacity;
    }
}

TEST_F(SpriteTest, AMissingImageGivesNullAndOneLogLine) {
    const LoggedLines log;
    EXPECT_EQ(Sprite::create("none.png"), nullptr);
    EXPECT_EQ(Sprite::create("none.png"), nullptr);
    EXPECT_EQ(Sprite::createWithFrameName("none"), nullptr);
    EXPECT_EQ(scene().addChild(Sprite::create("none.png")), nullptr);
    EXPECT_EQ(scene().getChildrenCount(), 0);
    // Three requests for none.png give one line between them, and the missing frame name gives the
    // other.
    ASSERT_EQ(log.lines.size(), 2U);
    EXPECT_THAT(log.lines[0], testing::HasSubstr("none.png"));
}

TEST_F(SpriteTest, PurgingTheCachesLeavesLiveSpritesDrawable) {
    add(Sprite::create("red.png"), {60, 100});
    writeFile("sheet.plist", R"(<plist><dict><key>frames</key><dict><key>blue</key><dict><key>x</key><real>20</real>
<key>y</key><real>0</real><key>width</key><real>20</real><key>height</key><real>20</real></dict></dict></dict></plist>)");
    engine().textures().addSheet("sheet.plist", "quads.png");
    add(Sprite::createWithFrameName("blue"), {160, 100});
    shoot();
    // The cache forgets its textures, but the two sprites hold theirs, so the next frame must look
    // the same.
    engine().textures().clear();
    engine().textures().removeUnusedTextures();
    shoot();
    EXPECT_PIXEL((Vec2{60, 100}), kRed);
    EXPECT_PIXEL((Vec2{160, 100}), kBlue);

    // A file removed by its path is read afresh on the next use.
    writeSolid("red.png", {20, 20}, {kGreen, 255});
    engine().textures().removeTexture("red.png");
    add(Sprite::create("red.png"), {60, 200});
    shoot();
    // Two textures of the same path now live side by side: the old sprite keeps the red one.
    EXPECT_PIXEL((Vec2{60, 100}), kRed);
    EXPECT_PIXEL((Vec2{60, 200}), kGreen);
}

TEST_F(SpriteTest, ATextureThatOnlyRemovedNodesHeldGoesWhenTheUpdateEnds) {
    Sprite* red = add(Sprite::create("red.png"), {60, 100});
    shoot();
    // Serials tell textures apart where an address would not, since a new texture may be given
    // that of a freed one. The frame returned here is dropped at the end of the statement, so the
    // test itself does not keep the texture alive.
    const std::uint64_t first = engine().textures().frameOfFile("red.png").texture->serial();
    red->removeFromParent();
    engine().textures().removeUnusedTexturesAfterUpdate();
    // The removed sprite lives until the update ends, and holds its texture so long.
    EXPECT_EQ(engine().textures().frameOfFile("red.png").texture->serial(), first);
    engine().update(0);
    EXPECT_NE(engine().textures().frameOfFile("red.png").texture->serial(), first);
}

TEST_F(SpriteTest, ProgressTimersClampAndSweepClockwiseFromTwelve) {
    writeSolid("white.png", {40, 40}, {kWhite, 255});
    const SpriteFrame frame = engine().textures().frameOfFile("white.png");
    auto* radial = scene().addChild(std::make_unique<ProgressTimer>(frame, ProgressTimer::Type::Radial));
    radial->setPosition({60, 100});
    auto* bar = scene().addChild(std::make_unique<ProgressTimer>(frame, ProgressTimer::Type::Bar));
    bar->setPosition({160, 100});
    // With the midpoint at the left edge the bar fills to the right.
    bar->setMidpoint({0, 0.5F});

    const auto quadrants = [&](Vec2 centre) {
        return std::array{pixelAt(centre + Vec2{10, 10}), pixelAt(centre + Vec2{10, -10}),
                          pixelAt(centre + Vec2{-10, -10}), pixelAt(centre + Vec2{-10, 10})};
    };
    struct Case {
        float percent;
        bool reverse;
        std::array<bool, 4> lit; ///< Top right, then clockwise.
    };
    // Reversed, 25 percent lights the quarter before twelve, top left, and 75 lights all but the
    // top right. 150 and -20 are held to 100 and 0.
    const Case cases[] = {{0, false, {false, false, false, false}},  {25, false, {true, false, false, false}},
                          {50, false, {true, true, false, false}},   {25, true, {false, false, false, true}},
                          {75, true, {false, true, true, true}},     {150, false, {true, true, true, true}},
                          {-20, false, {false, false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{}% {}", c.percent, c.reverse ? "reversed" : ""));
        radial->setPercentage(c.percent);
        radial->setReverseDirection(c.reverse);
        bar->setPercentage(c.percent);
        EXPECT_EQ(radial->getPercentage(), std::clamp(c.percent, 0.0F, 100.0F));
        shoot();
        const auto seen = quadrants({60, 100});
        for (int i = 0; i < 4; ++i) EXPECT_EQ(near(seen[i], kWhite), c.lit[i]) << "quadrant " << i;
        // The bar is 40 wide from x 140, so 25 percent fills 10, up to 150; the probes at 149 and
        // 153 lie on either side of that edge.
        const float filled = std::clamp(c.percent, 0.0F, 100.0F) * 0.4F;
        // At an empty or a full bar one of the two probes would fall outside the picture, so it is
        // left out.
        if (filled > 2) {
            EXPECT_PIXEL((Vec2{141 + filled - 2, 100}), kWhite);
        }
        if (filled < 38) {
            EXPECT_PIXEL((Vec2{141 + filled + 2, 100}), kBlack);
        }
    }
}

TEST_F(SpriteTest, ARadialAboutACornerSweepsOnlyWhatThePictureHolds) {
    writeSolid("white.png", {40, 40}, {kWhite, 255});
    auto* timer = scene().addChild(
        std::make_unique<ProgressTimer>(engine().textures().frameOfFile("white.png"), ProgressTimer::Type::Radial));
    timer->setPosition({120, 160});
    timer->setMidpoint({0.9999F, 0.9999F});
    // From the top right corner, 6 o'clock runs down the right edge and 9 o'clock along the top.
    const Vec2 nearRightEdge{136, 144};
    const Vec2 nearTopEdge{104, 176};
    struct Case {
        float percent;
        bool reverse;
        bool right;
        bool top;
    };
    // Seen from the corner, the picture fills only the quarter from 50 to 75 percent clockwise.
    // The probe by the right edge is passed at about 52 percent and the one by the top at about
    // 73, so 60 lights just the first. Reversed, the picture lies between 25 and 50 percent and
    // the order turns round: the top at about 27, the right at about 48.
    const Case cases[] = {{50, false, false, false}, {60, false, true, false}, {75, false, true, true},
                          {25, true, false, false},  {40, true, false, true},  {50, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{}% {}", c.percent, c.reverse ? "reversed" : ""));
        timer->setPercentage(c.percent);
        timer->setReverseDirection(c.reverse);
        shoot();
        EXPECT_EQ(near(pixelAt(nearRightEdge), kWhite), c.right);
        EXPECT_EQ(near(pixelAt(nearTopEdge), kWhite), c.top);
    }

    // A progress action runs from where the timer stands; one from a given start sets it first.
    timer->setReverseDirection(false);
    timer->setPercentage(10);
    // Half of the one second brings the timer to 20, midway between 10 and 30.
    timer->runAction(progressTo(1, 30));
    engine().update(0);
    engine().update(0.5F);
    EXPECT_NEAR(timer->getPercentage(), 20, 0.5F);
    // Otherwise the first action would go on setting the percentage along with the next one.
    timer->stopAllActions();
    timer->runAction(progressFromTo(0.5F, 50, 75));
    engine().update(0);
    engine().update(0.25F);
    EXPECT_NEAR(timer->getPercentage(), 62.5F, 0.5F);
    // Half a second is longer than the 0.25 left, and the action must end on exactly 75 without
    // overshooting.
    engine().update(0.5F);
    EXPECT_EQ(timer->getPercentage(), 75);
}

} // namespace
} // namespace lumidor
