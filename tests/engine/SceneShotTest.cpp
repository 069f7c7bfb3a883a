// One scene with every kind of node, drawn headless and saved for the eye, with pixel probes on what must be exact.
#include "RenderFixture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "engine/widget/PageView.h"
#include "engine/widget/ScrollView.h"
#include "support/LoggedLines.h"

namespace lumidor {
namespace {

constexpr PixelSize kScreen{450, 800};
constexpr Rgb kDeepBlue = Rgb::fromHex(0x10163a);
constexpr Rgb kIndigo = Rgb::fromHex(0x232a66);
constexpr Rgb kPanel = Rgb::fromHex(0x1d2452);
constexpr Rgb kRim = Rgb::fromHex(0x4a559a);
constexpr Rgb kWarm = Rgb::fromHex(0xffd23f);
constexpr Rgb kMint = Rgb::fromHex(0x3ecf8e);
constexpr Rgb kSky = Rgb::fromHex(0x4aa3ff);
constexpr Rgb kPink = Rgb::fromHex(0xff6fa8);
constexpr Rgb kSwatch{48, 80, 160};
constexpr Rgb kGrey{128, 128, 128};

/// How much of a pixel lies inside a shape, from its distance to the edge (negative inside).
float coverage(float distance) {
    // The ramp is one pixel wide and centred on the edge: a distance of -0.5 gives 1, 0 gives 0.5
    // and 0.5 gives 0.
    return std::clamp(0.5F - distance, 0.0F, 1.0F);
}

// Alpha is clamped before the cast, so sums or powers outside 0 to 1 cannot wrap round in the
// byte. An alpha of 0.5 becomes 127.5 and rounds to 128.
Rgba shade(Rgb color, float alpha) {
    return {color, static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0F, 1.0F) * 255))};
}

// Signed distance to a box that starts at the origin, negative inside. The point is folded into
// one quadrant, and q is its offset from the centre of that corner's circle. For a 48 by 48 box
// with radius 12, the point (0.5, 24) gives q = (11.5, -12) and so 11.5 + 0 - 12 = -0.5, half a
// pixel inside.
float roundedBoxDistance(Vec2 p, Size size, float radius) {
    const Vec2 centre = size.centre();
    const Vec2 q{std::abs(p.x - centre.x) - centre.x + radius, std::abs(p.y - centre.y) - centre.y + radius};
    return Vec2{std::max(q.x, 0.0F), std::max(q.y, 0.0F)}.length() + std::min(std::max(q.x, q.y), 0.0F) - radius;
}

bool inStar(Vec2 p, Vec2 centre, float outer, float inner) {
    // Even-odd over the ten corners.
    std::vector<Vec2> corners;
    // Corners are 36 degrees apart, starting straight up; even ones are tips and odd ones are
    // notches.
    for (int i = 0; i < 10; ++i) {
        const float angle = kPi / 2 + static_cast<float>(i) * kPi / 5;
        corners.push_back(centre + Vec2::fromAngle(angle) * (i % 2 ? inner : outer));
    }
    bool inside = false;
    // Toggles for each edge that crosses the point's height to its right. The strict comparison on
    // both ends counts a corner shared by two edges consistently, and it skips horizontal edges,
    // so the division never meets a zero height.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++)
        if ((corners[i].y > p.y) != (corners[j].y > p.y) &&
            p.x < corners[j].x + (corners[i].x - corners[j].x) * (p.y - corners[j].y) / (corners[i].y - corners[j].y))
            inside = !inside;
    return inside;
}

// The outline is centred on the origin with y up, so callers place it by node position or by
// adding an offset. Its tips stand at 18, 90, 162, 234 and 306 degrees, which the clipping probes
// rely on.
std::vector<Vec2> starOutline(float outer, float inner) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 10; ++i)
        corners.push_back(Vec2::fromAngle(kPi / 2 + static_cast<float>(i) * kPi / 5) * (i % 2 ? inner : outer));
    return corners;
}

// Builds the scene from art the fixture paints itself. The constructor writes the pictures and
// sheets to the asset folder, the build methods then load them by file or frame name, and the test
// probes pixels at positions worked out from the coordinates given here. Moving or resizing a node
// in buildBlending, buildOrder or buildClipping therefore means recalculating its probes.
class SceneShotTest : public RenderTest {
protected:
    SceneShotTest() : RenderTest(kScreen) { paintArt(); }

    void paintArt() const {
        writeImage("gradient.png", {2, 64}, [](int, int y) { return Rgba{mixColors(kIndigo, kDeepBlue, y / 63.0F)}; });
        writeSolid("white.png", {4, 4}, {kWhite, 255});
        // Distances are taken from pixel centres, hence the 0.5. The halo falls from 0.55 at
        // radius 10 to nothing at 24, the edge of the picture; at 17 it is 0.5 squared times 0.55,
        // about 0.14. Taking the larger of disc and halo keeps the disc solid.
        writeImage("lamp.png", {48, 48}, [](int x, int y) {
            const float d = Vec2{x + 0.5F - 24, y + 0.5F - 24}.length();
            const float halo = std::pow(std::clamp(1 - (d - 10) / 14, 0.0F, 1.0F), 2) * 0.55F;
            return shade(mixColors(kWarm, kWhite, coverage(d - 5)).rgb(), std::max(coverage(d - 10), halo));
        });
        // Four cells of 32 pixels: x % 32 is the place within a cell and x / 32 picks its colour.
        // The smaller of the two distances joins globe and base into one shape, and the nearer
        // part gives the colour.
        writeImage("bulbs.png", {128, 32}, [](int x, int y) {
            const Rgb colors[] = {kWarm, kMint, kSky, kPink};
            const Vec2 p{x % 32 + 0.5F, y + 0.5F};
            const float globe = (p - Vec2{16, 13}).length() - 10;
            const float base = roundedBoxDistance(p - Vec2{11, 22}, {10, 8}, 2);
            return shade(base < globe ? Rgb{200, 200, 210} : colors[x / 32], coverage(std::min(globe, base)));
        });
        writeImage("arrow.png", {40, 24}, [](int x, int y) {
            const bool shaft = x < 26 && y >= 8 && y < 16;
            // The head starts at column 24, two columns before the shaft ends, so no gap opens
            // between them. Its half height shrinks from 12.8 there to 0.8 in the last column.
            const bool head = x >= 24 && std::abs(y + 0.5F - 12) < (40 - x) * 0.8F;
            return shade(kWhite, shaft || head ? 1 : 0);
        });
        writeImage("star.png", {64, 64}, [](int x, int y) {
            int inside = 0;
            // Four samples per pixel give alpha in quarters. Image rows run downwards while inStar
            // expects y up, so y is flipped to keep a tip at the top.
            for (float dy : {0.25F, 0.75F})
                for (float dx : {0.25F, 0.75F}) inside += inStar({x + dx, 64 - y - dy}, {32, 31}, 31, 13);
            return shade(kWarm, inside / 4.0F);
        });
        // Adding 2 to the distance moves the change of colour two pixels inside the outline, which
        // leaves a thin border of the other colour.
        writeImage("panel.png", {48, 48}, [](int x, int y) {
            const float d = roundedBoxDistance({x + 0.5F, y + 0.5F}, {48, 48}, 12);
            return shade(mixColors(kPanel, kRim, coverage(d + 2)).rgb(), coverage(d));
        });
        writeImage("disc.png", {60, 60}, [](int x, int y) {
            return shade(kWarm, coverage(Vec2{x + 0.5F - 30, y + 0.5F - 30}.length() - 29));
        });
        writeImage("pill.png", {64, 40}, [](int x, int y) {
            return shade(kWhite, coverage(roundedBoxDistance({x + 0.5F, y + 0.5F}, {64, 40}, 18)));
        });
        writeImage("dot.png", {16, 16}, [](int x, int y) {
            const float d = Vec2{x + 0.5F - 8, y + 0.5F - 8}.length();
            return shade(kWhite, std::pow(std::clamp(1 - d / 8, 0.0F, 1.0F), 1.5F));
        });
        writeImage("stripes.png", {64, 64}, [](int x, int y) { return Rgba{(x + y) / 8 % 2 ? kPink : kSky, 255}; });
        writeFile("bulbs.plist", sheetOfBulbs());
        writeFile("sparks.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>texture</key><string>dot.png</string>
<key>maxParticles</key><integer>60</integer>
<key>life</key><real>1.2</real><key>lifeVariance</key><real>0.3</real>
<key>angle</key><real>90</real><key>angleVariance</key><real>25</real>
<key>speed</key><real>50</real><key>speedVariance</key><real>15</real>
<key>startSize</key><real>12</real><key>endSize</key><real>3</real>
<key>gravityY</key><real>-30</real>
<key>startColor</key><string>#3ecf8e</string><key>startOpacity</key><real>1</real>
<key>endColor</key><string>#4aa3ff</string><key>endOpacity</key><real>0</real>
<key>additive</key><true/>
</dict></plist>)");
    }

    static std::string sheetOfBulbs() {
        std::string frames;
        const char* names[] = {"warm", "mint", "sky", "pink"};
        // Frame i starts at 32 * i, so the names must keep the order of the colours painted into
        // bulbs.png.
        for (int i = 0; i < 4; ++i)
            frames += fmt::format("<key>bulb_{}</key><dict><key>x</key><integer>{}</integer><key>y</key><integer>0"
                                  "</integer><key>width</key><integer>32</integer><key>height</key><integer>32"
                                  "</integer></dict>\n",
                                  names[i], 32 * i);
        return "<plist version=\"1.0\"><dict><key>frames</key><dict>\n" + frames + "</dict></dict></plist>";
    }

    // Hands the node to its parent and returns a borrowed pointer for further setup. The position
    // is in the parent's space. A null node, such as one from a failed load, is recorded as a test
    // failure here.
    template <class T>
    T* at(Node& parent, std::unique_ptr<T> node, Vec2 position, int z = 0) {
        EXPECT_NE(node, nullptr);
        T* added = parent.addChild(std::move(node), z);
        if (added) added->setPosition(position);
        return added;
    }

    std::unique_ptr<Label> label(const std::string& text, float size, Size box = {}, HAlign align = HAlign::Centre,
                                 VAlign vAlign = VAlign::Centre) {
        return std::make_unique<Label>(text, Font{Font::kSystem, size}, box, align, vAlign);
    }

    std::unique_ptr<NineSliceSprite> panel(Size size, Rgb tint = kWhite) {
        const SpriteFrame frame = engine().textures().frameOfFile("panel.png");
        // The middle slice leaves margins of 14 + 20 + 14 = 48. As 14 exceeds the corner radius of
        // 12, the round corners stay outside the part that stretches.
        auto box = std::make_unique<NineSliceSprite>(frame, Rect{{14, 14}, {20, 20}});
        box->setContentSize(size);
        box->setColor(tint);
        return box;
    }

    // Tinting pure white yields the colour unchanged, which lets the probes compare with exact
    // values.
    std::unique_ptr<Sprite> square(Rgb color, Size size) {
        auto sprite = Sprite::create("white.png");
        sprite->setColor(color);
        sprite->setContentSize(size);
        return sprite;
    }

    void buildTitleAndScripts(Layer& layer) {
        Label* title = at(layer, label("Little lamps", 34), {225, 762});
        title->enableOutline({kDeepBlue, 255}, 2);
        title->enableShadow({0, 0, 0, 160}, {2, -3});
        title->setTextColor({kWarm, 255});

        const char* scripts[] = {"Lamps", "Лампы", "램프", "ランプ", "灯光"};
        for (int i = 0; i < 5; ++i) at(layer, label(scripts[i], 22), {45.0F + 90 * static_cast<float>(i), 712});
    }

    void buildSprites(Layer& layer) {
        at(layer, Sprite::create("lamp.png"), {40, 640});
        // The sheet has to be added before any bulb is asked for by frame name, here and in the
        // animation below.
        engine().textures().addSheet("bulbs.plist", "bulbs.png");
        at(layer, Sprite::createWithFrameName("bulb_mint"), {105, 640});
        at(layer, Sprite::create("bulbs.png", {{64, 0}, {32, 32}}), {160, 640});
        Sprite* right = at(layer, Sprite::create("arrow.png"), {220, 652});
        right->setColor(kSky);
        Sprite* left = at(layer, Sprite::create("arrow.png"), {220, 626});
        left->setColor(kPink);
        left->setFlippedX(true);
        at(layer, PolygonSprite::create("star.png"), {290, 640});

        std::vector<SpriteFrame> frames;
        for (const char* name : {"bulb_warm", "bulb_mint", "bulb_sky", "bulb_pink"})
            frames.push_back(engine().textures().frameByName(name));
        Sprite* blinking = at(layer, Sprite::createWithFrameName("bulb_warm"), {360, 640});
        blinking->setScale(1.5F);
        // By the time of the shot 41 steps of a sixtieth have passed, about 0.68 s, which lies in
        // the third quarter second, that of bulb_sky.
        blinking->runAction(animate(frames, 0.25F));
        Sprite* stretched = at(layer, Sprite::create("lamp.png"), {415, 640});
        stretched->setContentSize({30, 70});
    }

    void buildPanels(Layer& layer) {
        NineSliceSprite* box = at(layer, panel({250, 100}), {135, 545});
        at(*box,
           label("Little lamps in a dark room light up one by one, and the room grows warm.", 17, {224, 0},
                 HAlign::Left),
           box->getContentSize().centre());
        NineSliceSprite* small = at(layer, panel({160, 100}), {355, 545});
        Label* wrapped =
            at(*small, label("明かりをひとつずつ灯して部屋を暖めよう", 17, {136, 0}), small->getContentSize().centre());
        wrapped->setTextColor({kWarm, 255});
    }

    /// Swatches with a grey square on top: normal at half opacity, added, and added times itself.
    void buildBlending(Layer& layer) {
        const BlendMode modes[] = {BlendMode::Normal, BlendMode::Add, BlendMode::Glow};
        for (int i = 0; i < 3; ++i) {
            // Swatches are centred at x 80, 225 and 370. The grey square covers the middle 40
            // points, and the lamp starts 16 points right of the centre, so a probe at the centre
            // sees grey over swatch and nothing else.
            Sprite* swatch = at(layer, square(kSwatch, {110, 50}), {80.0F + 145 * static_cast<float>(i), 455});
            Sprite* top = at(*swatch, square(kGrey, {40, 40}), {55, 25});
            top->setBlendMode(modes[i]);
            if (i == 0) top->setOpacity(128);
            Sprite* lamp = at(*swatch, Sprite::create("lamp.png"), {95, 25});
            lamp->setBlendMode(modes[i]);
        }
    }

    /// A red card with a blue child behind it, a green card after it, and a yellow child of the red card lifted
    /// over the green by its global z.
    void buildOrder(Layer& layer) {
        // Red covers 30..90 by 340..400, and its children are placed from its lower left corner.
        // Blue thus covers 70..130 by 330..390, green 70..130 by 320..380 and yellow 75..105 by
        // 335..365.
        Sprite* red = at(layer, square(kRed, {60, 60}), {60, 370});
        at(*red, square(kBlue, {60, 60}), {70, 20}, -1);
        at(layer, square(kGreen, {60, 60}), {100, 350});
        Sprite* lifted = at(*red, square({255, 255, 0}, {30, 30}), {60, 10});
        lifted->setGlobalZOrder(1);

        Node* tilted = at(layer, panel({200, 80}, {170, 200, 255}), {300, 370});
        tilted->setTilt(-45);
        at(*tilted, label("Tilted about x", 18), {115, 40});
        at(*tilted, Sprite::create("lamp.png"), {28, 40});
    }

    void buildClipping(Layer& layer) {
        auto* rect = at(layer, std::make_unique<ClippingNode>(), {20, 245});
        rect->setContentSize({90, 60});
        // Scaled to 160 points, the stripes reach past the clip on all four sides, so a dark pixel
        // just outside it can only come from clipping.
        at(*rect, Sprite::create("stripes.png"), {45, 30})->setScale(2.5F);

        auto stencil = std::make_unique<DrawNode>();
        stencil->drawPolygon(starOutline(50, 22));
        auto* star = at(layer, std::make_unique<ClippingNode>(std::move(stencil)), {200, 275});
        star->setRotation(18);
        // Nested in the star and turned with it, this rectangle spans -60 to 20 in the star's own
        // y. The top tip reaches 50 and is cut, while the tip at 18 degrees rises to about 15 and
        // stays.
        auto* inner = at(*star, std::make_unique<ClippingNode>(), {-60, -60});
        inner->setContentSize({120, 80});
        at(*inner, Sprite::create("stripes.png"), {60, 60})->setScale(3);

        auto* view = at(layer, std::make_unique<ScrollView>(Size{110, 90}), {310, 230});
        // The content is 110 points taller than the view, which gives the jump below something to
        // scroll. The five cards fill it from 200 down to 6.
        view->setInnerContainerSize({110, 200});
        for (int row = 0; row < 5; ++row) {
            Node* card = at(*view, panel({100, 34}, row % 2 ? kWhite : Rgb{200, 210, 255}),
                            {55, 183 - 40.0F * static_cast<float>(row)});
            at(*card, label(fmt::format("Row {}", row + 1), 15), card->getContentSize().centre());
        }
        view->jumpToPercentVertical(40);
    }

    void buildProgress(Layer& layer) {
        at(layer, panel({170, 26}, {140, 150, 200}), {105, 180});
        const SpriteFrame pill = engine().textures().frameOfFile("pill.png");
        auto bar = std::make_unique<ProgressTimer>(pill, ProgressTimer::Type::Bar);
        bar->setContentSize({160, 16});
        // The midpoint lies on the left edge, so the 65 percent, 104 of 160 points, is measured
        // from there.
        bar->setMidpoint({0, 0.5F});
        bar->setPercentage(65);
        bar->setColor(kMint);
        at(layer, std::move(bar), {105, 180});

        const SpriteFrame lamp = engine().textures().frameOfFile("disc.png");
        // Both dials show the same 30 percent and differ in direction alone, so they can be
        // compared side by side.
        for (const bool reversed : {false, true}) {
            auto radial = std::make_unique<ProgressTimer>(lamp, ProgressTimer::Type::Radial);
            radial->setPercentage(30);
            radial->setReverseDirection(reversed);
            at(layer, std::move(radial), {reversed ? 380.0F : 270.0F, 180});
        }
    }

    void buildMenu(Layer& layer) {
        auto* menu = at(layer, std::make_unique<Menu>(), {0, 0});
        const char* captions[] = {"Play", "Hint", "Back"};
        for (int i = 0; i < 3; ++i) {
            auto look = Sprite::create("pill.png");
            // The caption becomes a child of the picture before the picture is moved into the
            // item; after the move, look is empty.
            at(*look, label(captions[i], 18), look->getContentSize().centre())->setTextColor({kDeepBlue, 255});
            auto* item =
                at(*menu, std::make_unique<MenuItem>(Looks{std::move(look), nullptr, nullptr}, [](MenuItem&) {}),
                   {50.0F + 75 * static_cast<float>(i), 100});
            item->setColor(i == 0 ? kMint : Rgb{200, 205, 230});
        }
        auto* button =
            at(layer, std::make_unique<Button>(Looks{Sprite::create("pill.png"), nullptr, nullptr}), {300, 100});
        button->setScale(1.3F, 1);
        button->setTitleLabel(label("Button", 18))->setTextColor({kDeepBlue, 255});
        button->setColor(kWarm);

        auto* pages = at(layer, std::make_unique<PageView>(Size{80, 60}), {360, 70});
        for (const Rgb color : {kPink, kSky}) {
            Node* page = pages->addPage();
            at(*page, square(color, {70, 50}), {40, 30});
        }
    }

    void buildShapesAndParticles(Layer& layer) {
        auto* shapes = at(layer, std::make_unique<DrawNode>(), {0, 0});
        shapes->drawPolygon({{20, 15}, {70, 15}, {45, 55}}, {kPink, 255});
        // The point (110, 35) dips between its neighbours, so this outline is concave, as is the
        // star below; a fill fanned out from one corner could spill over the notch.
        shapes->drawPolygon({{85, 15}, {135, 15}, {135, 55}, {110, 35}, {85, 55}}, {kSky, 200});
        std::vector<Vec2> star;
        for (const Vec2 corner : starOutline(22, 9)) star.push_back(corner + Vec2{170, 35});
        shapes->drawPolygon(star, {kWarm, 255});

        // One system takes its settings from code and the other from the plist written by
        // paintArt, so both ways of creating one are drawn.
        auto sun = std::make_unique<ParticleSystem>(ParticleSettings::sun(engine().textures().frameOfFile("dot.png")));
        at(layer, std::move(sun), {250, 30});
        at(layer, ParticleSystem::create("sparks.plist"), {330, 15});
    }

    void buildScene() {
        // The background goes in before the layer, so it is drawn beneath everything the build
        // methods add.
        at(scene(), Sprite::create("gradient.png"), {225, 400})->setContentSize({450, 800});
        Layer* layer = scene().addChild(std::make_unique<Layer>());
        buildTitleAndScripts(*layer);
        buildSprites(*layer);
        buildPanels(*layer);
        buildBlending(*layer);
        buildOrder(*layer);
        buildClipping(*layer);
        buildProgress(*layer);
        buildMenu(*layer);
        buildShapesAndParticles(*layer);
    }
};

TEST_F(SceneShotTest, EveryKindOfNodeDrawsRight) {
    // Must exist before the scene is built, so that complaints raised while loading are caught as
    // well as those from drawing.
    const LoggedLines log;
    buildScene();
    // Long enough for particles to fill out and for the blinking bulb to reach its third frame.
    for (int frame = 0; frame < 40; ++frame) engine().update(1.0F / 60);
    // Runs one more frame and stores the picture that pixelAt reads, so it has to precede the
    // probes.
    const Image& shot = shoot();
    const auto folder = std::filesystem::path(LUMIDOR_ASSETS_DIR).parent_path() / "shots";
    EXPECT_TRUE(shot.save(folder / "engine-scene.png"));
    EXPECT_THAT(log.lines, testing::IsEmpty());

    // Blending over the swatch: half of each, the sum, and the sum with the grey times itself.
    EXPECT_PIXEL((Vec2{80, 455}), (Rgb{88, 104, 144}));
    // Adding grey gives 48 + 128 = 176 and 80 + 128 = 208, while 160 + 128 = 288 stops at 255.
    EXPECT_PIXEL((Vec2{225, 455}), (Rgb{176, 208, 255}));
    // Grey times itself is 128 * 128 / 255, about 64, which added to the swatch gives 112, 144 and
    // 224.
    EXPECT_PIXEL((Vec2{370, 455}), (Rgb{112, 144, 224}));
    EXPECT_PIXEL((Vec2{40, 455}), kSwatch);

    // Order: the blue child hides behind its red parent, the later green card covers the red one, and the yellow
    // child lifted by its global z covers the green card.
    EXPECT_PIXEL((Vec2{50, 380}), kRed);
    // Red, blue and green all cover this point, so it shows the later card winning over both.
    EXPECT_PIXEL((Vec2{80, 375}), kGreen);
    // Just above green's top edge at 380 and right of red, so blue shows by itself.
    EXPECT_PIXEL((Vec2{110, 385}), kBlue);
    EXPECT_PIXEL((Vec2{95, 350}), (Rgb{255, 255, 0}));

    // The stripes are bright; the background behind them is dark.
    const auto striped = [&](Vec2 p) {
        // The stripe colours sum to 534 and 492, the background's two colours to 179 and 96, so
        // 300 separates them with room for filtering.
        const Rgba pixel = pixelAt(p);
        return pixel.r + pixel.g + pixel.b > 300;
    };
    // The rectangle clip keeps the stripes within 20..110 by 245..305.
    EXPECT_TRUE(striped({22, 247}));
    EXPECT_TRUE(striped({108, 303}));
    EXPECT_FALSE(striped({17, 275}));
    EXPECT_FALSE(striped({65, 308}));
    // The star is turned 18 degrees clockwise: its centre and lower tips show the stripes and the gap between
    // those tips does not; the inner rectangle cuts off its top tip, and keeps the tip that now points right.
    const Vec2 centre{200, 275};
    // Angles run counterclockwise from the right. Turning the star by 18 degrees moves its tips to
    // 0, 72, 144, 216 and 288.
    const auto around = [&](float degrees, float distance) {
        return centre + Vec2::fromAngle(toRadians(degrees)) * distance;
    };
    EXPECT_TRUE(striped(centre));
    EXPECT_TRUE(striped(around(216, 40)));
    EXPECT_TRUE(striped(around(288, 40)));
    EXPECT_TRUE(striped(around(0, 40)));
    // A notch points here and reaches only 22 from the centre, so a probe at 40 lies outside the
    // star.
    EXPECT_FALSE(striped(around(252, 40)));
    // Within the star's tip but 35 up along its own axis, beyond the inner rectangle's limit of
    // 20.
    EXPECT_FALSE(striped(around(72, 35)));
}

} // namespace
} // namespace lumidor
