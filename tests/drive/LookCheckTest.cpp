#include "harness/LookCheck.h"
#include "core/UIBase.h"
#include "engine/Headless.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

// The look check on small scenes that each hold one fault, or a near miss that is none.
namespace lumidor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Vec2 kMiddle{360, 640};
constexpr float kTextSize = 24;

std::unique_ptr<Sprite> picture(Size size) {
    auto sprite = std::make_unique<Sprite>();
    sprite->setContentSize(size);
    return sprite;
}

/// A picture of the canvas's size that is clear but for a card of the width given across its middle.
std::unique_ptr<Sprite> onCanvas(Size canvas, int cardWidth) {
    const PixelSize pixels{static_cast<int>(canvas.width), static_cast<int>(canvas.height)};
    auto texture = std::make_shared<Texture>(canvas, [pixels, cardWidth](int) {
        Image image(pixels);
        const int left = (pixels.width - cardWidth) / 2;
        for (int y = 0; y < pixels.height; ++y)
            for (int x = left; x < left + cardWidth; ++x) image.at(x, y) = Rgba{};
        return image;
    });
    return std::make_unique<Sprite>(SpriteFrame{texture, {{}, canvas}});
}

/// A picture solid above its diagonal from the lower left to the upper right corner, and clear below it.
std::unique_ptr<Sprite> upperRightHalf(Size size) {
    const PixelSize pixels{static_cast<int>(size.width), static_cast<int>(size.height)};
    auto texture = std::make_shared<Texture>(size, [pixels](int) {
        Image image(pixels);
        for (int y = 0; y < pixels.height; ++y)
            for (int x = y; x < pixels.width; ++x) image.at(x, y) = Rgba{};
        return image;
    });
    return std::make_unique<Sprite>(SpriteFrame{texture, {{}, size}});
}

std::unique_ptr<Label> label(const std::string& text, Size box = {}) {
    return std::make_unique<Label>(text, Font{Font::kSystem, kTextSize}, box, HAlign::Centre, VAlign::Centre);
}

class LookCheckTest : public HeadlessTest {
protected:
    std::vector<std::string> problems() { return lookProblems(scene(), engine().getVisibleRect()); }

    /// A button of the given width with the text as its title, in the middle of the screen.
    void addButton(float width, const std::string& title) {
        auto button = std::make_unique<Button>(Looks{.normal = picture({width, 80})});
        button->setPosition(kMiddle);
        button->setTitleLabel(label(title));
        scene().addChild(std::move(button));
    }

    /// A frame of one colour, and the same frame with the label's glyphs drawn on it in every other column.
    DrawnFrame frameBehind(const Label& label, Rgb backdrop) {
        const Viewport viewport{kPhoneScreen, engine().getVisibleRect()};
        DrawnFrame frame{Image(kPhoneScreen, backdrop), Image(kPhoneScreen, backdrop), viewport};
        const Rect glyphs = label.getNodeToWorldTransform().boundsOf(label.getInkRect());
        const Rgba ink = label.getDrawnTextColor();
        for (int y = kPhoneScreen.height - static_cast<int>(glyphs.maxY());
             y < kPhoneScreen.height - static_cast<int>(glyphs.minY()); ++y)
            for (int x = static_cast<int>(glyphs.minX()); x < static_cast<int>(glyphs.maxX()); x += 2)
                frame.withText.at(x, y) = ink;
        return frame;
    }

    Label* addLabel(const std::string& text, Vec2 at, Size box = {}) {
        Label* added = scene().addChild(label(text, box));
        added->setPosition(at);
        return added;
    }
};

TEST_F(LookCheckTest, ATitleThatFitsItsButtonIsFineAndOneTooLongLeavesIt) {
    addButton(300, "Play");
    EXPECT_THAT(problems(), IsEmpty());

    scene().removeAllChildren();
    addButton(120, "A title far too long for its button");
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("leaves its button")));
}

TEST_F(LookCheckTest, ALetterWiderThanTheLabelsOwnBoxAndLinesHigherThanItAreCaught) {
    // A long word breaks between its letters, but one letter cannot.
    addLabel("W", kMiddle, {8, 0});
    addLabel("one two three four five six seven", {360, 300}, {120, 40});
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("wider than its box"), HasSubstr("higher than its box")));
}

TEST_F(LookCheckTest, TextCutByTheScreensEdgeIsCaughtUnlessAScrollingViewCutsIt) {
    addLabel("Half off the screen", {20, 640});
    addLabel("Wholly off the screen", {-400, 640});
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("\"Half off the screen\" at 20 640 leaves the screen")));

    scene().removeAllChildren();
    auto list = std::make_unique<ScrollView>(Size{720, 400});
    list->addChild(label("Scrolled half out"))->setPosition({20, 200});
    scene().addChild(std::move(list));
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(LookCheckTest, APopupsBoardCutByTheScreensEdgeIsCaughtOnceAndABackgroundLargerThanTheScreenIsNot) {
    // A board drawn for the design's width, with its title and a button's caption on it.
    Sprite* board = scene().addChild(picture({680, 900}));
    board->setPosition(kMiddle);
    board->addChild(label("Leave?"))->setPosition({340, 800});
    board->addChild(label("Stay"))->setPosition({340, 100});
    EXPECT_THAT(problems(), IsEmpty());
    // A tall phone sees 576 of the 720 points across.
    const Rect narrow{{72, 0}, {576, 1280}};
    EXPECT_THAT(lookProblems(scene(), narrow),
                ElementsAre(HasSubstr("\"Leave?\" at 360 990 is written on a picture of 680 by 900 that leaves the "
                                      "screen by 52 points")));
    board->setScale(0.8F);
    EXPECT_THAT(lookProblems(scene(), narrow), IsEmpty());

    // A board drawn on a clear canvas wider than the screen is held to its card alone.
    for (const auto& [cardWidth, found] : {std::pair{600, true}, std::pair{500, false}}) {
        SCOPED_TRACE(cardWidth);
        scene().removeAllChildren();
        Sprite* canvas = scene().addChild(onCanvas({700, 300}, cardWidth));
        canvas->setPosition(kMiddle);
        canvas->addChild(label("Daily Gift"))->setPosition({350, 150});
        if (found)
            EXPECT_THAT(lookProblems(scene(), narrow), ElementsAre(HasSubstr("picture of 600 by 300 that leaves the "
                                                                             "screen by 12 points")));
        else
            EXPECT_THAT(lookProblems(scene(), narrow), IsEmpty());
    }

    scene().removeAllChildren();
    Sprite* background = scene().addChild(picture({1600, 1600}));
    background->setPosition(kMiddle);
    background->addChild(label("Lamp Pairs"))->setPosition({800, 800});
    EXPECT_THAT(lookProblems(scene(), narrow), IsEmpty());
}

TEST_F(LookCheckTest, TextOverAPictureMustStayOnIt) {
    Sprite* tile = scene().addChild(picture({100, 100}));
    tile->setPosition(kMiddle);
    addLabel("A caption wider than its tile", kMiddle);
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("leaves its picture of 100 by 100")));

    // A clear glow drawn behind the caption, smaller than its text, is not what the caption is written on.
    scene().removeAllChildren();
    tile = scene().addChild(picture({500, 100}));
    tile->setPosition(kMiddle);
    Sprite* glow = scene().addChild(picture({100, 60}));
    glow->setPosition(kMiddle);
    glow->setOpacity(0);
    addLabel("A caption wider than its glow", kMiddle);
    EXPECT_THAT(problems(), IsEmpty());

    // Nor is a line that ends under a number drawn on a bulb; the bulb is.
    scene().removeAllChildren();
    Sprite* bulb = scene().addChild(picture({100, 100}));
    bulb->setPosition(kMiddle);
    Sprite* line = scene().addChild(picture({300, 16}));
    line->setPosition(kMiddle + Vec2{140, 0});
    addLabel("3", kMiddle)->setScale(2);
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(LookCheckTest, AWordKeepsASpacesWidthFromAPictureBesideItAndACountMayStandRightByItsCoin) {
    // The coin's right edge is at 230; each text's first glyph starts the gap given right of it.
    const struct {
        std::string text;
        float gap;
        bool found;
    } cases[] = {
        {"Unlock", -20, true}, // starts on the coin
        {"Unlock", 4, true},   // touches it, to the eye
        {"Unlock", 14, false}, {"150", 3, false}, {"150", -6, true},
    };
    for (const auto& [text, gap, found] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", text, gap));
        scene().removeAllChildren();
        scene().addChild(picture({60, 60}))->setPosition({200, 640});
        Label* caption = addLabel(text, kMiddle);
        caption->setAnchorPoint({0, 0.5F});
        caption->setPosition({230 + gap - caption->getInkRect().minX(), 640});
        if (found)
            EXPECT_THAT(problems(), ElementsAre(HasSubstr("runs into a picture of")));
        else
            EXPECT_THAT(problems(), IsEmpty());
    }

    // A guide line, thin and long, may run up to a text or under it.
    scene().removeAllChildren();
    scene().addChild(picture({20, 260}))->setPosition({372, 800});
    addLabel("2", {360, 680});
    EXPECT_THAT(problems(), IsEmpty());

    // A picture solid in only part of its bounds, as a band across a corner, is held to where it is solid: a word
    // beside its clear lower half runs into nothing, one beside its solid upper half runs into it.
    for (const auto& [height, found] : {std::pair{600.0F, false}, std::pair{680.0F, true}}) {
        SCOPED_TRACE(height);
        scene().removeAllChildren();
        scene().addChild(upperRightHalf({100, 100}))->setPosition(kMiddle);
        addLabel("Played", {300, height});
        if (found)
            EXPECT_THAT(problems(), ElementsAre(HasSubstr("runs into a picture of")));
        else
            EXPECT_THAT(problems(), IsEmpty());
    }
}

TEST_F(LookCheckTest, TextThatDoesNotStandOutFromWhatIsBehindItInTheFrameIsCaught) {
    const struct {
        Rgb backdrop;
        Rgb text;
        bool found;
    } cases[] = {
        {{0xf6, 0xf3, 0xec}, kWhite, true}, // white on a paper card
        {{0x3e, 0xcf, 0x8e}, kWhite, true}, // white on the main action's green
        {{0x1d, 0x24, 0x52}, kWhite, false},
        {kWhite, {0x56, 0x5c, 0x63}, false},
    };
    for (const auto& [backdrop, text, found] : cases) {
        SCOPED_TRACE(fmt::format("#{:02x}{:02x}{:02x}", backdrop.r, backdrop.g, backdrop.b));
        scene().removeAllChildren();
        Label* caption = addLabel("Claim", kMiddle);
        caption->setColor(text);
        DrawnFrame frame = frameBehind(*caption, backdrop);
        if (found)
            EXPECT_THAT(lookProblems(scene(), engine().getVisibleRect(), &frame),
                        ElementsAre(HasSubstr("stands out from what is behind it by only")));
        else
            EXPECT_THAT(lookProblems(scene(), engine().getVisibleRect(), &frame), IsEmpty());
    }

    // A text that nothing of the frame shows, as one under a popup's board, is not read, so not measured.
    scene().removeAllChildren();
    Label* hidden = addLabel("Claim", kMiddle);
    DrawnFrame frame = frameBehind(*hidden, kWhite);
    frame.withText = frame.withoutText;
    EXPECT_THAT(lookProblems(scene(), engine().getVisibleRect(), &frame), IsEmpty());

    // A button that cannot be pressed now greys its caption on purpose.
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        scene().removeAllChildren();
        addButton(300, "Spin");
        auto* button = dynamic_cast<Button*>(scene().getChildren().front());
        button->setEnabled(enabled);
        Label* caption = button->getTitleLabel();
        const DrawnFrame greyed = frameBehind(*caption, {0xf6, 0xf3, 0xec});
        EXPECT_THAT(lookProblems(scene(), engine().getVisibleRect(), &greyed), testing::SizeIs(enabled ? 1 : 0));
    }

    // A coin flying past, drawn under the text or over it, is no part of what the text is read on.
    for (const bool over : {false, true}) {
        SCOPED_TRACE(over);
        scene().removeAllChildren();
        if (!over) scene().addChild(picture({60, 60}))->setPosition(kMiddle);
        Label* count = addLabel("20", kMiddle);
        if (over) scene().addChild(picture({60, 60}))->setPosition(kMiddle);
        Node* coin = scene().getChildren()[over ? 1 : 0];
        const DrawnFrame pale = frameBehind(*count, {0xf6, 0xf3, 0xec});
        EXPECT_THAT(lookProblems(scene(), engine().getVisibleRect(), &pale), testing::SizeIs(1)) << "standing still";
        coin->runAction(moveBy(1, {300, 0}));
        EXPECT_THAT(lookProblems(scene(), engine().getVisibleRect(), &pale), IsEmpty()) << "on its way";
    }
}

TEST_F(LookCheckTest, ATextOfOnePopupOverATextOfAnotherIsCaughtUnlessASolidBoardCoversTheLowerOne) {
    const struct {
        std::optional<std::uint8_t> board;
        bool sliding;
        bool found;
    } cases[] = {{std::nullopt, false, true},
                 {std::uint8_t{128}, false, true},
                 {std::uint8_t{255}, false, false},
                 {std::uint8_t{255}, true, false}};
    for (const auto& [board, sliding, found] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", int{board.value_or(0)}, sliding));
        scene().removeAllChildren();
        auto* lower = scene().addChild(std::make_unique<UIBase>());
        lower->addChild(label("Daily Gift"))->setPosition(kMiddle);
        auto* upper = scene().addChild(std::make_unique<UIBase>());
        if (board) {
            Sprite* sheet = upper->addChild(picture({600, 400}));
            sheet->setPosition(kMiddle);
            sheet->setOpacity(*board);
            // A board on its way in covers what it stands over as much as one that has arrived.
            if (sliding) sheet->runAction(moveBy(1, {0, 0}));
        }
        upper->addChild(label("Settings"))->setPosition(kMiddle);
        // Two texts of one popup are its own layout, and not held to this.
        lower->addChild(label("Daily"))->setPosition({360, 200});
        lower->addChild(label("Gift"))->setPosition({360, 200});
        if (found)
            EXPECT_THAT(problems(), ElementsAre(HasSubstr("\"Settings\" at 360 640 is drawn over \"Daily Gift\" of "
                                                          "another popup")));
        else
            EXPECT_THAT(problems(), IsEmpty());
    }
}

TEST_F(LookCheckTest, AVeilWhosePixelsLetTheLowerPopupShowThroughDoesNotCoverItsText) {
    auto* lower = scene().addChild(std::make_unique<UIBase>());
    lower->addChild(label("Options"))->setPosition(kMiddle);
    auto* upper = scene().addChild(std::make_unique<UIBase>());
    const PixelSize pixels{720, 1280};
    auto dark = std::make_shared<Texture>(Size{720, 1280}, [pixels](int) { return Image(pixels, Rgba{0, 0, 0, 200}); });
    upper->addChild(std::make_unique<Sprite>(SpriteFrame{dark, {{}, {720, 1280}}}))->setPosition(kMiddle);
    upper->addChild(label("Account"))->setPosition(kMiddle);
    EXPECT_THAT(problems(),
                ElementsAre(HasSubstr("\"Account\" at 360 640 is drawn over \"Options\" of another popup")));
}

TEST_F(LookCheckTest, AGlyphThatNoFontHasAndAnUnfilledPlaceholderAreCaught) {
    addLabel("Lamp \U0010FFFD", {360, 900});
    addLabel("Ends in %s", {360, 300});
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("no font has: U+10FFFD"), HasSubstr("placeholder %s")));
}

TEST_F(LookCheckTest, HiddenAndSeeThroughLabelsAreNotLookedAt) {
    addLabel("Hidden and far too wide for its own small box", kMiddle, {40, 0})->setVisible(false);
    addLabel("Clear and far too wide for its own small box", {360, 300}, {40, 0})->setOpacity(0);
    EXPECT_THAT(problems(), IsEmpty());
}

} // namespace
} // namespace lumidor
