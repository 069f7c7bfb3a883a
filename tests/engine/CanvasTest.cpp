#include "RenderFixture.h"
#include "engine/scene/Sprite.h"

namespace lumidor {
namespace {

constexpr Rgba kTileColour{200, 120, 40, kOpaqueAlpha};
constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr float kTileSide = 30;

class CanvasTest : public RenderTest {
protected:
    CanvasTest() {
        writeSolid("tile.png", {10, 10}, kTileColour);
        writeSolid("twin.png", {10, 10}, kTileColour);
        writeSolid("other.png", {10, 10}, {kBlue, kOpaqueAlpha});
        writeImage("halves.png", {10, 10}, [](int x, int) { return x < 5 ? kTileColour : Rgba{kBlue, kOpaqueAlpha}; });
    }

    /// A tile with its lower left corner at the point.
    Sprite* addTile(Node& parent, const std::string& picture, Vec2 corner) {
        Sprite* tile = parent.addChild(Sprite::create(picture));
        EXPECT_NE(tile, nullptr);
        if (!tile) return nullptr;
        tile->setAnchorPoint({0, 0});
        tile->setScale(kTileSide / 10);
        tile->setPosition(corner);
        return tile;
    }

    /// The shot of a frame drawn after the pictures were first drawn, and so known.
    Image shootAgain() {
        shoot();
        return shoot();
    }
};

Vec2 cornerOf(int column, int row) {
    return {kTileSide * static_cast<float>(column), kTileSide * static_cast<float>(row)};
}

/// Over the tile at (0, 0), tilted about the corner of its lower edge that the anchor's x picks.
void tiltAbove(Sprite& tile, float anchorX) {
    tile.setAnchorPoint({anchorX, 0});
    tile.setPosition(cornerOf(static_cast<int>(anchorX), 1));
    tile.setTilt(-40);
}

/// Pixels that differ in any channel.
int differing(const Image& one, const Image& other) {
    int count = 0;
    for (int y = 0; y < one.size().height; ++y)
        for (int x = 0; x < one.size().width; ++x) count += one.at(x, y) != other.at(x, y) ? 1 : 0;
    return count;
}

TEST_F(CanvasTest, ARowOfFlatTilesEdgeToEdgeDrawsAsOneWithTheSamePixels) {
    struct Case {
        const char* name;
        float tilt;
        float rotation;
        // Where a joined quad's outline rounds otherwise than its tiles' did.
        int edgePixels;
    };
    for (const Case& view : {Case{"upright", 0, 0, 0}, Case{"in perspective", -40, 0, 6}, Case{"turned", 0, 30, 4}}) {
        SCOPED_TRACE(view.name);
        scene().removeAllChildren();
        // The same tiles, once of one picture and once of two copies taken turn about, so that no tile has a
        // neighbour of its own picture.
        Node* joined = scene().addChild(std::make_unique<Node>());
        Node* apart = scene().addChild(std::make_unique<Node>());
        for (Node* board : {joined, apart}) {
            board->setPosition({60, 120});
            board->setTilt(view.tilt);
            board->setRotation(view.rotation);
        }
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                addTile(*joined, "tile.png", cornerOf(column, row));
                addTile(*apart, (row + column) % 2 == 0 ? "tile.png" : "twin.png", cornerOf(column, row));
            }

        apart->setVisible(false);
        const Image rows = shootAgain();
        EXPECT_EQ(engine().drawStats().items, kRows);
        apart->setVisible(true);
        joined->setVisible(false);
        const Image tiles = shootAgain();
        EXPECT_EQ(engine().drawStats().items, kColumns * kRows);
        EXPECT_LE(differing(rows, tiles), view.edgePixels);
        EXPECT_PIXEL((Vec2{90, 150}), kTileColour.rgb());
    }
}

TEST_F(CanvasTest, TilesThatWouldNotDrawAsOneStayApart) {
    const auto unchanged = [](Sprite&) {};
    struct Case {
        const char* name;
        const char* first;
        const char* second;
        std::function<void(Sprite& second)> change;
        int items;
    };
    const Case cases[] = {
        {"the same", "tile.png", "tile.png", unchanged, 1},
        {"another colour", "tile.png", "tile.png",
         [](Sprite& second) {
             second.setColor({255, 0, 0});
         },
         2},
        {"another picture of the same pixels", "tile.png", "twin.png", unchanged, 2},
        {"another blend", "tile.png", "tile.png", [](Sprite& second) { second.setBlendMode(BlendMode::Add); }, 2},
        {"a gap between", "tile.png", "tile.png",
         [](Sprite& second) {
             second.setPosition(cornerOf(1, 0) + Vec2{1, 0});
         },
         2},
        {"overlapping", "tile.png", "tile.png",
         [](Sprite& second) {
             second.setPosition(cornerOf(1, 0) - Vec2{1, 0});
         },
         2},
        {"a shorter edge", "tile.png", "tile.png", [](Sprite& second) { second.setScaleY(kTileSide / 20); }, 2},
        // Above the first, tilted about its lower edge, so that one of its sides or the other leans in.
        {"tilted about its lower left corner", "tile.png", "tile.png", [](Sprite& second) { tiltAbove(second, 0); }, 2},
        {"tilted about its lower right corner", "tile.png", "tile.png", [](Sprite& second) { tiltAbove(second, 1); },
         2},
        {"a picture of two colours", "halves.png", "halves.png", unchanged, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        scene().removeAllChildren();
        addTile(scene(), test.first, cornerOf(0, 0));
        Sprite* second = addTile(scene(), test.second, cornerOf(1, 0));
        ASSERT_NE(second, nullptr);
        test.change(*second);
        shootAgain();
        EXPECT_EQ(engine().drawStats().items, test.items);
    }
}

TEST_F(CanvasTest, OnlyAPictureBetweenThatOverlapsKeepsTwoTouchingTilesApart) {
    constexpr Rgb kTile = kTileColour.rgb();
    scene().removeAllChildren();
    addTile(scene(), "tile.png", cornerOf(0, 0));
    Sprite* between = addTile(scene(), "other.png", cornerOf(0, 2));
    addTile(scene(), "tile.png", cornerOf(1, 0));
    shootAgain();
    EXPECT_EQ(engine().drawStats().items, 2);
    EXPECT_PIXEL((cornerOf(1, 0) + Vec2{1, 1}), kTile);

    // Over the first tile's right half and the second's left half.
    between->setPosition({kTileSide / 2, 0});
    shootAgain();
    EXPECT_EQ(engine().drawStats().items, 3);
    EXPECT_PIXEL((Vec2{kTileSide * 3 / 4, kTileSide / 2}), kBlue);
    EXPECT_PIXEL((Vec2{kTileSide * 5 / 4, kTileSide / 2}), kTile);
}

TEST_F(CanvasTest, APictureClearAcrossHalfItsRowsOrMoreDrawsThePartsBesideThemWithTheSamePixels) {
    // Shaded bars at the top and bottom, fading towards a clear middle, as the frame over the screen is.
    constexpr PixelSize kSize{4, 48};
    const auto bars = [](Rgb colour, int clearFrom, int clearTo) {
        return [=](int, int y) {
            if (y >= clearFrom && y < clearTo) return Rgba{colour, 0};
            const int fromMiddle = y < clearFrom ? clearFrom - y : y - clearTo + 1;
            return Rgba{colour, static_cast<std::uint8_t>(std::min(255, 20 * fromMiddle))};
        };
    };
    struct Case {
        const char* name;
        Rgb colour;
        int clearFrom;
        int clearTo;
        bool mirrored;
        int items;
    };
    for (const Case& test :
         {Case{"coloured", kTileColour.rgb(), 10, 38, false, 2}, Case{"grey", kWhite, 10, 38, false, 2},
          Case{"mirrored", kTileColour.rgb(), 8, 36, true, 2},
          Case{"clear from its top, drawn below", kTileColour.rgb(), 0, 30, false, 1},
          Case{"clear across less than half", kTileColour.rgb(), 14, 36, false, 1}}) {
        SCOPED_TRACE(test.name);
        const std::string name = fmt::format("bars-{}.png", test.name);
        writeImage(name, kSize, bars(test.colour, test.clearFrom, test.clearTo));
        scene().removeAllChildren();
        Sprite* frame = scene().addChild(Sprite::create(name));
        ASSERT_NE(frame, nullptr);
        frame->setFlippedY(test.mirrored);
        // Drawn larger than its pixels, so that filtering reaches across rows.
        frame->setScale(30, 7);
        frame->setPosition({100, 200});

        // Until its pixels are first made, it is not known to be clear anywhere.
        const Image whole = shoot();
        EXPECT_EQ(engine().drawStats().items, 1);
        const Image parts = shoot();
        EXPECT_EQ(engine().drawStats().items, test.items);
        EXPECT_EQ(differing(whole, parts), 0);
        // The bars are drawn.
        EXPECT_NE(pixelAt({100, 200 - 7 * 22}), pixelAt({100, 200}));
        if (test.clearFrom > 0) {
            EXPECT_NE(pixelAt({100, 200 + 7 * 22}), pixelAt({100, 200}));
        }
    }
}

} // namespace
} // namespace lumidor
