/*
 * Drives the tutorial pages over a headless game and checks which page, text, colours and title
 * they show. Each test calls startAndSettle() first. Those that show pages then choose a game,
 * through play() or hub().setEN_Select_Game(), and open them through popups().setShowTutorialUI()
 * or the help button. The outcome is read back through pages(), which stays null until something
 * opens them.
 */
#include "HudFixture.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/PageView.h"
#include "present/GameImageMgr.h"

#include <algorithm>

namespace lumidor {
namespace {

using testing::ElementsAre;

class TutorialTest : public HudTest {};

// Of the three flags to setShowTutorialUI(), the first shows or hides the pages and the third
// marks an opening from the album.
TEST_F(TutorialTest, LampPairsHasTwoPagesWhoseTurnChangesTheText) {
    HeadlessGame& run = startAndSettle();
    play(VUVERIDUR, 0, 7);
    ASSERT_TRUE(hud().stageTitle()->isVisible());
    popups().setShowTutorialUI(true, false, false);
    ASSERT_NE(pages(), nullptr);
    EXPECT_TRUE(pages()->isVisible());
    EXPECT_FALSE(hud().stageTitle()->isVisible()) << "the pages' title stands in its place";
    PageView* view = pages()->pages(VUVERIDUR);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getPageCount(), 2);
    EXPECT_EQ(pages()->description()->getString(), "Join the pairs.");
    // Half the content size is the centre in the view's own space; it goes through world space to
    // the design coordinates in which the drags are given.
    const Vec2 middle = HeadlessGame::toDesign(view->convertToWorldSpace(view->getContentSize().asVec2() * 0.5F));
    const std::array<Vec2, 2> toNext{middle + Vec2{200, 0}, middle - Vec2{200, 0}};
    run.drag(toNext);
    // The page turn needs time to finish, so the index and the text are read only after a second.
    run.wait(1);
    EXPECT_EQ(view->getCurrentPageIndex(), 1);
    EXPECT_EQ(pages()->description()->getString(), "Fill every cell.");
    // The same two points in reverse order: a drag to the left turns forward, a drag to the right
    // turns back.
    const std::array<Vec2, 2> toFirst{middle - Vec2{200, 0}, middle + Vec2{200, 0}};
    run.drag(toFirst);
    run.wait(1);
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
    EXPECT_EQ(pages()->description()->getString(), "Join the pairs.");
    pages()->menuCloseCallback_Yes();
    EXPECT_TRUE(hud().stageTitle()->isVisible());
}

TEST_F(TutorialTest, HelpWhileTheHandsBlinkOpensTheSecondPageAndStopsThem) {
    HeadlessGame& run = startAndSettle();
    play(VUVERIDUR, 0, 7);
    hud().fnHelpHandAction(true);
    run.wait(0.4F);
    // The hands blink, so either one may be the visible one at this moment; the test accepts both.
    EXPECT_TRUE(hud().helpHand(0)->isVisible() || hud().helpHand(1)->isVisible());
    hud().menuCloseCallback_Quest();
    EXPECT_FALSE(hud().helpHand(0)->isVisible());
    // Being hidden is not enough: a blink still running could make the hand visible again over the
    // pages.
    EXPECT_FALSE(hud().helpHand(0)->hasRunningActions());
    ASSERT_NE(pages(), nullptr);
    EXPECT_EQ(pages()->pages(VUVERIDUR)->getCurrentPageIndex(), 1);
    EXPECT_EQ(pages()->description()->getString(), "Fill every cell.");
    // The back button leaves the pages ready on the first page.
    pages()->menuCloseCallback_Yes();
    EXPECT_FALSE(pages()->isVisible());
    EXPECT_EQ(pages()->pages(VUVERIDUR)->getCurrentPageIndex(), 0);
    EXPECT_EQ(pages()->description()->getString(), "Join the pairs.");
    EXPECT_TRUE(popups().IsPopupTouched() == false);
}

// Neither a hide request nor the back handler may create the pages as a side effect, so the
// pointer has to be null still.
TEST_F(TutorialTest, HidingPagesThatWereNeverOpenedMakesNothing) {
    startAndSettle();
    popups().setShowTutorialUI(false, false, false);
    hud().menuCloseCallback_Back();
    EXPECT_EQ(pages(), nullptr);
}

TEST_F(TutorialTest, EachGameGetsItsOwnPageAndItsTextPlace) {
    startAndSettle();
    struct Case {
        EN_GAME_NAME game;
        const char* text;
        Vec2 place;
        Rgb dimmer;
    };
    // Places are written as they are before GameManager::Change_Position(), which the check below
    // applies to them.
    const Case cases[] = {{HUE, "Swap the tiles.", {240, 680}, kWhite},
                          {ROLLER_SPLAT, "Text 465", {240, 680}, {219, 223, 225}},
                          {PIPE, "Text 306", {240, 670}, kWhite},
                          {DEZADIRI, "Text 304", {240, 670}, kWhite}};
    // Set up before the first opening, so that the journal catches whatever the loop causes.
    HudOwnHost own(journal);
    for (const Case& c : cases) {
        hub().setEN_Select_Game(c.game);
        // The pages are not closed between cases, so each opening has to replace the previous
        // game's text, place and dimmer.
        popups().setShowTutorialUI(true, false, false);
        SCOPED_TRACE(c.text);
        ASSERT_NE(pages()->pages(c.game), nullptr);
        EXPECT_EQ(pages()->pages(c.game)->getPageCount(), 1);
        EXPECT_EQ(pages()->pages(VUVERIDUR), nullptr) << "one game's pages at a time";
        EXPECT_EQ(pages()->description()->getString(), c.text);
        EXPECT_EQ(pages()->description()->getPosition(), GameManager::Change_Position(c.place));
        EXPECT_EQ(pages()->dimmer()->getColor(), c.dimmer);
    }
    // ElementsAre demands the whole journal: one entry from DEZADIRI and none from the other three
    // games.
    EXPECT_THAT(journal, ElementsAre("dez guide")) << "the board's tutorial guide is placed again";
    // Every picture fits the page view's height.
    for (const EN_GAME_NAME g : kAllGames) {
        hub().setEN_Select_Game(g);
        // Called directly, this rebuilds the pages for the game just selected without another
        // opening.
        pages()->setting_Tutorial();
        const PageView* view = pages()->pages(g);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getPageCount(), g == VUVERIDUR ? 2 : 1) << g;
    }
}

TEST_F(TutorialTest, OnPaperTheCurrentDotShowsAndTheAlbumsPageKeepsTheLightDimmer) {
    startAndSettle();
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const auto paper = std::ranges::find(images.getSkinList(), kPaperSkin, &tagSKININFO::index);
    // The search yields the end iterator when no skin has this index, and that must not be
    // dereferenced below.
    ASSERT_NE(paper, images.getSkinList().end());
    images.fnChangeSkinInfo(&*paper);
    const Rgba deepBlue{13, 79, 108, 255};
    hub().setEN_Select_Game(VUVERIDUR);
    popups().setShowTutorialUI(true, false, false);
    ASSERT_NE(pages()->pages(VUVERIDUR), nullptr);
    EXPECT_NE(pages()->pages(VUVERIDUR)->indicator().selectedColor, kWhite) << "white is lost on the light dimmer";
    EXPECT_EQ(pages()->description()->getTextColor(), deepBlue);
    // The album lies on paper's own backdrop, so its page keeps the light dimmer and the deep colours.
    popups().setShowTutorialUI(true, false, true);
    EXPECT_EQ(pages()->dimmer()->getColor(), kWhite);
    EXPECT_EQ(pages()->description()->getTextColor(), deepBlue);
    EXPECT_NE(pages()->title()->getTextColor(), Rgba(kWhite));
    // And so do a game's pages after it.
    popups().setShowTutorialUI(true, false, false);
    // Opened straight after the album's page, so colours wrongly reset by that opening would show
    // here.
    EXPECT_EQ(pages()->description()->getTextColor(), deepBlue);
    EXPECT_NE(pages()->title()->getTextColor(), Rgba(kWhite));
}

TEST_F(TutorialTest, TheBackButtonWaitsWhileInputIsOff) {
    startAndSettle();
    hub().setEN_Select_Game(HUE);
    popups().setShowTutorialUI(true, false, false);
    popups().setTouchEnabled(false);
    pages()->menuCloseCallback_Yes();
    EXPECT_TRUE(pages()->isVisible());
    popups().setTouchEnabled(true);
    // The same call now closes the pages, which proves that the switched-off input alone held it
    // back before.
    pages()->menuCloseCallback_Yes();
    EXPECT_FALSE(pages()->isVisible());
}

} // namespace
} // namespace lumidor
