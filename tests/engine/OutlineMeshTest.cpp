/*
 * Checks that the mesh cut around a picture's opaque pixels covers them all, wastes little area
 * and uses few triangles, and that a sprite drawn with such a mesh looks like the plain one. The
 * geometric tests need no renderer: they paint a shape from a predicate and test points and areas
 * against the triangles. The sprite test renders both kinds in the same places and compares the
 * two shots pixel by pixel.
 */
#include "engine/render/OutlineMesh.h"
#include "RenderFixture.h"
#include "engine/scene/Sprite.h"

namespace lumidor {
namespace {

// The point is inside when it lies on the same side of all three edges. Both signs are accepted,
// so the winding does not matter, and a zero counts as inside, so points on an edge shared by two
// triangles are not lost. For (0, 0), (4, 0), (0, 4) and the point (1, 1) the products are 4, 8
// and 4.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const float first = (b - a).cross(p - a);
    const float second = (c - b).cross(p - b);
    const float third = (a - c).cross(p - c);
    return (first >= 0 && second >= 0 && third >= 0) || (first <= 0 && second <= 0 && third <= 0);
}

bool covered(const std::vector<Vec2>& mesh, Vec2 p) {
    // Three corners in a row make a triangle. Adding 2 to i, not taking it from the size, keeps
    // the unsigned comparison right for an empty mesh.
    for (std::size_t i = 0; i + 2 < mesh.size(); i += 3)
        if (inTriangle(p, mesh[i], mesh[i + 1], mesh[i + 2])) return true;
    return false;
}

// Triangles that overlap are counted twice, so the upper bounds below also catch a mesh that
// covers the same ground again.
float areaOf(const std::vector<Vec2>& mesh) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < mesh.size(); i += 3)
        area += std::abs((mesh[i + 1] - mesh[i]).cross(mesh[i + 2] - mesh[i])) / 2;
    return area;
}

// The rest of the picture is faint, not empty: alpha 10 is about 0.039 of full, just under the
// 0.05 passed to outlineMesh(), and must be left out.
Image painted(PixelSize size, const std::function<bool(int x, int y)>& opaque) {
    Image image(size);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) image.at(x, y) = opaque(x, y) ? Rgba{kWhite, 255} : Rgba{0, 0, 0, 10};
    return image;
}

TEST(OutlineMesh, CoversEveryOpaquePixelAndLittleElse) {
    struct Case {
        const char* what;
        std::function<bool(int, int)> opaque;
    };
    const Case cases[] = {
        {"disc", [](int x, int y) { return (x - 50) * (x - 50) + (y - 40) * (y - 40) < 900; }},
        {"two blobs one above the other", [](int x, int y) { return (y < 20 && x > 60) || (y > 60 && x < 30); }},
        {"a diagonal stroke", [](int x, int y) { return std::abs(x - y) < 4; }},
        {"an L", [](int x, int y) { return (x > 10 && x < 20 && y > 5) || (y > 70 && y < 80 && x > 10); }},
        {"a single pixel at the corner", [](int x, int y) { return x == 99 && y == 79; }},
    };
    constexpr float kTolerance = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Image image = painted({100, 80}, c.opaque);
        const auto mesh = outlineMesh(image, kTolerance, 0.05F);
        ASSERT_EQ(mesh.size() % 3, 0U);
        // Sums for each row the stretch from its first opaque pixel to its last, gaps included.
        // The disc's middle row runs from 21 to 79 and adds 59. Rows without an opaque pixel add
        // nothing.
        float spans = 0;
        int rows = 0;
        for (int y = 0; y < 80; ++y) {
            int low = 100;
            int high = -1;
            for (int x = 0; x < 100; ++x) {
                // Pixel x covers the square from x to x + 1, hence the half added to reach its
                // middle and the high + 1 in the length of a row.
                if (!c.opaque(x, y)) continue;
                low = std::min(low, x);
                high = x;
                EXPECT_TRUE(covered(mesh, {x + 0.5F, y + 0.5F})) << x << ", " << y;
            }
            if (high >= 0) spans += static_cast<float>(high + 1 - low), ++rows;
        }
        for (const Vec2 corner : mesh) {
            EXPECT_GE(corner.x, 0);
            EXPECT_LE(corner.x, 100);
        }
        EXPECT_GE(areaOf(mesh), spans);
        // Filtering spreads each pixel into its neighbours, which the mesh covers too: a pixel to either side, and
        // the row above and below each band, which here is at most two rows high.
        const float spread = 2 + 2 * 2 * kTolerance;
        // With a tolerance of 2 the spread is 10 for each row. The single pixel is thus allowed 1
        // + 10 + 4 * 110 = 451, far below the 8000 of the whole picture.
        EXPECT_LE(areaOf(mesh), spans + spread * static_cast<float>(rows) + 2 * 2 * (100 + spread));
        EXPECT_LT(areaOf(mesh), 100 * 80);
    }
    // With no pixel above the threshold there is no mesh at all, not one empty triangle.
    EXPECT_TRUE(outlineMesh(painted({10, 10}, [](int, int) { return false; }), kTolerance, 0.05F).empty());
}

TEST(OutlineMesh, NeedsFewCornersForASmoothShape) {
    const Image disc =
        painted({200, 200}, [](int x, int y) { return (x - 100) * (x - 100) + (y - 100) * (y - 100) < 8100; });
    const auto mesh = outlineMesh(disc, 2, 0.05F);
    EXPECT_LT(mesh.size() / 3, 60U);
}

class PolygonSpriteTest : public RenderTest {};

TEST_F(PolygonSpriteTest, LooksLikeThePlainSpriteOfTheSameImage) {
    // The colour changes with x and y, so a mesh that reads the picture from the wrong place gives
    // visibly different pixels.
    writeImage("drop.png", {40, 30}, [](int x, int y) {
        const bool inside = (x - 15) * (x - 15) + (y - 15) * (y - 15) < 140 || (y > 10 && y < 14 && x < 38);
        return inside ? Rgba{static_cast<std::uint8_t>(x * 6), 200, static_cast<std::uint8_t>(y * 8), 255}
                      : kTransparent;
    });
    // Four variants on a grid of two by two: as it is, mirrored in x, mirrored in y, and stretched
    // from 40 by 30 to 80 by 45. Number 3 stands at (180, 160).
    const auto place = [](Sprite& sprite, int i) {
        const int row = i / 2;
        sprite.setPosition({60.0F + 120.0F * static_cast<float>(i % 2), 60.0F + 100.0F * static_cast<float>(row)});
        sprite.setFlippedX(i == 1);
        sprite.setFlippedY(i == 2);
        if (i == 3) sprite.setContentSize({80, 45});
    };
    for (int i = 0; i < 4; ++i) place(*scene().addChild(Sprite::create("drop.png")), i);
    // Held by value, so that it still shows the plain sprites after the second shot.
    const Image plain = shoot();
    scene().removeAllChildren();
    for (int i = 0; i < 4; ++i) {
        auto sprite = PolygonSprite::create("drop.png");
        ASSERT_NE(sprite, nullptr);
        // Two triangles would be a mere rectangle, and the comparison would then prove nothing
        // about the outline.
        EXPECT_GT(sprite->getTriangleCount(), 2);
        place(*scene().addChild(std::move(sprite)), i);
    }
    const Image& mesh = shoot();
    int differing = 0;
    for (int y = 0; y < plain.size().height; ++y)
        for (int x = 0; x < plain.size().width; ++x) {
            differing += !near(mesh.at(x, y), plain.at(x, y).rgb(), 2);
        }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(PolygonSprite::create("missing.png"), nullptr);
}

} // namespace
} // namespace lumidor
