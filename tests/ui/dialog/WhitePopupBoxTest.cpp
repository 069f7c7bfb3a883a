/*
 * Checks the white notice box, whose content, buttons and boards depend on the kind of notice
 * requested. The box remembers its current kind: asking for that kind again hides it, another kind
 * refills it, and closing with back resets the kind to 0 so the same notice can show again. The
 * tests send requests through the popup manager and read the result from the one notice object,
 * including while it is hidden.
 */
#include "ui/dialog/DialogFixture.h"

#include "engine/scene/ProgressTimer.h"

namespace lumidor {
namespace {

class WhitePopupBoxTest : public DialogTest {
protected:
    // Passes the kind as the plain number the popup manager takes. The default texts serve tests
    // that look at the buttons or the visibility and not at the wording.
    static void request(eWHITE_POPUP_TYPE kind, const std::string& title = "Title", const std::string& text = "Text",
                        const std::string& image = "title_gameicon0001.png") {
        popups().fnWhitePopupShow(static_cast<int>(kind), title, text, image);
    }
};

TEST_F(WhitePopupBoxTest, BackOnAGameUnlockNoticeStaysInTheCurrentGame) {
    HeadlessGame& run = startGame();
    play(0, 3);
    request(eWHITE_POPUP_TYPE::LevelUpAndOtherGameOpen, "text 201");
    ASSERT_TRUE(shown(Popup::WhitePopupBox));
    EXPECT_TRUE(notice()->yesButton()->isVisible());
    EXPECT_EQ(notice()->yesButton()->getTitleLabel()->getString(), "text 578");
    EXPECT_EQ(notice()->noButton()->getTitleLabel()->getString(), "text 577");
    EXPECT_TRUE(popups().IsPopupTouched());

    // Back must act as a refusal here: the notice closes, the running stage stays and the package
    // selection does not open. Resetting the kind to 0 matters for the next request, which would
    // otherwise count as a repeat and hide the box.
    run.back();
    EXPECT_FALSE(shown(Popup::WhitePopupBox));
    EXPECT_EQ(notice()->kind(), 0);
    EXPECT_NE(host().getRunningGame(), nullptr) << "the stage goes on";
    EXPECT_FALSE(shown(Popup::SelectPackage));

    // The next notice of the same kind shows again, its buttons' titles back to Yes and No after another kind.
    request(eWHITE_POPUP_TYPE::LevelUpAndOtherGameOpen);
    EXPECT_TRUE(shown(Popup::WhitePopupBox));
    request(eWHITE_POPUP_TYPE::LastGameReStart);
    EXPECT_EQ(notice()->yesButton()->getTitleLabel()->getString(), "text 2");
    EXPECT_EQ(notice()->noButton()->getTitleLabel()->getString(), "text 3");
}

TEST_F(WhitePopupBoxTest, ARepeatedRequestHidesAndAnotherKindReplacesTheContent) {
    HeadlessGame& run = startGame();
    request(eWHITE_POPUP_TYPE::LastGameReStart);
    ASSERT_TRUE(shown(Popup::WhitePopupBox));
    EXPECT_TRUE(notice()->rewardBoard()->isVisible());
    request(eWHITE_POPUP_TYPE::LastGameReStart);
    EXPECT_FALSE(shown(Popup::WhitePopupBox)) << "the same kind again hides it";
    // Hiding by repetition does not clear the kind, so a third request is still a repeat and does
    // not bring the box back. The request below shows at once because its kind differs.
    request(eWHITE_POPUP_TYPE::LastGameReStart);
    EXPECT_FALSE(shown(Popup::WhitePopupBox)) << "and keeps hiding it while the kind stands";

    request(eWHITE_POPUP_TYPE::StageClearReward, "text 520", "text 521", "ui/giftbox_event_big_popup.png");
    ASSERT_TRUE(shown(Popup::WhitePopupBox));
    EXPECT_EQ(notice()->kind(), 3);
    EXPECT_TRUE(notice()->eventBoard()->isVisible());
    EXPECT_FALSE(notice()->rewardBoard()->isVisible());
    EXPECT_FALSE(notice()->yesButton()->isVisible());
    EXPECT_EQ(notice()->text()->getString(), "text 521");
    run.wait(1.2F);
    press(notice()->okButton());
    EXPECT_FALSE(shown(Popup::WhitePopupBox));

    // A kind without a builder shows nothing, so it must not hold the screen either.
    popups().fnWhitePopupShow(9, "", "", "");
    EXPECT_FALSE(shown(Popup::WhitePopupBox));
    EXPECT_FALSE(popups().IsPopupTouched());
    run.wait(0.1F);
}

TEST_F(WhitePopupBoxTest, TheStageGiftGaugeShowsTheFirstClearsCounted) {
    startGame();
    // Set before the request, as the gauge is filled when the notice is built. Seven clears out of
    // ten give 70 percent and the label 7/10.
    saved().m_nStageClearCount = 7;
    request(eWHITE_POPUP_TYPE::StageClearReward, "text 520", "text 521", "ui/giftbox_event_big_popup.png");
    ASSERT_NE(notice()->gauge(), nullptr);
    EXPECT_FLOAT_EQ(dynamic_cast<ProgressTimer*>(notice()->gauge())->getPercentage(), 70);
    EXPECT_EQ(notice()->gaugeCount()->getString(), "7/10");
}

TEST_F(WhitePopupBoxTest, TheContinueOfferStartsTheLastStageOnYes) {
    HeadlessGame& run = startGame();
    // These three fields describe the stage to resume. Stage 4 is not selected until Yes is
    // pressed, and the selected stage at the end must match this value.
    saved().m_nLastGame = kGame;
    saved().m_nLastPackage = 0;
    saved().m_nLastStage = 4;
    popups().fnLastGameStartPopup();
    ASSERT_TRUE(shown(Popup::WhitePopupBox));
    EXPECT_EQ(notice()->kind(), 2);
    EXPECT_EQ(notice()->title()->getString(), "text 200");
    EXPECT_EQ(notice()->text()->getString(), "text 529");
    run.wait(1.2F);
    press(notice()->yesButton());
    run.wait(1.5F);
    EXPECT_FALSE(shown(Popup::WhitePopupBox));
    EXPECT_NE(host().getRunningGame(), nullptr);
    EXPECT_EQ(hub().getEN_Select_Stage(), 4);
}

TEST_F(WhitePopupBoxTest, TheUnfilledBoardNoticeShowsOncePerStageThenOnlyTheHandAndBlink) {
    HeadlessGame& run = startGame();
    play(0, 3);
    request(eWHITE_POPUP_TYPE::NumberLinkNotAllFill, "text 56", "text 486", "ui/howto_numberlink_small.png");
    ASSERT_TRUE(shown(Popup::WhitePopupBox));
    run.wait(1.5F);
    press(notice()->okButton());
    EXPECT_FALSE(shown(Popup::WhitePopupBox));
    request(eWHITE_POPUP_TYPE::NumberLinkNotAllFill, "text 56", "text 486", "ui/howto_numberlink_small.png");
    EXPECT_FALSE(shown(Popup::WhitePopupBox)) << "the same stage shows only the hand and the blink";
    // Moving from stage 3 to stage 4 is what lets the full notice appear again; closing it earlier
    // with OK was not enough, as the request before this line shows.
    play(0, 4);
    request(eWHITE_POPUP_TYPE::NumberLinkNotAllFill, "text 56", "text 486", "ui/howto_numberlink_small.png");
    EXPECT_TRUE(shown(Popup::WhitePopupBox)) << "a new stage explains it again";
}

} // namespace
} // namespace lumidor
