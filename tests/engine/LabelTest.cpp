/*
 * Lays out and draws labels with real fonts and judges them by their measured sizes and by the
 * pixels of a rendered shot. add() puts a label into the scene, shoot() renders it, and litIn()
 * counts the pixels of a colour in an area, so a test must shoot before it counts. Exact glyph
 * shapes depend on the installed fonts, so most checks use bounds and tolerances. Other tests look
 * at the text cache, through the identity and lifetime of the blocks it hands out.
 */
#include "engine/scene/Label.h"
#include "RenderFixture.h"
#include "engine/text/TextCache.h"
#include "support/LoggedLines.h"

namespace lumidor {
namespace {

// What litIn() found: how many sampled pixels passed, and the strongest of them, which stays
// transparent when none did.
struct Lit {
    int count = 0;
    Rgba brightest = kTransparent;
};

class LabelTest : public RenderTest {
protected:
    using RenderTest::RenderTest;

    Label* add(const std::string& text, Vec2 position, Size box = {}, float size = 24) {
        auto* label = scene().addChild(std::make_unique<Label>(text, Font{Font::kSystem, size}, box));
        label->setPosition(position);
        return label;
    }

    /// The pixels in a rectangle of the last shot that show something of the given colour's channels.
    Lit litIn(const Rect& area, Rgb wanted) const {
        Lit lit;
        // Adds the wanted channels and subtracts the others, so a pixel of another colour scores
        // low or below zero. For red, (200, 30, 0) scores 170 and white scores 255 - 510 = -255.
        // The wanted colour only selects channels; how large its values are makes no difference.
        const auto strength = [wanted](Rgba p) {
            return (wanted.r ? p.r : 0) + (wanted.g ? p.g : 0) + (wanted.b ? p.b : 0) - (wanted.r ? 0 : p.r) -
                   (wanted.g ? 0 : p.g) - (wanted.b ? 0 : p.b);
        };
        // Samples one pixel per point and leaves out the far edges, so areas that touch do not
        // count a pixel twice.
        for (float y = area.minY(); y < area.maxY(); ++y) {
            for (float x = area.minX(); x < area.maxX(); ++x) {
                const Rgba p = pixelAt({x, y});
                if (strength(p) <= 60) continue;
                ++lit.count;
                if (strength(p) > strength(lit.brightest)) lit.brightest = p;
            }
        }
        return lit;
    }
};

TEST_F(LabelTest, DrawsEveryScriptThroughTheSystemFonts) {
    // Opened before the first layout, so that a line logged for any of the samples fails the test
    // at the end.
    const LoggedLines log;
    const std::pair<const char*, const char*> samples[] = {
        {"en", "Lamps"}, {"ru", "Лампы"}, {"ko", "램프"}, {"ja", "ランプ"}, {"zh", "灯光"}};
    for (const auto& [language, text] : samples) {
        SCOPED_TRACE(language);
        // The language is set before the label is made, so that the text is laid out under it.
        engine().texts().setLanguage(language);
        scene().removeAllChildren();
        Label* label = add(text, {120, 160});
        EXPECT_GT(label->getContentSize().width, 20);
        EXPECT_GT(label->getContentSize().height, 20);
        shoot();
        EXPECT_GT(litIn(label->getBoundingBox(), kWhite).count, 40);
    }
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

// At size 20 the 13 Japanese characters need about 260 points, more than two lines of 110, and so
// at least three. The long word has to be broken inside, and the empty line between two line feeds
// counts as a line. The content keeps the width of the box even where the text is narrower.
TEST_F(LabelTest, WrapsAtSpacesOrBetweenCharactersWrittenWithoutThem) {
    struct Case {
        const char* what;
        const char* text;
        int lines;
    };
    const Case cases[] = {
        {"words", "one two three four", 2},
        {"Japanese", "明かりを全部つけてください", 3},
        {"Chinese", "把所有的灯都点亮吧朋友们", 3},
        {"a word longer than a line", "Lichtschalterreihenfolge", 3},
        {"line feeds", "a\n\nb", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Label label(c.text, Font{Font::kSystem, 20}, {110, 0});
        EXPECT_GE(label.getLineCount(), c.lines);
        EXPECT_LE(label.getTextSize().width, 110);
        EXPECT_EQ(label.getContentSize().width, 110);
    }
    const Label unboxed("one two three four", Font{Font::kSystem, 20});
    EXPECT_EQ(unboxed.getLineCount(), 1);
}

TEST_F(LabelTest, SitsInItsBoxAsItsAlignmentSays) {
    struct Case {
        HAlign h;
        VAlign v;
        Vec2 share; ///< Where the middle of the lit pixels lies, from 0 to 1 across the box.
    };
    const Case cases[] = {{HAlign::Left, VAlign::Top, {0, 1}},
                          {HAlign::Centre, VAlign::Centre, {0.5F, 0.5F}},
                          {HAlign::Right, VAlign::Bottom, {1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(c.h), static_cast<int>(c.v)));
        scene().removeAllChildren();
        auto* label =
            scene().addChild(std::make_unique<Label>("ii", Font{Font::kSystem, 20}, Size{200, 120}, c.h, c.v));
        label->setPosition({120, 160});
        shoot();
        // The first bright pixel replaces this start value, and later ones widen the rectangle.
        // The flag any is what tells them apart, and it also shows whether something was drawn at
        // all.
        Rect lit{{1000, 1000}, {}};
        bool any = false;
        for (float y = 90; y < 230; ++y)
            for (float x = 10; x < 230; ++x)
                if (near(pixelAt({x, y}), kWhite, 100))
                    lit = any ? lit.including({x, y}) : Rect{{x, y}, {}}, any = true;
        ASSERT_TRUE(any);
        // The box of 200 by 120 is centred on (120, 160), so its lower left corner is (20, 100). A
        // text of 10 by 24 at the left and top would have its middle at (20 + 0 + 5, 100 + 96 +
        // 12) = (25, 208). The height gets the wider tolerance because the ink need not fill the
        // line evenly.
        const Vec2 box{20, 100};
        const Vec2 spare = Vec2{200, 120} - label->getTextSize().asVec2();
        const Vec2 wanted = box + spare.scaled(c.share) + label->getTextSize().centre();
        EXPECT_NEAR(lit.centre().x, wanted.x, 4);
        EXPECT_NEAR(lit.centre().y, wanted.y, 8);
    }
}

// No frame runs between setting a text and reading the size, so the label cannot leave the layout
// to the next update.
TEST_F(LabelTest, ItsSizeIsCurrentRightAfterItsTextIsSet) {
    Label* label = add("a", {120, 160});
    const Size before = label->getContentSize();
    label->setString("a much longer text");
    EXPECT_GT(label->getContentSize().width, 4 * before.width);
    EXPECT_EQ(label->getContentSize().height, before.height);
    label->setString("two\nlines");
    EXPECT_GT(label->getContentSize().height, 1.5F * before.height);
    label->setString("");
    EXPECT_EQ(label->getContentSize().width, 0);
}

TEST_F(LabelTest, TintAndTextColourMultiply) {
    Label* label = add("HHHH", {120, 160}, {}, 48);
    label->setTextColor({kRed, 255});
    // The tint halves the red of the text, 255 * 128 / 255 = 128. Its full green and blue multiply
    // zeros and so must add nothing.
    label->setColor({128, 255, 255});
    shoot();
    const Lit lit = litIn(label->getBoundingBox(), kRed);
    EXPECT_GT(lit.count, 100);
    EXPECT_NEAR(lit.brightest.r, 128, 4);
    EXPECT_EQ(lit.brightest.g, 0);
    EXPECT_EQ(litIn(label->getBoundingBox(), {0, 255, 255}).count, 0);
}

TEST_F(LabelTest, OutlineAndShadowShowAroundTheGlyphs) {
    Label* label = add("HH", {120, 160}, {}, 40);
    label->setTextColor({kRed, 255});
    label->enableOutline({kBlue, 255}, 3);
    label->enableShadow({kGreen, 255}, {6, -6});
    shoot();
    const Rect box = label->getBoundingBox();
    // The margin of 10 holds the outline, 3 wide, and the shadow, 6 to the right and 6 down, even
    // if the shadow has an outline's width too.
    const Rect around = Rect::between(box.origin - Vec2{10, 10}, box.max() + Vec2{10, 10});
    EXPECT_GT(litIn(around, kRed).count, 100);
    EXPECT_GT(litIn(around, kBlue).count, 100);
    EXPECT_GT(litIn(around, kGreen).count, 20);
    // The shadow lies below and to the right; the outline hugs the glyphs on every side.
    const Rect leftOfText = Rect::between(around.origin, {label->getBoundingBox().minX(), around.maxY()});
    EXPECT_EQ(litIn(leftOfText, kGreen).count, 0);
}

// Equal text and style give the same block, not merely an equal one, while another size gives a
// different one. The tint is no part of the style. All three labels, in two sizes and two colours,
// must go out in a single draw call.
TEST_F(LabelTest, TheSameTextInTheSameStyleIsLaidOutAndDrawnOnce) {
    add("Shared", {60, 100});
    add("Shared", {180, 100})->setColor(kRed);
    add("Shared", {120, 200}, {}, 30);
    const TextStyle style{{Font::kSystem, 24}};
    EXPECT_EQ(engine().texts().layOut("Shared", style), engine().texts().layOut("Shared", style));
    EXPECT_NE(engine().texts().layOut("Shared", style), engine().texts().layOut("Shared", {{Font::kSystem, 30}}));
    engine().update(0);
    ASSERT_TRUE(engine().draw());
    EXPECT_EQ(engine().drawStats().drawCalls, 1);
}

TEST_F(LabelTest, TextsNoLabelShowsStayReadyOnlyWhileTheyAreAmongTheLatestAskedFor) {
    // Far more texts than the cache keeps once no label shows them, each drawn so that its picture takes room.
    constexpr int kTexts = 60;
    const TextStyle style{{Font::kSystem, 48}};
    // Weak pointers, so that the test sees blocks go without keeping them alive itself.
    std::vector<std::weak_ptr<TextBlock>> blocks;
    for (int i = 0; i < kTexts; ++i) {
        add(fmt::format("Stage {}", i), {120, 160}, {}, 48);
        blocks.push_back(engine().texts().layOut(fmt::format("Stage {}", i), style));
    }
    shoot();
    // A copy of the child list, because removing labels changes the scene's own list during the
    // loop.
    const std::vector<Node*> labels = scene().getChildren();
    for (Node* label : labels)
        if (label != labels.front()) label->removeFromParent();
    // Asked for again, the second becomes the latest, though it came long before the third.
    std::weak_ptr<TextBlock> again = engine().texts().layOut("Stage 1", style);
    // The update is where texts that nobody shows may be dropped, so the second text has to be
    // asked for before it.
    engine().update(0);

    EXPECT_FALSE(blocks[0].expired()) << "a label still shows it";
    EXPECT_TRUE(blocks[2].expired());
    EXPECT_FALSE(blocks[kTexts - 1].expired());
    EXPECT_EQ(engine().texts().layOut("Stage 1", style), again.lock()) << "a kept text is not laid out anew";
}

TEST_F(LabelTest, TextsAreDrawnOnWorkersWhileOthersAreLaidOutAndMayGoBeforeTheirPictures) {
    const TextStyle style{{Font::kSystem, 40}};
    shoot();
    std::vector<std::shared_ptr<TextBlock>> ahead;
    for (int i = 0; i < 30; ++i) {
        auto block = engine().texts().layOut(fmt::format("Ahead {}", i), style);
        // The pointer leads to the picture but shares ownership of the whole block, so the block
        // lives for as long as the pending work holds it.
        engine().prepareSoon(std::shared_ptr<Texture>(block, &block->picture(0)));
        ahead.push_back(std::move(block));
        // Laid out here while the workers draw those before it.
        EXPECT_GT(engine().texts().layOut(fmt::format("Now {}", i), style)->getSize().width, 0);
    }
    const std::string kept = "Ahead 29";
    // Drops the test's references and the cache's while pictures may still be waiting to be drawn.
    // The same text must then be laid out and shown afresh.
    ahead.clear();
    engine().texts().clear();

    Label* label = add(kept, {120, 160}, {}, 40);
    shoot();
    EXPECT_GT(litIn(label->getBoundingBox(), kWhite).count, 100);
}

// A different width shows that the file is really used. The missing font must give the system
// font's exact size, and without a logged line.
TEST_F(LabelTest, AFontFileStandsInForTheSystemFontAndAMissingOneFallsBack) {
    const std::string file = "/usr/share/fonts/truetype/noto/NotoSerif-Regular.ttf";
    ASSERT_TRUE(std::filesystem::exists(file));
    writeFile("serif.ttf", readFile(file).value_or(""));
    const LoggedLines log;
    const Label serif("Lamps", Font{"serif.ttf", 30});
    const Label missing("Lamps", Font{"missing.ttf", 30});
    const Label system("Lamps", Font{Font::kSystem, 30});
    EXPECT_NE(serif.getContentSize().width, system.getContentSize().width);
    EXPECT_EQ(missing.getContentSize(), system.getContentSize());
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

/// Twice as many pixels as points, where text is drawn from a picture of twice the size.
class DenseLabelTest : public LabelTest {
protected:
    DenseLabelTest() : LabelTest({480, 640}, {240, 320}) {}
};

TEST_F(DenseLabelTest, DrawsSharpAndInTheSamePlace) {
    Label* label = add("HHHH", {120, 160}, {}, 20);
    shoot();
    const Lit lit = litIn(label->getBoundingBox(), kWhite);
    // Stems of full brightness.
    EXPECT_GT(lit.count, 150);
    // Exact white is asked for here, with no tolerance, because a small picture stretched to twice
    // its size would blur the thin stems.
    EXPECT_EQ(lit.brightest, (Rgba{kWhite, 255}));
    Rect box{{1000, 1000}, {}};
    bool any = false;
    // Half a point is one pixel at this density, so the scan visits every pixel of the area.
    for (float y = 140; y < 180; y += 0.5F)
        for (float x = 60; x < 180; x += 0.5F)
            if (near(pixelAt({x, y}), kWhite, 100)) box = any ? box.including({x, y}) : Rect{{x, y}, {}}, any = true;
    EXPECT_NEAR(box.centre().x, 120, 1.5F);
    EXPECT_NEAR(box.centre().y, 160, 4);
}

} // namespace
} // namespace lumidor
