/*
 * Sends touches and keys through a headless engine and checks who hears them, in what order, and
 * what scrolling and paging make of them. Buttons and layers append their steps to the log of the
 * fixture, and a test compares that log with the expected sequence. InputTest holds the log and
 * plays gestures; ScrollTest and PageTest build a view on top of it. Events go in through the
 * engine, not straight to a widget, so hit testing and drawing order take part. Movement that
 * needs time, such as a bounce or a page turn, is checked after frames have been run.
 */
#include "Headless.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Button.h"
#include "engine/widget/PageView.h"
#include "engine/widget/ScrollView.h"

#include <gmock/gmock.h>

namespace lumidor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Log = std::vector<std::string>;

constexpr Size kButtonSize{100, 100};
// A button of 100 by 100 at kCentre contains kNear, 10 away on each axis, but not kBeside, 200 to
// its right.
constexpr Vec2 kCentre{200, 200};
constexpr Vec2 kBeside{400, 200};
constexpr Vec2 kNear{210, 190};

std::unique_ptr<Node> box(Size size) {
    auto node = std::make_unique<Node>();
    node->setContentSize(size);
    return node;
}

const char* nameOf(TouchEventType type) {
    switch (type) {
    case TouchEventType::Began: return "began";
    case TouchEventType::Moved: return "moved";
    case TouchEventType::Ended: return "ended";
    case TouchEventType::Cancelled: return "cancelled";
    }
    return "";
}

/// A button of the test size that writes what it hears, as "name step", or only the step when it has no name.
std::unique_ptr<Button> loggingButton(Log& log, const std::string& name = {}, Vec2 position = kCentre) {
    auto button = std::make_unique<Button>(Looks{box(kButtonSize)});
    button->setPosition(position);
    // The name is captured by value because the argument may be gone when the listener runs. The
    // log is captured by reference, so it must still exist whenever the button reports a step.
    button->addTouchEventListener([&log, name](Button&, TouchEventType type) {
        log.push_back(name.empty() ? nameOf(type) : name + " " + nameOf(type));
    });
    return button;
}

// A layer that logs each touch and key step under its name. The claims flag is its answer to the
// beginning of a touch: a layer that answers false hears nothing more of that touch.
class LoggingLayer final : public Layer {
public:
    LoggingLayer(Log& log, std::string name, bool claims) : m_log(log), m_name(std::move(name)), m_claims(claims) {
        listenForInput();
    }

    // The comma operator logs the step first and then returns m_claims, so a layer that declines
    // is still seen to have been asked.
    bool onTouchBegan(const Touch&) override { return write("began"), m_claims; }
    void onTouchMoved(const Touch&) override { write("moved"); }
    void onTouchEnded(const Touch&) override { write("ended"); }
    void onTouchCancelled(const Touch&) override { write("cancelled"); }
    void onKeyPressed(KeyCode key) override { write(key == KeyCode::Back ? "back pressed" : "key pressed"); }
    void onKeyReleased(KeyCode key) override { write(key == KeyCode::Back ? "back released" : "key released"); }

private:
    void write(const char* what) { m_log.push_back(m_name + " " + what); }

    Log& m_log;
    std::string m_name;
    bool m_claims;
};

class InputTest : public HeadlessTest {
protected:
    // Runs a frame after each event, so a gesture is spread over frames as a real one would be.
    void gesture(const std::vector<std::pair<TouchEventType, Vec2>>& events) {
        for (const auto& [type, point] : events) {
            engine().touch(type, point);
            step();
        }
    }

    Log log;
};

using Gesture = std::vector<std::pair<TouchEventType, Vec2>>;
constexpr auto kBegan = TouchEventType::Began;
constexpr auto kMoved = TouchEventType::Moved;
constexpr auto kEnded = TouchEventType::Ended;
constexpr auto kCancelled = TouchEventType::Cancelled;

// One gesture with both expectations: the steps a Button logs, and whether a MenuItem in the same
// place counts a click.
struct GestureCase {
    const char* name;
    Gesture gesture;
    Log button;
    bool clicked;
};

// Where the finger lifts decides the outcome. Off and back ends on the button and clicks, while a
// slide that ends beside it is cancelled. A touch that begins beside the button is never its own,
// even if it moves onto it and ends there.
const GestureCase kGestures[] = {
    {"a tap", {{kBegan, kCentre}, {kEnded, kCentre}}, {"began", "ended"}, true},
    {"a slide on it", {{kBegan, kCentre}, {kMoved, kNear}, {kEnded, kNear}}, {"began", "moved", "ended"}, true},
    {"a slide off it",
     {{kBegan, kCentre}, {kMoved, kBeside}, {kEnded, kBeside}},
     {"began", "moved", "cancelled"},
     false},
    {"off and back",
     {{kBegan, kCentre}, {kMoved, kBeside}, {kMoved, kNear}, {kEnded, kNear}},
     {"began", "moved", "moved", "ended"},
     true},
    {"cancelled by the system", {{kBegan, kCentre}, {kCancelled, kCentre}}, {"began", "cancelled"}, false},
    {"a press beside it", {{kBegan, kBeside}, {kMoved, kCentre}, {kEnded, kCentre}}, {}, false},
};

TEST_F(InputTest, ButtonsReportEveryStepAndMenuItemsTheClick) {
    for (const GestureCase& test : kGestures) {
        SCOPED_TRACE(test.name);
        log.clear();
        int clicks = 0;
        scene().addChild(loggingButton(log));
        gesture(test.gesture);
        EXPECT_EQ(log, test.button);

        // The button goes first, because it stands where the item will and could take the touches
        // meant for it.
        scene().removeAllChildren();
        auto item = std::make_unique<MenuItem>(Looks{box(kButtonSize)}, [&clicks](MenuItem&) { ++clicks; });
        item->setPosition(kCentre);
        scene().addChild(std::make_unique<Menu>())->addChild(std::move(item));
        gesture(test.gesture);
        EXPECT_EQ(clicks, test.clicked ? 1 : 0);
        scene().removeAllChildren();
    }
}

// isPressed() follows the finger, not the touch: sliding off clears it and sliding back sets it
// again, while the touch still belongs to the button.
TEST_F(InputTest, AButtonLooksPressedOnlyWhileTheFingerIsOnIt) {
    Button* button = scene().addChild(loggingButton(log));
    fingerDown(kCentre);
    EXPECT_TRUE(button->isPressed());
    fingerMove(kBeside);
    EXPECT_FALSE(button->isPressed());
    fingerMove(kNear);
    EXPECT_TRUE(button->isPressed());
    fingerUp(kNear);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(InputTest, TheTopmostShownWidgetTakesTheTouchAheadOfTheListeners) {
    // The layer claims touches anywhere, so a touch that wrongly passes the buttons shows up in
    // the log as a layer step.
    scene().addChild(std::make_unique<LoggingLayer>(log, "layer", true), -1);
    scene().addChild(loggingButton(log, "lower"));
    Node* holder = scene().addChild(std::make_unique<Node>(), 1);
    Button* upper = holder->addChild(loggingButton(log, "upper", kNear));
    // A plain node over the whole scene, above both buttons. It takes no touches, so it must not
    // hide the buttons from them.
    scene().addChild(box({720, 1280}), 2);

    const struct {
        const char* name;
        std::function<void()> change;
        Log heard;
    } cases[] = {
        {"the upper one", [] {}, {"upper began", "upper ended"}},
        {"at opacity 0 too", [&] { upper->setOpacity(0); }, {"upper began", "upper ended"}},
        {"the lower one when the upper one's parent is hidden",
         [&] { holder->setVisible(false); },
         {"lower began", "lower ended"}},
        {"the lower one when the upper one is disabled",
         [&] { upper->setEnabled(false); },
         {"lower began", "lower ended"}},
        {"the upper one when it is drawn over the tree",
         [&] {
             // In the tree the holder now lies below the lower button, so only the global order
             // can put the upper one on top.
             holder->setLocalZOrder(-2);
             upper->setGlobalZOrder(1);
         },
         {"upper began", "upper ended"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        log.clear();
        test.change();
        tap(kCentre);
        EXPECT_EQ(log, test.heard);
        // Undoes every change a case may have made, since the next case starts from the same
        // nodes.
        holder->setLocalZOrder(1);
        holder->setVisible(true);
        upper->setEnabled(true);
        upper->setOpacity(255);
        upper->setGlobalZOrder(0);
    }

    log.clear();
    // No button lies here, so the touch falls through to the listening layer.
    tap(kBeside);
    EXPECT_THAT(log, ElementsAre("layer began", "layer ended"));
}

// The declining layer is asked first because its order, 1, is above 0. Its refusal passes the
// touch on to the claiming layer, which alone hears the move and the end. The removed layer must
// hear nothing, though it had registered as a listener.
TEST_F(InputTest, ListenersHearTheBeginTopmostFirstAndOnlyClaimersTheRest) {
    scene().addChild(std::make_unique<LoggingLayer>(log, "claims", true), 0);
    scene().addChild(std::make_unique<LoggingLayer>(log, "declines", false), 1);
    auto* later = scene().addChild(std::make_unique<LoggingLayer>(log, "off", true), 2);
    later->removeFromParent();
    fingerDown(kCentre);
    fingerMove(kBeside);
    fingerUp(kBeside);
    fingerDown(kCentre);
    engine().touch(kCancelled, kCentre);
    EXPECT_THAT(log, ElementsAre("declines began", "claims began", "claims moved", "claims ended", "declines began",
                                 "claims began", "claims cancelled"));
}

TEST_F(InputTest, TheSwitchHoldsTouchesAndKeysBackAndCancelsAPressedButton) {
    scene().addChild(std::make_unique<LoggingLayer>(log, "layer", true), -1);
    scene().addChild(loggingButton(log));
    fingerDown(kCentre);
    // Switching input off must itself end the touch in progress. The move, the release, the tap
    // and the keys that follow add nothing, so the log stops at the cancel.
    engine().input().setEnabled(false);
    EXPECT_FALSE(engine().input().isEnabled());
    fingerMove(kNear);
    fingerUp(kNear);
    tap(kBeside);
    engine().key(KeyCode::Back, true);
    engine().key(KeyCode::Back, false);
    EXPECT_THAT(log, ElementsAre("began", "cancelled"));

    log.clear();
    engine().input().setEnabled(true);
    tap(kBeside);
    engine().key(KeyCode::Back, true);
    engine().key(KeyCode::Back, false);
    EXPECT_THAT(log, ElementsAre("layer began", "layer ended", "layer back pressed", "layer back released"));
}

TEST_F(InputTest, GoingToTheBackgroundCancelsTheTouch) {
    scene().addChild(loggingButton(log));
    fingerDown(kCentre);
    // The cancel ends the touch, so the release that comes afterwards must not add an "ended".
    engine().enterBackground();
    fingerUp(kCentre);
    EXPECT_THAT(log, ElementsAre("began", "cancelled"));
}

struct PopupCase {
    const char* name;
    bool menuItem;
    TouchEventType closesOn;
};

// Removing the popup from a callback takes away the parent of the button that is still running
// that callback. The popup's layer claims touches, so an empty log shows that the button kept the
// touch from it and that nothing reached the layer after its removal.
TEST_F(InputTest, AButtonMayRemoveItsOwnPopupInItsCallback) {
    const PopupCase cases[] = {
        {"a button when the touch ends", false, kEnded},
        {"a button when the touch begins", false, kBegan},
        {"a menu item on its click", true, kEnded},
    };
    for (const PopupCase& test : cases) {
        SCOPED_TRACE(test.name);
        log.clear();
        int calls = 0;
        Layer* popup = scene().addChild(std::make_unique<LoggingLayer>(log, "popup", true));
        // The popup pointer is good for one call only, as removal gives the layer up. The count
        // proves that a second call never comes.
        const auto close = [&calls, popup] {
            ++calls;
            popup->removeFromParent();
        };
        if (test.menuItem) {
            popup->addChild(std::make_unique<Menu>())
                ->addChild(std::make_unique<MenuItem>(Looks{box(kButtonSize)}, [close](MenuItem&) { close(); }))
                ->setPosition(kCentre);
        } else {
            Button* button = popup->addChild(std::make_unique<Button>(Looks{box(kButtonSize)}));
            button->setPosition(kCentre);
            button->addTouchEventListener([close, &test](Button& self, TouchEventType type) {
                if (type == test.closesOn) close();
                // The button is still there for the rest of its callback.
                self.setOpacity(100);
            });
        }
        // The finger goes on moving and lifts after the popup may have gone, and a second tap
        // lands on the same spot. Neither may call close again, whether it was called at the
        // beginning or at the end of the touch.
        fingerDown(kCentre);
        step();
        fingerMove(kNear);
        fingerUp(kNear);
        step();
        tap(kCentre);
        step();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(scene().getChildrenCount(), 0);
        EXPECT_THAT(log, IsEmpty());
    }
}

class ScrollTest : public InputTest {
protected:
    static constexpr Vec2 kViewOrigin{100, 100};
    static constexpr Size kViewSize{300, 400};

    // The content is 1000 high in a view of 400, which leaves 600 to scroll. With its top in view
    // the container stands at y = -600, so the button at 800 appears at 200 in the view and at
    // (250, 300) in the scene.
    ScrollTest() {
        m_pView = scene().addChild(std::make_unique<ScrollView>(kViewSize));
        m_pView->setPosition(kViewOrigin);
        m_pView->setInnerContainerSize({300, 1000});
        // The button sits at the top of the content, in the middle of the view.
        m_pView->addChild(loggingButton(log, "button", {150, 1000 - 200}));
    }

    /// How far the content has been pulled up from where its top meets the view's.
    float scrolled() const { return m_pView->getInnerContainer().getPosition().y + 600; }

    ScrollView* m_pView;
};

// The button hears the beginning and one move before the view takes the touch over, and the cancel
// keeps the drag from counting as a click. The content need follow only 40 of the 60 points, since
// the takeover comes after the drag has begun.
TEST_F(ScrollTest, ADragCancelsTheButtonItBeganOnAndScrolls) {
    drag(kCentre + Vec2{50, 100}, kCentre + Vec2{50, 160}, 6);
    EXPECT_THAT(log, ElementsAre("button began", "button moved", "button cancelled"));
    EXPECT_GT(scrolled(), 40);
}

TEST_F(ScrollTest, ADisabledViewBlocksItsChildren) {
    m_pView->setEnabled(false);
    // This is the middle of the button, so only the disabled view can account for the silence.
    tap(kCentre + Vec2{50, 100});
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ScrollTest, ContentIsNeverSmallerThanTheViewAndPercentZeroIsTheTop) {
    EXPECT_EQ(scrolled(), 0);
    m_pView->jumpToPercentVertical(100);
    EXPECT_EQ(scrolled(), 600);
    EXPECT_EQ(m_pView->getScrolledPercentVertical(), 100);
    m_pView->jumpToPercentVertical(50);
    EXPECT_EQ(scrolled(), 300);
    // A percentage outside 0 to 100 is not clamped while bouncing is on: -5 gives -0.05 * 600 =
    // -30 and 150 gives 900. The frames that follow bring the content back to the nearer end. With
    // bouncing off the same jump stops at 0.
    m_pView->jumpToPercentVertical(-5);
    EXPECT_EQ(scrolled(), -30);
    wait(1);
    EXPECT_EQ(scrolled(), 0);
    m_pView->jumpToPercentVertical(150);
    EXPECT_EQ(scrolled(), 900);
    step();
    EXPECT_LT(scrolled(), 900);
    wait(1);
    EXPECT_EQ(scrolled(), 600);
    m_pView->setBounceEnabled(false);
    m_pView->jumpToPercentVertical(-5);
    EXPECT_EQ(scrolled(), 0);

    // A size below the view's is raised to it, here to 300 by 400. Nothing is left to scroll, so
    // 100 percent leaves the container at the origin. The position is read directly because
    // scrolled() assumes the taller content.
    m_pView->setInnerContainerSize({100, 100});
    EXPECT_EQ(m_pView->getInnerContainerSize(), kViewSize);
    m_pView->jumpToPercentVertical(100);
    EXPECT_EQ(m_pView->getInnerContainer().getPosition(), Vec2());
}

TEST_F(ScrollTest, AFlingCoastsOnAndSlowsToAStopWithinTheEnds) {
    // The finger covers 160 points in 8 frames, about 20 a frame, and the content must go on by
    // more than 5 in the first frame after release. Comparing one frame's travel then with one
    // half a second later shows the slowing.
    drag({250, 150}, {250, 310}, 8);
    const float released = scrolled();
    step();
    const float firstCoast = scrolled() - released;
    EXPECT_GT(firstCoast, 5);
    wait(0.5F);
    const float laterCoast = scrolled();
    step();
    EXPECT_LT(scrolled() - laterCoast, firstCoast);
    wait(5);
    EXPECT_GT(scrolled(), released + 50);
    EXPECT_LE(scrolled(), 600);
    const float rest = scrolled();
    step();
    EXPECT_EQ(scrolled(), rest);
}

TEST_F(ScrollTest, PullingPastAnEndGivesLessThanTheFingerAndBouncesBack) {
    // The content is already at its top, so pulling down 200 points stretches past the end. More
    // than 40 and less than 200 must show, and that must shrink to exactly 0 once the finger has
    // gone.
    drag({250, 450}, {250, 250}, 10);
    EXPECT_LT(scrolled(), -40);
    EXPECT_GT(scrolled(), -200);
    wait(2);
    EXPECT_EQ(scrolled(), 0);

    m_pView->setBounceEnabled(false);
    drag({250, 450}, {250, 250}, 10);
    EXPECT_EQ(scrolled(), 0);
}

class PageTest : public InputTest {
protected:
    PageTest() {
        m_pView = scene().addChild(std::make_unique<PageView>(Size{300, 400}));
        m_pView->setPosition({100, 100});
        for (int page = 0; page < 3; ++page) m_pView->addPage();
        m_pView->setTurnListener([this](PageView& view) { turns.push_back(view.getCurrentPageIndex()); });
    }

    // The container moves left by 300, the view's width, for each page, so x = -600 means page 2.
    // A fraction means that a turn is unfinished.
    float shown() const { return -m_pView->getInnerContainer().getPosition().x / 300; }

    PageView* m_pView;
    std::vector<int> turns;
};

// The cases build on one another, each starting at the page where the last one ended. A quick
// swipe of 120 turns the page though it covers only 40 percent of the width, while 40 points over
// 40 frames spring back. The spring back and the swipe past the last page add nothing to turns.
TEST_F(PageTest, ASwipeTurnsOnePageAndAShortOneSpringsBack) {
    const struct {
        const char* name;
        float distance;
        int frames;
        int page;
    } cases[] = {
        {"a swipe to the left", -120, 6, 1},        {"a slow short drag", -40, 40, 1}, {"another swipe", -120, 6, 2},
        {"a swipe past the last page", -120, 6, 2}, {"a swipe back", 120, 6, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        drag({250, 300}, {250 + test.distance, 300}, test.frames);
        wait(2);
        EXPECT_EQ(m_pView->getCurrentPageIndex(), test.page);
        EXPECT_EQ(shown(), static_cast<float>(test.page));
    }
    EXPECT_THAT(turns, ElementsAre(1, 2, 1));
}

// No frame runs between choosing a page and reading its position, so the jump cannot be animated.
// An index out of range goes to the nearest page: 7 to 2 and -1 to 0. The turn listener hears none
// of it.
TEST_F(PageTest, ChoosingAPageIsImmediateAndSilent) {
    m_pView->setCurrentPageIndex(2);
    EXPECT_EQ(shown(), 2);
    m_pView->setCurrentPageIndex(7);
    EXPECT_EQ(m_pView->getCurrentPageIndex(), 2);
    m_pView->setCurrentPageIndex(-1);
    EXPECT_EQ(shown(), 0);
    EXPECT_THAT(turns, IsEmpty());
}

} // namespace
} // namespace lumidor
