#include "RenderFixture.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"

namespace lumidor {
namespace {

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
};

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
