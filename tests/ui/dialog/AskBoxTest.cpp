/*
 * Drives one ask box through its many forms in a headless game and checks what each form shows,
 * which host calls its buttons make and what ends up stored. A test starts the game, opens the box
 * by mode, by Back or by a popup call, then acts through taps and Back. Outcomes are read from the
 * popup manager, the host's recorded calls, the store and the hub. A box changes form in place, so
 * one reference serves several forms and openings within a game. Settings that shape a run, such
 * as tables, missing host methods or the screen size, are made before the game starts.
 */
#include "ui/dialog/DialogFixture.h"

#include "data/Addresses.h"
#include "data/GameData.h"
#include "engine/Director.h"
#include "ui/result/UIEffect_GiftAd.h"

#include <map>
#include <set>

namespace lumidor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AskBoxTest : public DialogTest {
protected:
    // Opens the box through the popup manager, the route the other checks read from. The checks
    // are EXPECT_ because ASSERT_ macros need a function returning void. The value matters to
    // modes that take one, such as the single game link; the others are opened with 0.
    UIAskBox& open(AskMode mode, int value = 0) {
        popups().setShowAskBox(mode, true, value);
        UIAskBox* box = askBox();
        EXPECT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        return *box;
    }
};

TEST_F(AskBoxTest, TheExitBoxsLeftButtonQuitsAndItsRightButtonAndBackOnlyCloseIt) {
    HeadlessGame& run = startGame();
    run.back();
    ASSERT_TRUE(shown(Popup::AskBox)) << "Back on the home list asks first";
    UIAskBox& box = *askBox();
    EXPECT_EQ(box.getPopupType(), UIAskBox::kGameEnd);
    EXPECT_EQ(box.title()->getString(), "text 43");
    EXPECT_EQ(box.rightYesCaption()->getString(), "text 187") << "right: stay";
    EXPECT_EQ(box.leftNoCaption()->getString(), "text 186") << "left: quit";
    EXPECT_TRUE(visibleOnScreen(*box.moreGamesBanner()));
    EXPECT_TRUE(popups().IsPopupTouched());

    press(box.rightYes());
    EXPECT_FALSE(shown(Popup::AskBox));
    EXPECT_FALSE(run.host().quitRequested());

    run.back();
    ASSERT_TRUE(shown(Popup::AskBox));
    run.back();
    EXPECT_FALSE(shown(Popup::AskBox)) << "Back dismisses the question";
    EXPECT_FALSE(run.host().quitRequested());

    // Quitting comes last, since the two checks before it need quitRequested to be still false.
    run.back();
    press(askBox()->leftNo());
    EXPECT_TRUE(run.host().quitRequested());
}

TEST_F(AskBoxTest, TheExitBannerOpensTheOtherGamesStorePage) {
    HeadlessGame& run = startGame();
    run.back();
    // Takes out the calls recorded so far, so that the count of one below covers the banner press
    // alone.
    run.host().takeCalls();
    press(askBox()->moreGamesBanner());
    const std::vector<HostCall> opened = run.host().callsTo(host_method::openURL);
    // ASSERT_ rather than EXPECT_, because the next line indexes the first call.
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(std::get<std::string>(opened[0].arguments.at(0)), storePage("caskfall"));
    EXPECT_FALSE(shown(Popup::AskBox));
    EXPECT_TRUE(hub().getIsNoShowAdResume());
}

TEST_F(AskBoxTest, ThreeStarsStoreNothingUntilAReasonIsChosen) {
    HeadlessGame& run = startGame();
    UIAskBox& box = open(AskMode::ReviewFirst);
    EXPECT_EQ(box.title()->getString(), "text 45");
    EXPECT_FALSE(box.laterButton()->isVisible()) << "a rating is offered first";
    run.host().takeCalls();

    // Stars count from 0, so index 2 is the third star. The press turns the same box into the
    // reasons form instead of closing it, which is why the reference is used on.
    press(box.star(2));
    EXPECT_EQ(box.getPopupType(), UIAskBox::kReviewNo);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.title()->getString(), "text 53");
    EXPECT_FALSE(box.closeCross()->isVisible());
    for (int i = 0; i < UIAskBox::kStars; ++i) EXPECT_FALSE(box.star(i)->isVisible());
    for (int i = 0; i < UIAskBox::kReasons; ++i) EXPECT_TRUE(box.reasonButton(i)->isVisible());
    // The stored flag and the hub's flag are checked apart because they can differ: a five-star
    // press without the store's page sets the stored one alone.
    EXPECT_FALSE(store().getBool("IsShowReview"));
    EXPECT_FALSE(hub().getIsShowReview());
    EXPECT_THAT(events("Review_Event"), IsEmpty());

    // Reasons count from 0 too. This fifth one is reported as "Coin", and the four places after it
    // are filled with "Empty".
    press(box.reasonButton(4));
    EXPECT_FALSE(box.isVisible());
    EXPECT_THAT(events("Review_Event"),
                ElementsAre(ElementsAre("Review_Event", "Review_Rate", "Coin", "Empty", "Empty", "Empty", "Empty")));
    EXPECT_TRUE(store().getBool("IsShowReview"));
    EXPECT_TRUE(hub().getIsShowReview());
}

TEST_F(AskBoxTest, LaterComesAfterThreeSecondsAndStoresNothing) {
    HeadlessGame& run = startGame();
    UIAskBox& box = open(AskMode::ReviewFirst);
    // The waits fall either side of the three seconds: 2.8 is just short of them, and 0.4 more
    // makes 3.2.
    run.wait(2.8F);
    EXPECT_FALSE(box.laterButton()->isVisible());
    run.wait(0.4F);
    EXPECT_EQ(box.laterButton()->getTitleLabel()->getString(), "text 219");
    press(box.laterButton());
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(store().getBool("IsShowReview"));
    EXPECT_FALSE(hub().getIsShowReview());

    // Back on the request closes it without a flag too.
    open(AskMode::ReviewFirst);
    run.back();
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(store().getBool("IsShowReview"));
}

TEST_F(AskBoxTest, FiveStarsOpenTheReviewPageAndCloseAfterAMoment) {
    HeadlessGame& run = startGame();
    UIAskBox& box = open(AskMode::ReviewFirst);
    press(box.star(4));
    EXPECT_EQ(callsTo(host_method::GoReview), 1U);
    EXPECT_TRUE(hub().getIsShowReview());
    EXPECT_TRUE(store().getBool("IsShowReview"));
    for (int i = 0; i < UIAskBox::kStars; ++i) EXPECT_TRUE(box.litStar(i)->isVisible());
    EXPECT_TRUE(box.isVisible()) << "the lit stars stay a moment";
    run.wait(0.6F);
    EXPECT_FALSE(box.isVisible());

    // Without the store's page the flag is stored, but the box stays for the player to close.
    missingMethods.push_back("GoReview");
    // The first half left the flag true, so without this reset the stored check at the end would
    // pass even if the press did nothing.
    store().setBool("IsShowReview", false);
    store().commit();
    startGame();
    UIAskBox& again = open(AskMode::ReviewFirst);
    press(again.star(4));
    // Longer than the 0.6 seconds after which the box had closed above, so a box still visible
    // here is not just waiting for a delayed close.
    game->wait(1);
    EXPECT_TRUE(store().getBool("IsShowReview"));
    EXPECT_FALSE(hub().getIsShowReview());
    EXPECT_TRUE(again.isVisible());
}

// Records what each mode shows when reached from Resume, then goes through all 12 x 12 ordered
// pairs, a mode to itself included, and expects the same nodes whatever came before. Nodes are
// compared by address, so this also relies on the box keeping its elements between modes. A new
// mode is covered once it is added to this list.
TEST_F(AskBoxTest, ChangingTypeLeavesNoElementOfTheOldType) {
    startGame();
    const std::vector<AskMode> modes{AskMode::Resume,         AskMode::FreeVideo,    AskMode::VideoTimeOut,
                                     AskMode::VideoTimeOutOk, AskMode::GameEnd,      AskMode::ReviewFirst,
                                     AskMode::ReviewOk,       AskMode::ReviewNo,     AskMode::FreeCoins,
                                     AskMode::WeekReward,     AskMode::GoSingleGame, AskMode::EventInfo};
    std::map<AskMode, std::set<const Node*>> alone;
    for (const AskMode mode : modes) {
        // The shared starting point does not hide leftovers of Resume: one would be in the
        // recorded set and then be absent when the mode is reached from a mode that lacks it.
        open(AskMode::Resume);
        open(mode);
        alone[mode] = shownElements();
        // Two empty sets would compare equal and prove nothing.
        EXPECT_FALSE(alone[mode].empty());
    }
    for (const AskMode from : modes)
        for (const AskMode to : modes) {
            open(from);
            open(to);
            EXPECT_EQ(shownElements(), alone[to]) << static_cast<int>(from) << " to " << static_cast<int>(to);
        }
    // The event details use their own title, the frame's stays hidden.
    open(AskMode::WeekReward);
    open(AskMode::EventInfo);
    EXPECT_FALSE(askBox()->title()->isVisible());
    for (int day = 0; day < UIAskBox::kDays; ++day) EXPECT_FALSE(askBox()->weekSlot(day).button->isVisible());
}

TEST_F(AskBoxTest, TheEventCountdownUpdatesWhileOpenAndItsTitleFollowsTheEvent) {
    HeadlessGame& run = startGame();
    popups().fnEventTimerUpdate("3d:4h");
    // Null means that no box was ever made, which a hidden box would not give, so the update must
    // not create one either.
    EXPECT_EQ(popups().popup(Popup::AskBox), nullptr) << "the countdown reaches only the game list without a box";

    popups().fnEventInfoPopupShow();
    UIAskBox& box = *askBox();
    ASSERT_TRUE(box.isVisible());
    EXPECT_EQ(box.getPopupType(), UIAskBox::kEventInfo);
    const tagEVENTPOPUP& panel = *box.eventPanel();
    EXPECT_EQ(panel.eventTitle->getString(), "") << "no event runs";
    popups().fnEventTimerUpdate("3d:4h");
    EXPECT_EQ(panel.time->getString(), "(Ends in 3d:4h)");
    popups().fnEventTimerUpdate("59m:59s");
    EXPECT_EQ(panel.time->getString(), "(Ends in 59m:59s)");
    // A countdown text is a value, never a format.
    popups().fnEventTimerUpdate("%s%d%n");
    // Read as a format, this text would ask for arguments nobody passed; it has to come out
    // unchanged between the fixed words.
    EXPECT_EQ(panel.time->getString(), "(Ends in %s%d%n)");
    for (int i = 0; i < tagEVENTPOPUP::kIcons; ++i) EXPECT_TRUE(panel.icons[static_cast<std::size_t>(i)]->isVisible());

    press(box.closeCross());
    EXPECT_FALSE(box.isVisible());
    run.wait(0.1F);
}

TEST_F(AskBoxTest, TheRunningEventsTimerRefreshesTheOpenDetails) {
    // The second kind of event, ending a little over a minute after the start.
    const std::time_t start = mondayMorning();
    // Written before the game starts. The event began an hour before the start time and ends 70
    // seconds after it, so it is already running when the details open.
    table("data/EventInfo.csv",
          {"StartTime,EndTime,EventType,EventPercent", fmt::format("{},{},2,50#50@50#100", start - 3600, start + 70)});
    HeadlessGame& run = startGame();
    popups().fnEventInfoPopupShow();
    UIAskBox& box = *askBox();
    EXPECT_EQ(box.eventPanel()->eventTitle->getString(), "text 447");
    run.wait(0.1F);
    const std::string first = box.eventPanel()->time->getString();
    // One digit after "1m:" means 60 to 69 seconds are left, so starting and settling may use up
    // to 10 of the 70 seconds, but must use some.
    EXPECT_THAT(first, testing::MatchesRegex(R"(\(Ends in 1m:[0-9]s\))"));
    // Ten seconds bring 60 to 69 down to 50 to 59, below a minute, where the text drops its
    // minutes part.
    run.wait(10);
    EXPECT_THAT(box.eventPanel()->time->getString(), testing::MatchesRegex(R"(\(Ends in [0-9]+s\))"));
}

TEST_F(AskBoxTest, TheSingleGameLinkNamesTheGameAndOpensTheOneStorePage) {
    HeadlessGame& run = startGame();
    // The value carries the game that the link is for.
    UIAskBox& box = open(AskMode::GoSingleGame, REZIVIVEDUZ);
    EXPECT_EQ(box.title()->getString(), "text 205");
    EXPECT_EQ(box.wideYesCaption()->getString(), "text 391");
    EXPECT_EQ(box.secondBody()->getString(), "text 384");
    run.host().takeCalls();
    press(box.wideYes());
    const std::vector<HostCall> opened = run.host().callsTo(host_method::openURL);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(std::get<std::string>(opened[0].arguments.at(0)), storePage("quillmarch"));
    EXPECT_FALSE(box.isVisible());
}

TEST_F(AskBoxTest, TheTimeOutsYesStartsAVideoAndTurnsTheBoxIntoItsFollowUp) {
    HeadlessGame& run = startGame();
    UIAskBox& box = open(AskMode::VideoTimeOut);
    EXPECT_EQ(box.title()->getString(), "text 59");
    run.host().takeCalls();
    press(box.rightYes());
    EXPECT_EQ(callsTo(host_method::ShowADs), 1U);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.getPopupType(), UIAskBox::kTimeOutOk);
    EXPECT_EQ(box.title()->getString(), "text 61");
    EXPECT_EQ(box.body()->getString(), "text 62");
    // The video's coins show over the box first, until their OK.
    const auto* gift = dynamic_cast<UIEffect_GiftAd*>(popups().popup(Popup::EffectGiftAd));
    ASSERT_TRUE(gift && gift->isVisible());
    press(gift->okButton());
    // The same button that started the video now acts for the follow-up type, so the count of
    // ShowADs has to stay at one.
    press(box.rightYes());
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(callsTo(host_method::ShowADs), 1U) << "the follow-up only closes";
}

TEST_F(AskBoxTest, AVideoThatNeverReportsLeavesNoScreenStuck) {
    HeadlessGame& run = startGame();
    // The host still records the request for a video but never reports its end.
    run.host().videoFinishes = false;
    // Establishes that no box exists yet, so the one found after the direct start was made by it,
    // and made hidden.
    EXPECT_EQ(popups().popup(Popup::AskBox), nullptr);
    popups().Show_Direct_Video();
    ASSERT_NE(askBox(), nullptr) << "the direct start makes the box";
    EXPECT_FALSE(askBox()->isVisible());
    EXPECT_EQ(callsTo(host_method::ShowADs), 1U);

    UIAskBox& box = open(AskMode::FreeCoins);
    EXPECT_EQ(box.title()->getString(), "text 59");
    press(box.watchButton());
    EXPECT_EQ(callsTo(host_method::ShowADs), 2U);
    EXPECT_FALSE(box.isVisible());
    run.wait(5);
    // Nothing reported: the home list takes taps, and a game opens.
    EXPECT_FALSE(popups().IsPopupTouched());
    EXPECT_TRUE(popups().isTouchEnabled());
    run.tap({360, 880});
    run.wait(1);
    EXPECT_TRUE(shown(Popup::SelectPackage));

    // While input is off, neither the direct start nor the watch button asks for a video.
    open(AskMode::FreeCoins);
    popups().setTouchEnabled(false);
    popups().Show_Direct_Video();
    // Called directly rather than pressed: with input off a tap might not reach the button, and
    // the callback itself has to refuse. The count stays at two, one from the direct start and one
    // from the earlier press.
    box.menuCloseCallback_Watch();
    EXPECT_EQ(callsTo(host_method::ShowADs), 2U);
    EXPECT_TRUE(box.isVisible());
}

TEST_F(AskBoxTest, TheContinuePromptOpensTheStageListAndBackClosesIt) {
    HeadlessGame& run = startGame();
    UIAskBox& box = open(AskMode::Resume);
    EXPECT_EQ(box.title()->getString(), "text 54");
    run.back();
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(shown(Popup::SelectStage)) << "Back closes without continuing";

    open(AskMode::Resume);
    // The reference from the first opening is used again, as reopening shows the same box.
    press(box.resumeButton());
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(shown(Popup::SelectStage));
    EXPECT_EQ(saved().m_nStage, 1);
}

TEST_F(AskBoxTest, TheBoardShrinksAboutTheMiddleOnScreensShorterOrNarrowerThanTheDesign) {
    // A window size in pixels and the factor by which the board is expected to shrink on it.
    struct Shape {
        PixelSize size;
        float scale;
    };
    // A tall phone shows 576 of the design's 720 points across, a short one 1000 of its 1280 up.
    for (const Shape shape : {Shape{{720, 1280}, 1}, Shape{{720, 1000}, 1000.0F / 1280}, Shape{{1080, 2400}, 0.8F}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.size.width, shape.size.height));
        runOptions.size = shape.size;
        startGame();
        UIAskBox& box = open(AskMode::GameEnd);
        const Sprite& board = *box.board();
        const Rect frame = board.getWorldBoundingBox();
        EXPECT_NEAR(frame.size.width, board.getContentSize().width * shape.scale, 0.5F);
        // In design points the middle is 360, 640 for every shape, half of 720x1280, even where
        // part of the design is cut off.
        const Vec2 middle = HeadlessGame::toDesign(frame.centre());
        EXPECT_NEAR(middle.x, 360, 0.5F);
        EXPECT_NEAR(middle.y, 640, 0.5F);
        const Rect screen = director().getVisibleRect();
        EXPECT_GE(frame.minX(), screen.minX());
        EXPECT_LE(frame.maxX(), screen.maxX());
        const Rect dimmed = box.dimmer()->getWorldBoundingBox();
        // Two opposite corners are enough, since both areas are upright rectangles.
        EXPECT_TRUE(dimmed.contains(screen.origin) && dimmed.contains(screen.max())) << "the dimmer covers the screen";
    }
}

} // namespace
} // namespace lumidor
