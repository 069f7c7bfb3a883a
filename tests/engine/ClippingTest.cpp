#include "RenderFixture.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace lumidor {
namespace {

// The fixture's screen.
constexpr PixelSize kScreen{240, 320};

class ClippingTest : public RenderTest {
protected:
    ClippingTest() { writeSolid("white.png", {8, 8}, {kWhite, 255}); }

    /// A sprite that covers the whole screen, as the clipped content.
    Sprite* fill(Node& parent, Rgb color) {
        auto* sprite = parent.addChild(Sprite::create("white.png"));
        sprite->setContentSize({480, 640});
        sprite->setColor(color);
        sprite->setPosition(parent.convertToNodeSpace({120, 160}));
        return sprite;
    }

    static std::unique_ptr<DrawNode> triangle(Vec2 a, Vec2 b, Vec2 c) {
        auto stencil = std::make_unique<DrawNode>();
        stencil->drawPolygon({a, b, c});
        return stencil;
    }

    /// Half-transparent red over a blue screen: a part drawn twice, or not at all, shows in its colour.
    Sprite* glaze(ClippingNode& clip) {
        fill(scene(), kBlue)->setLocalZOrder(-1);
        Sprite* glass = fill(clip, kRed);
        glass->setOpacity(kHalf);
        return glass;
    }

    /// The pixels whose centres lie clearly inside or clearly outside the shape, as the node sees it, that do not
    /// show the glazed or the bare colour.
    std::vector<Vec2> misdrawn(const Node& node, const std::function<bool(Vec2)>& inside, float margin) {
        const Rgb glazed{128, 0, 127};
        std::vector<Vec2> wrong;
        for (int y = 0; y < kScreen.height; ++y)
            for (int x = 0; x < kScreen.width; ++x) {
                const Vec2 centre{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
                const Vec2 local = node.convertToNodeSpace(centre);
                const bool in = inside(local);
                const bool nearEdge = in != inside(local + Vec2{margin, 0}) || in != inside(local - Vec2{margin, 0}) ||
                                      in != inside(local + Vec2{0, margin}) || in != inside(local - Vec2{0, margin});
                if (!nearEdge && !near(pixelAt(centre), in ? glazed : kBlue)) wrong.push_back(centre);
            }
        return wrong;
    }

    static constexpr std::uint8_t kHalf = 128;
};

/// Whether a point lies inside the outline, counting the crossings of a ray to the right.
bool within(const std::vector<Vec2>& outline, Vec2 point) {
    bool in = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[i], b = outline[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
    }
    return in;
}

TEST_F(ClippingTest, ARectangleShowsItsChildrenOnlyInside) {
    auto* clip = scene().addChild(std::make_unique<ClippingNode>());
    clip->setContentSize({100, 50});
    clip->setPosition({20, 30});
    fill(*clip, kRed);
    shoot();
    EXPECT_PIXEL((Vec2{21, 31}), kRed);
    EXPECT_PIXEL((Vec2{118, 78}), kRed);
    EXPECT_PIXEL((Vec2{18, 50}), kBlack);
    EXPECT_PIXEL((Vec2{122, 50}), kBlack);
    EXPECT_PIXEL((Vec2{60, 82}), kBlack);
}

TEST_F(ClippingTest, StencilsAndRectanglesNestAndFollowTransforms) {
    // A turned square, a triangle within it, and a rectangle within that: only where all three agree is red.
    auto* outer = scene().addChild(std::make_unique<ClippingNode>());
    outer->setContentSize({100, 100});
    outer->setAnchorPoint(kAnchorCentre);
    outer->setPosition({120, 160});
    outer->setRotation(45);
    auto* middle = outer->addChild(std::make_unique<ClippingNode>(triangle({-100, 0}, {100, 0}, {-100, 200})));
    auto* inner = middle->addChild(std::make_unique<ClippingNode>());
    inner->setContentSize({400, 400});
    inner->setPosition({-150, -150});
    fill(*inner, kRed);
    shoot();

    // Inside the diamond, near its left corner.
    EXPECT_PIXEL((Vec2{55, 160}), kRed);
    // The corners of the upright square lie outside the diamond.
    EXPECT_PIXEL((Vec2{75, 115}), kBlack);
    EXPECT_PIXEL((Vec2{165, 205}), kBlack);
    EXPECT_PIXEL((Vec2{120, 235}), kBlack);
    // The triangle keeps x + y < 100 of the turned square, the diamond's left half.
    EXPECT_PIXEL((Vec2{185, 160}), kBlack);
    EXPECT_PIXEL((Vec2{130, 160}), kBlack);
    EXPECT_PIXEL((Vec2{110, 160}), kRed);
    EXPECT_PIXEL((Vec2{85, 139}), kRed);

    // The innermost rectangle now keeps y > 30 of the turned square.
    inner->setPosition({-150, 30});
    shoot();
    EXPECT_PIXEL((Vec2{106, 188}), kRed);
    EXPECT_PIXEL((Vec2{85, 139}), kBlack);
}

TEST_F(ClippingTest, AConcaveTurnedShapeShowsItsContentOnceEverywhereInside) {
    // The shape is cut into triangles and the picture's two triangles cross their seams at a slant.
    const std::vector<Vec2> outline{{-80, -100}, {80, -100}, {80, -20}, {0, 20}, {0, 100}, {-80, 100}};
    auto stencil = std::make_unique<DrawNode>();
    stencil->drawPolygon(outline);
    auto* clip = scene().addChild(std::make_unique<ClippingNode>(std::move(stencil)));
    clip->setPosition({120, 160});
    clip->setRotation(30);
    glaze(*clip)->setRotation(17);
    shoot();
    const auto wrong = misdrawn(
        *clip, [&](Vec2 local) { return within(outline, local); }, 1.5F);
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " pixels, the first at " << wrong.front().x << ", "
                               << wrong.front().y;
}

TEST_F(ClippingTest, OverlappingPolygonsOfAStencilShowTheContentOnceWhereTheyOverlap) {
    auto stencil = std::make_unique<DrawNode>();
    const std::vector<Vec2> left{{20, 60}, {140, 60}, {140, 200}, {20, 200}};
    const std::vector<Vec2> right{{90, 120}, {220, 120}, {220, 260}, {90, 260}};
    stencil->drawPolygon(left);
    stencil->drawPolygon(right);
    auto* clip = scene().addChild(std::make_unique<ClippingNode>(std::move(stencil)));
    glaze(*clip);
    shoot();
    const auto inEither = [&](Vec2 point) { return within(left, point) || within(right, point); };
    const auto wrong = misdrawn(*clip, inEither, 1.5F);
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " pixels, the first at " << wrong.front().x << ", "
                               << wrong.front().y;

    // Such a frame is drawn apart and copied to the screen; the frames after it blend and clip as before.
    clip->setStencil(nullptr);
    clip->setContentSize({100, 100});
    shoot();
    EXPECT_PIXEL((Vec2{50, 50}), (Rgb{128, 0, 127}));
    EXPECT_PIXEL((Vec2{150, 50}), kBlue);
}

TEST_F(ClippingTest, DozensOnScreenEachClipTheirOwnChildren) {
    constexpr int kColumns = 6;
    constexpr int kRows = 8;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Vec2 centre{20.0F + 40 * column, 20.0F + 40 * row};
            auto* clip = scene().addChild(std::make_unique<ClippingNode>(
                triangle(centre + Vec2{-15, -15}, centre + Vec2{15, -15}, centre + Vec2{-15, 15})));
            fill(*clip, (row + column) % 2 ? kRed : kGreen);
        }
    }
    shoot();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Vec2 centre{20.0F + 40 * column, 20.0F + 40 * row};
            EXPECT_PIXEL(centre + (Vec2{-8, -8}), (row + column) % 2 ? kRed : kGreen);
            EXPECT_PIXEL(centre + (Vec2{8, 8}), kBlack);
        }
    }
    // Content of one picture inside shapes of one polygon each needs no stencil, and is drawn all at once.
    EXPECT_EQ(engine().drawStats().drawCalls, 1);
}

TEST_F(ClippingTest, ACutShapeFollowsItsContentAndItsShapeFromFrameToFrame) {
    // A frame may take the last frame's cuts: whichever of the two moves, the shown part moves with it.
    auto* clip = scene().addChild(std::make_unique<ClippingNode>(triangle({20, 20}, {220, 20}, {20, 300})));
    auto* square = clip->addChild(Sprite::create("white.png"));
    square->setContentSize({40, 40});
    square->setColor(kRed);
    square->setPosition({60, 60});
    shoot();
    EXPECT_PIXEL((Vec2{60, 60}), kRed);
    shoot();
    EXPECT_PIXEL((Vec2{60, 60}), kRed);

    // The triangle's long side crosses the square there, and its far corner is cut away.
    square->setPosition({180, 60});
    shoot();
    EXPECT_PIXEL((Vec2{60, 60}), kBlack);
    EXPECT_PIXEL((Vec2{165, 45}), kRed);
    EXPECT_PIXEL((Vec2{195, 75}), kBlack);

    clip->getStencil()->setPosition({40, 0});
    shoot();
    EXPECT_PIXEL((Vec2{165, 45}), kRed);
    EXPECT_PIXEL((Vec2{195, 75}), kRed);
}

TEST_F(ClippingTest, PicturesCutToTheSameShapeInTurnDrawWhereTheyAreAsOthersComeAndGo) {
    // Two clips of the same shape, whose pictures are cut in one run: the second clip's come after the first's.
    const auto clipAt = [this] {
        return scene().addChild(std::make_unique<ClippingNode>(triangle({20, 20}, {220, 20}, {20, 300})));
    };
    ClippingNode* first = clipAt();
    ClippingNode* second = clipAt();
    const auto square = [](ClippingNode& clip, Vec2 at, Rgb color) {
        auto* sprite = clip.addChild(Sprite::create("white.png"));
        sprite->setContentSize({20, 20});
        sprite->setColor(color);
        sprite->setPosition(at);
        return sprite;
    };
    Sprite* red = square(*first, {40, 40}, kRed);
    Sprite* green = square(*first, {80, 40}, kGreen);
    square(*first, {120, 40}, kBlue);
    square(*second, {40, 100}, kWhite);
    const auto expectShown = [this](std::initializer_list<std::pair<Vec2, Rgb>> shown) {
        shoot();
        for (const auto& [at, color] : shown) EXPECT_PIXEL(at, color);
    };
    for (int frame = 0; frame < 2; ++frame)
        expectShown({{{40, 40}, kRed}, {{80, 40}, kGreen}, {{120, 40}, kBlue}, {{40, 100}, kWhite}});

    // Each frame after the one that changes draws the same as that one.
    green->removeFromParent();
    for (int frame = 0; frame < 2; ++frame)
        expectShown({{{40, 40}, kRed}, {{80, 40}, kBlack}, {{120, 40}, kBlue}, {{40, 100}, kWhite}});
    red->setPosition({80, 70});
    for (int frame = 0; frame < 2; ++frame)
        expectShown({{{40, 40}, kBlack}, {{80, 70}, kRed}, {{120, 40}, kBlue}, {{40, 100}, kWhite}});
    square(*first, {160, 40}, kGreen);
    first->removeFromParent();
    for (int frame = 0; frame < 2; ++frame)
        expectShown({{{80, 70}, kBlack}, {{120, 40}, kBlack}, {{160, 40}, kBlack}, {{40, 100}, kWhite}});
}

TEST_F(ClippingTest, AShapeWithNothingShownInsideCostsNoStencilUntilSomethingIs) {
    // Two polygons may overlap, so their shape is drawn into the stencil.
    auto stencil = triangle({20, 20}, {220, 20}, {20, 300});
    stencil->drawPolygon({{120, 20}, {220, 20}, {220, 120}});
    auto* clip = scene().addChild(std::make_unique<ClippingNode>(std::move(stencil)));
    Sprite* glass = fill(*clip, kRed);
    glass->setVisible(false);
    shoot();
    EXPECT_EQ(engine().drawStats().stencilClips, 0);
    EXPECT_PIXEL((Vec2{40, 40}), kBlack);

    glass->setVisible(true);
    shoot();
    EXPECT_EQ(engine().drawStats().stencilClips, 1);
    EXPECT_PIXEL((Vec2{40, 40}), kRed);
    EXPECT_PIXEL((Vec2{200, 100}), kRed);
    EXPECT_PIXEL((Vec2{200, 200}), kBlack);
}

TEST_F(ClippingTest, PicturesAfterAPieceOfOneTriangleDrawWhereTheyAreAndNothingBetween) {
    // The picture cut to a triangle is a single triangle; the squares after it share its draw call.
    auto* clip = scene().addChild(std::make_unique<ClippingNode>(triangle({20, 20}, {100, 20}, {20, 100})));
    fill(*clip, kRed);
    for (const Vec2 at : {Vec2{150, 40}, Vec2{200, 40}, Vec2{150, 250}}) {
        auto* square = scene().addChild(Sprite::create("white.png"));
        square->setContentSize({20, 20});
        square->setPosition(at);
    }
    shoot();
    EXPECT_PIXEL((Vec2{30, 30}), kRed);
    EXPECT_PIXEL((Vec2{80, 80}), kBlack);
    for (const Vec2 at : {Vec2{150, 40}, Vec2{200, 40}, Vec2{150, 250}}) EXPECT_PIXEL(at, kWhite);
    for (const Vec2 between : {Vec2{120, 40}, Vec2{175, 40}, Vec2{150, 150}, Vec2{200, 250}})
        EXPECT_PIXEL(between, kBlack);
}

TEST_F(ClippingTest, ACutOffClipDrawsNothingAndHidesNothingElse) {
    auto* clip = scene().addChild(std::make_unique<ClippingNode>());
    clip->setContentSize({10, 10});
    clip->setPosition({-100, -100});
    fill(*clip, kRed);
    auto* after = scene().addChild(Sprite::create("white.png"));
    after->setPosition({120, 160});
    shoot();
    EXPECT_PIXEL((Vec2{5, 5}), kBlack);
    EXPECT_PIXEL((Vec2{120, 160}), kWhite);
}

} // namespace
} // namespace lumidor
