/*
 * Builds small scenes, steps the engine and checks the outcome through screen pixels, node
 * geometry, draw counts and the state of textures. Nodes go into the fixture's scene, which owns
 * them, while the tests keep raw pointers for later changes and questions. engine().update()
 * advances time and actions; engine().draw() then draws if it must and returns whether it did.
 * shoot() makes a frame whose pixels can be read, with y growing upward from the lower left
 * corner.
 */
#include "RenderFixture.h"
#include "engine/action/Actions.h"
#include "engine/render/Atlas.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

namespace lumidor {
namespace {

// The picture is white because a sprite's colour tints it, so one file serves for squares of
// different colours.
class SceneTreeTest : public RenderTest {
protected:
    SceneTreeTest() { writeSolid("white.png", {20, 20}, {kWhite, 255}); }

    // The position is the square's centre in the parent's space: at {100, 100} in the scene it
    // covers 90 to 110 both ways. The parent owns the sprite, so the returned pointer is good only
    // as long as the tree keeps it.
    Sprite* square(Node& parent, Rgb color, Vec2 position, int z = 0) {
        auto sprite = Sprite::create("white.png");
        sprite->setColor(color);
        sprite->setPosition(position);
        return parent.addChild(std::move(sprite), z);
    }
};

TEST_F(SceneTreeTest, DrawsByZThenArrivalAndGlobalZBeatsTheTree) {
    struct Case {
        const char* what;
        std::function<void(Sprite& first, Sprite& second)> change;
        Rgb onTop;
    };
    // Both squares start with local z 0. Setting z to the value it already has must not be skipped
    // as no change, since it moves the node to the end of the arrival order.
    const Case cases[] = {
        {"later arrival on top", [](Sprite&, Sprite&) {}, kBlue},
        {"higher z on top", [](Sprite& first, Sprite&) { first.setLocalZOrder(1); }, kRed},
        {"setting z again is a new arrival", [](Sprite& first, Sprite&) { first.setLocalZOrder(0); }, kRed},
        {"global z over a later sibling", [](Sprite& first, Sprite&) { first.setGlobalZOrder(1); }, kRed},
        {"global z over a higher z",
         [](Sprite& first, Sprite& second) {
             second.setLocalZOrder(5);
             first.setGlobalZOrder(1);
         },
         kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene().removeAllChildren();
        Sprite* first = square(scene(), kRed, {100, 100});
        Sprite* second = square(scene(), kBlue, {110, 100});
        c.change(*first, *second);
        shoot();
        // The squares cover x 90 to 110 and 100 to 120, so 105 lies in their overlap.
        EXPECT_PIXEL((Vec2{105, 100}), c.onTop);
    }
}

TEST_F(SceneTreeTest, AButtonLiftedByGlobalZTakesItsImagesWithIt) {
    auto* button = scene().addChild(std::make_unique<Button>(Looks{Sprite::create("white.png"), nullptr, nullptr}));
    button->setColor(kRed);
    button->setPosition({100, 100});
    button->setGlobalZOrder(1);
    // Added later at the same place, this square would hide the button's image if the image stayed
    // in the tree's order.
    square(scene(), kBlue, {100, 100});
    shoot();
    EXPECT_PIXEL((Vec2{100, 100}), kRed);
}

TEST_F(SceneTreeTest, NegativeZDrawsBehindTheParent) {
    Sprite* parent = square(scene(), kRed, {100, 100});
    // The parent's corner is at (90, 90), so this square is centred on (90, 100) and covers x 80
    // to 100. Its half over the parent must be hidden and its other half seen.
    square(*parent, kBlue, {0, 10}, -1);
    square(*parent, kGreen, {20, 10}, 0);
    shoot();
    // The parent's lower-left corner is its children's origin.
    EXPECT_PIXEL((Vec2{95, 100}), kRed);
    EXPECT_PIXEL((Vec2{85, 100}), kBlue);
    EXPECT_PIXEL((Vec2{105, 100}), kGreen);
    EXPECT_PIXEL((Vec2{115, 100}), kGreen);
}

TEST_F(SceneTreeTest, VisibilityIsInheritedButOpacityAndColourAreNot) {
    Sprite* hidden = square(scene(), kRed, {50, 100});
    Sprite* hiddenChild = square(*hidden, kRed, {10, 10});
    hidden->setVisible(false);
    Sprite* faded = square(scene(), kRed, {150, 100});
    faded->setOpacity(0);
    faded->setColor(kBlack);
    // From the parent's corner at (140, 90) this lands on (150, 130), clear of the parent. Full
    // green there shows that neither the opacity of 0 nor the black tint reached the child.
    square(*faded, kGreen, {10, 40});
    shoot();
    EXPECT_PIXEL((Vec2{50, 100}), kBlack);
    EXPECT_TRUE(hiddenChild->isVisible());
    EXPECT_FALSE(hiddenChild->isShown());
    EXPECT_PIXEL((Vec2{150, 100}), kBlack);
    EXPECT_PIXEL((Vec2{150, 130}), kGreen);
}

// Unlike child sprites, the images given in Looks must take on the colour and opacity of their
// item or button: red tests the colour on the item, black tests the opacity on the button.
TEST_F(SceneTreeTest, AMenuItemPassesItsOpacityAndColourToItsOwnImages) {
    auto* menu = scene().addChild(std::make_unique<Menu>());
    auto* item = menu->addChild(
        std::make_unique<MenuItem>(Looks{Sprite::create("white.png"), nullptr, nullptr}, [](MenuItem&) {}));
    item->setPosition({100, 100});
    item->setColor(kRed);
    auto* button = scene().addChild(std::make_unique<Button>(Looks{Sprite::create("white.png"), nullptr, nullptr}));
    button->setPosition({160, 100});
    button->setOpacity(0);
    shoot();
    // A menu at (0, 0) adds no offset; the item anchors at its centre.
    EXPECT_PIXEL((Vec2{91, 91}), kRed);
    EXPECT_PIXEL((Vec2{108, 108}), kRed);
    EXPECT_PIXEL((Vec2{112, 100}), kBlack);
    EXPECT_PIXEL((Vec2{160, 100}), kBlack);
}

TEST_F(SceneTreeTest, BoxesIncludeScaleAndWorkOnHiddenNodes) {
    Node* parent = scene().addChild(std::make_unique<Node>());
    parent->setPosition({10, 20});
    parent->setScale(2);
    parent->setVisible(false);
    Sprite* sprite = square(*parent, kRed, {30, 40});
    sprite->setScale(1.5F, 0.5F);
    // Scale 1.5 by 0.5 makes the 20 by 20 sprite 30 by 10, centred on (30, 40), hence the origin
    // (15, 35).
    EXPECT_EQ(sprite->getBoundingBox(), (Rect{{15, 35}, {30, 10}}));
    // The parent doubles this and adds its position: 15 * 2 + 10 = 40, 35 * 2 + 20 = 90, and the
    // size becomes 60 by 20.
    EXPECT_EQ(sprite->getWorldBoundingBox(), (Rect{{40, 90}, {60, 20}}));
    EXPECT_EQ(sprite->getScaleX(), 1.5F);
    sprite->setRotation(370);
    // An angle past a full turn is kept as given, not reduced to 10.
    EXPECT_EQ(sprite->getRotation(), 370);
    EXPECT_EQ((Vec2{}.normalized()), (Vec2{}));
}

TEST_F(SceneTreeTest, WorldConversionWorksDetachedAndThroughATilt) {
    Node root;
    root.setPosition({100, 200});
    root.setRotation(30);
    auto* tilted = root.addChild(std::make_unique<Node>());
    tilted->setContentSize({200, 100});
    tilted->setAnchorPoint(kAnchorCentre);
    tilted->setTilt(-40);
    for (const Vec2 local : {Vec2{0, 0}, Vec2{200, 100}, Vec2{37, 81}}) {
        const Vec2 back = tilted->convertToNodeSpace(tilted->convertToWorldSpace(local));
        EXPECT_NEAR(back.x, local.x, 1e-2);
        EXPECT_NEAR(back.y, local.y, 1e-2);
    }
    // Leaning the top away makes it narrower than the bottom, and the line through the anchor keeps its place.
    root.setRotation(0);
    const Vec2 topLeft = tilted->convertToWorldSpace({0, 100});
    const Vec2 topRight = tilted->convertToWorldSpace({200, 100});
    const Vec2 bottomLeft = tilted->convertToWorldSpace({0, 0});
    const Vec2 bottomRight = tilted->convertToWorldSpace({200, 0});
    EXPECT_LT(topRight.x - topLeft.x, bottomRight.x - bottomLeft.x);
    // Without the tilt both edges would be 50 from the anchor's line at y 200. The top edge,
    // leaning away, comes out nearer to it than the bottom edge.
    EXPECT_LT(topLeft.y - 200, 200 - bottomLeft.y);
    // The left end of the anchor's line: 100 left of the anchor, which the root puts at (100,
    // 200), so x is 0.
    const Vec2 middle = tilted->convertToWorldSpace({0, 50});
    EXPECT_NEAR(middle.x, 0, 1e-3);
    EXPECT_NEAR(middle.y, 200, 1e-3);
}

// A node keeps its map to its parent between frames, so each change must reach it.
TEST_F(SceneTreeTest, APlaceKeptFromTheLastFrameFollowsEveryChangeOfTheNodeAndItsAncestors) {
    // Two equal trees take the same change. The kept one is asked for its place before and during
    // it, so it has a stored map that could go stale; the fresh one is asked only at the end and
    // gives the value to expect.
    struct Tree {
        Node* parent;
        Node* other;
        Node* node;
    };
    const auto grow = [this] {
        Node* root = scene().addChild(std::make_unique<Node>());
        root->setPosition({5, 7});
        Node* parent = root->addChild(std::make_unique<Node>());
        parent->setPosition({30, 40});
        parent->setRotation(15);
        Node* other = root->addChild(std::make_unique<Node>());
        other->setPosition({-20, 60});
        other->setScale(0.5F);
        Node* node = parent->addChild(std::make_unique<Node>());
        node->setContentSize({40, 20});
        node->setAnchorPoint({0.25F, 0.5F});
        node->setPosition({10, 5});
        return Tree{parent, other, node};
    };
    const auto placeOf = [](const Tree& tree) {
        // The world points depend on the whole chain of parents, the bounding box only on the
        // node's own map to its parent.
        return std::array{tree.node->convertToWorldSpace({0, 0}), tree.node->convertToWorldSpace({40, 20}),
                          tree.node->getBoundingBox().origin};
    };
    struct Case {
        const char* what;
        std::function<void(const Tree&)> change;
    };
    const Case cases[] = {
        {"position",
         [](const Tree& t) {
             t.node->setPosition({12, 9});
         }},
        {"x", [](const Tree& t) { t.node->setPositionX(-3); }},
        {"y", [](const Tree& t) { t.node->setPositionY(8); }},
        {"anchor",
         [](const Tree& t) {
             t.node->setAnchorPoint({0.75F, 1.5F});
         }},
        {"size",
         [](const Tree& t) {
             t.node->setContentSize({10, 60});
         }},
        {"scale", [](const Tree& t) { t.node->setScale(2); }},
        {"scales", [](const Tree& t) { t.node->setScale(2, 3); }},
        {"scale x", [](const Tree& t) { t.node->setScaleX(-1); }},
        {"scale y", [](const Tree& t) { t.node->setScaleY(0.5F); }},
        {"rotation", [](const Tree& t) { t.node->setRotation(100); }},
        {"tilt", [](const Tree& t) { t.node->setTilt(-30); }},
        {"parent's position",
         [](const Tree& t) {
             t.parent->setPosition({0, 0});
         }},
        {"parent's rotation", [](const Tree& t) { t.parent->setRotation(-60); }},
        {"parent's scale", [](const Tree& t) { t.parent->setScale(3); }},
        {"grandparent's tilt", [](const Tree& t) { t.parent->getParent()->setTilt(20); }},
        {"another parent", [](const Tree& t) { t.node->moveToParent(*t.other); }},
        {"actions on the node and its parent",
         [](const Tree& t) {
             t.node->runAction(spawn(rotateBy(1, 90), scaleTo(1, 2)));
             t.parent->runAction(moveBy(1, {50, -20}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene().removeAllChildren();
        const Tree kept = grow();
        const Tree fresh = grow();
        const auto before = placeOf(kept);
        c.change(kept);
        c.change(fresh);
        // The half second takes the one-second actions to their middle; for the direct changes
        // these are just two more frames.
        for (const float dt : {0.0F, 0.5F}) {
            engine().update(dt);
            // Called for its effect: the kept tree works out its place after this step, so that
            // the next step has a stored map to make out of date.
            placeOf(kept);
        }
        const auto seen = placeOf(kept);
        const auto wanted = placeOf(fresh);
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_NEAR(seen[i].x, wanted[i].x, 1e-3) << i;
            EXPECT_NEAR(seen[i].y, wanted[i].y, 1e-3) << i;
        }
        // Without this a change that did nothing in either tree would pass.
        EXPECT_NE(seen, before);
    }
}

TEST_F(SceneTreeTest, ASpriteDrawnAgainFollowsAnActionOnItsParent) {
    Node* parent = scene().addChild(std::make_unique<Node>());
    Sprite* sprite = square(*parent, kRed, {100, 100});
    shoot();
    EXPECT_PIXEL((Vec2{100, 100}), kRed);
    parent->runAction(moveBy(0.5F, {60, 0}));
    sprite->runAction(scaleTo(0.5F, 2));
    shoot(0);
    shoot(0.5F);
    EXPECT_PIXEL((Vec2{100, 100}), kBlack);
    // The sprite is now centred on (160, 100) and 40 wide, up to x 180. Unscaled it would end at
    // 170, so 178 is red only if both actions reached the drawing.
    EXPECT_PIXEL((Vec2{160 + 18, 100}), kRed);
}

TEST_F(SceneTreeTest, AFrameInWhichNothingVisibleChangedIsNotDrawnAgain) {
    Sprite* sprite = square(scene(), kRed, {100, 100});
    Sprite* hidden = square(scene(), kBlue, {50, 50});
    hidden->setVisible(false);
    engine().update(0);
    EXPECT_TRUE(engine().draw());
    EXPECT_FALSE(engine().draw());
    hidden->setPosition({60, 60});
    sprite->setName("renamed");
    EXPECT_FALSE(engine().draw());
    sprite->setPosition({101, 100});
    EXPECT_TRUE(engine().draw());
    EXPECT_FALSE(engine().draw());
    sprite->setOpacity(200);
    EXPECT_TRUE(engine().draw());
    engine().invalidate();
    EXPECT_TRUE(engine().draw());
    // The four draws that returned true; the skipped ones are not counted.
    EXPECT_EQ(engine().drawStats().framesDrawn, 4);
}

TEST_F(SceneTreeTest, WhileNothingChangesThePicturesJustPastAListsEndAreReadiedOneAFrame) {
    auto* list = scene().addChild(std::make_unique<ScrollView>(Size{200, 100}));
    list->setPosition({20, 200});
    // Writes a file for each sprite, so that each has a texture of its own, and returns that
    // texture, whose isPlaced() the test watches.
    const auto place = [&](Node& parent, const std::string& file, Vec2 position) {
        writeSolid(file, {20, 20}, {kGreen, 255});
        auto sprite = Sprite::create(file);
        sprite->setPosition(position);
        return parent.addChild(std::move(sprite))->getSpriteFrame().texture;
    };
    const auto nextRow = place(*list, "next.png", {50, -50});
    const auto rowAfter = place(*list, "after.png", {150, -60});
    const auto farDown = place(*list, "far.png", {50, -400});
    const auto offTheScreen = place(scene(), "off.png", {-100, 100});
    engine().update(0);
    ASSERT_TRUE(engine().draw());
    EXPECT_FALSE(nextRow->isPlaced());

    EXPECT_FALSE(engine().draw());
    // Exactly one of the two is ready; which one comes first is left open.
    EXPECT_NE(nextRow->isPlaced(), rowAfter->isPlaced());
    EXPECT_FALSE(engine().draw());
    EXPECT_TRUE(nextRow->isPlaced() && rowAfter->isPlaced());
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(engine().draw());
    EXPECT_FALSE(farDown->isPlaced());
    EXPECT_FALSE(offTheScreen->isPlaced());
    EXPECT_EQ(engine().drawStats().framesDrawn, 1);
}

TEST_F(SceneTreeTest, APictureAskedForSoonIsUploadedByALaterFrameOnceItsPixelsAreMade) {
    writeSolid("soon.png", {20, 20}, {kGreen, 255});
    writeSolid("gone.png", {20, 20}, {kRed, 255});
    square(scene(), kRed, {50, 50});
    engine().update(0);
    ASSERT_TRUE(engine().draw());
    const auto soon = engine().textures().frameOfFile("soon.png").texture;
    engine().prepareSoon(soon);
    // Let go before it is made: its work goes with it.
    engine().prepareSoon(engine().textures().frameOfFile("gone.png").texture);
    // The test still holds the texture of soon.png, so this lets go of gone.png but not of that
    // one.
    engine().textures().removeUnusedTextures();

    // Frames that draw something and frames that draw nothing both upload it once its pixels are made.
    constexpr auto kLongest = std::chrono::seconds(5);
    const auto until = std::chrono::steady_clock::now() + kLongest;
    for (int frame = 0; !soon->isPlaced() && std::chrono::steady_clock::now() < until; ++frame) {
        // frame / 2 % 2 runs 0, 0, 1, 1, 0, 0, so the square moves on every second pass: passes
        // that must draw alternate with passes that have nothing to draw.
        scene().getChildren().front()->setPosition({50, static_cast<float>(50 + frame / 2 % 2)});
        engine().draw();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(soon->isPlaced());
}

/// Whether the pictures' pixels are made in time, on the decoder's workers.
bool madeSoon(std::initializer_list<const Texture*> pictures,
              std::chrono::milliseconds within = std::chrono::milliseconds(5000)) {
    const auto until = std::chrono::steady_clock::now() + within;
    const auto allMade = [&] {
        return std::ranges::all_of(pictures, [](const Texture* each) { return Atlas::isMade(*each); });
    };
    while (!allMade() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Asked again rather than assumed, since the last picture may be finished during the final
    // sleep.
    return allMade();
}

TEST_F(SceneTreeTest, PicturesOfSpritesMadeBeforeTheFirstFrameAreDecodedAheadAndDroppedIfItLeavesThemOut) {
    writeSolid("shown.png", {20, 20}, {kGreen, 255});
    writeSolid("left-out.png", {20, 20}, {kBlue, 255});
    Sprite* shown = scene().addChild(Sprite::create("shown.png"));
    shown->setPosition({50, 50});
    Sprite* hidden = scene().addChild(Sprite::create("left-out.png"));
    hidden->setVisible(false);
    const Texture* shownPicture = shown->getSpriteFrame().texture.get();
    const Texture* leftOut = hidden->getSpriteFrame().texture.get();
    // No update or draw has run yet, and the hidden sprite's picture is made too: whether a sprite
    // will be seen is not settled until the first frame.
    ASSERT_TRUE(madeSoon({shownPicture, leftOut}));

    // The file changes after its pixels are made: the frame shows what was made ahead, not a second decoding.
    writeSolid("shown.png", {20, 20}, {kRed, 255});
    shoot();
    EXPECT_PIXEL((Vec2{50, 50}), kGreen);
    EXPECT_TRUE(shownPicture->isPlaced());
    EXPECT_FALSE(leftOut->isPlaced());
    // The first frame did not use it, so its pixels are released instead of waiting for a later
    // one.
    EXPECT_FALSE(Atlas::isMade(*leftOut));
}

TEST_F(SceneTreeTest, PicturesDecodedAheadAreDroppedWhenNoFrameFollowsTheFirstUpdate) {
    writeSolid("shown.png", {20, 20}, {kGreen, 255});
    const Texture* picture = scene().addChild(Sprite::create("shown.png"))->getSpriteFrame().texture.get();
    ASSERT_TRUE(madeSoon({picture}));
    // The pixels outlast the first update, as its frame may still use them; a second update
    // without a draw between shows that no frame came.
    engine().update(0);
    EXPECT_TRUE(Atlas::isMade(*picture));
    engine().update(0);
    EXPECT_FALSE(Atlas::isMade(*picture));
    // Nor is a picture asked for after the first update decoded ahead.
    writeSolid("later.png", {20, 20}, {kBlue, 255});
    const Texture* later = scene().addChild(Sprite::create("later.png"))->getSpriteFrame().texture.get();
    EXPECT_FALSE(madeSoon({later}, std::chrono::milliseconds(100)));
}

TEST_F(SceneTreeTest, ImagesOfOneAtlasDrawInOneCall) {
    writeSolid("other.png", {10, 10}, {kGreen, 255});
    // Sprites from two files are added in turn, so drawing them in tree order with one texture per
    // file would take 100 calls.
    for (int i = 0; i < 50; ++i) {
        square(scene(), kRed, {static_cast<float>(5 * i), 100});
        auto other = Sprite::create("other.png");
        other->setPosition({static_cast<float>(5 * i), 200});
        scene().addChild(std::move(other));
    }
    engine().update(0);
    ASSERT_TRUE(engine().draw());
    EXPECT_EQ(engine().drawStats().drawCalls, 1);

    // An additive sprite between two that overlap it keeps its place, at the price of calls.
    scene().removeAllChildren();
    square(scene(), kRed, {100, 100});
    // The squares cover x 90 to 110, 95 to 115 and 100 to 120. Yellow at 97 shows that green was
    // added after the red was drawn; plain blue at 112 shows that it came before the blue, since
    // added later it would give cyan.
    square(scene(), kGreen, {105, 100})->setBlendMode(BlendMode::Add);
    square(scene(), kBlue, {110, 100});
    shoot();
    EXPECT_PIXEL((Vec2{97, 100}), (Rgb{255, 255, 0}));
    EXPECT_PIXEL((Vec2{112, 100}), kBlue);
}

/// Tells when it goes.
class Watched final : public Node {
public:
    // The flag is held by reference and written by the destructor, so it must outlive the node.
    explicit Watched(bool& gone) : m_gone(gone) {}
    ~Watched() override { m_gone = true; }

private:
    bool& m_gone;
};

TEST_F(SceneTreeTest, ACallbackMayRemoveItsOwnNodesParentWhichGoesAtTheEndOfTheFrame) {
    bool parentGone = false;
    bool childGone = false;
    auto* parent = scene().addChild(std::make_unique<Watched>(parentGone));
    auto* child = parent->addChild(std::make_unique<Watched>(childGone));
    int ticks = 0;
    child->schedule("count", [&](float) { ++ticks; });
    bool stillThereInTheCallback = false;
    int ticksAtRemoval = -1;
    // At steps of 1/60 second this falls due at about the third update, so ten updates leave room
    // for ticks before and after.
    child->runAfter(0.05F, [&] {
        parent->removeFromParent();
        ticksAtRemoval = ticks;
        // Reading child here is allowed only because removal takes the node out of the tree at
        // once but puts off its destruction to the end of the update.
        stillThereInTheCallback = !parentGone && !childGone && !child->isRunning();
    });
    for (int frame = 0; frame < 10; ++frame) engine().update(1.0F / 60);
    EXPECT_TRUE(stillThereInTheCallback);
    EXPECT_TRUE(parentGone);
    EXPECT_TRUE(childGone);
    EXPECT_GT(ticksAtRemoval, 0);
    EXPECT_EQ(ticks, ticksAtRemoval);
    EXPECT_EQ(scene().getChildrenCount(), 0);
}

} // namespace
} // namespace lumidor
