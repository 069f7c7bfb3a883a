/*
 * Clears stages and watches the result screen from its opening to the next stage, a list or a way
 * back. Time is moved on by hand, because the screen takes a tap only when its gauge, its reward
 * window and the roulette's lock allow it. Popups that the screen would open are replaced by
 * hidden doubles, attached before the clear. Leaving the screen has to drop its locks and pending
 * steps, since the same screen object is shown again for the next stage.
 */
#include "ui/UiFixture.h"

#include "data/CGameDataMgr.h"
#include "engine/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "ui/result/UIGameResult.h"

#include <cstdio>
#include <filesystem>
#include <set>

namespace lumidor {
namespace {

using testing::ElementsAre;

class ResultScreenTest : public UiTest {
protected:
    // The screen object outlives its showing, so tests may also ask it while it is hidden.
    static UIGameResult& screen() { return *dynamic_cast<UIGameResult*>(result()); }
};

TEST_F(ResultScreenTest, AFirstClearAddsExperienceOnceAndAReplayAddsNone) {
    startGame();
    play(1, 3).clear();
    // The host sees the solve on the next frame and records it; the result screen comes in on the frame after.
    game->advance(2);
    ASSERT_TRUE(shown(Popup::GameResult));
    EXPECT_TRUE(screen().addedExperience());
    const int gain = hub().GetAddExp();
    EXPECT_EQ(saved().m_nExp, gain);
    EXPECT_EQ(store().getInt("UserExpData"), gain);
    game->wait(3);
    // The first level spans 300 experience, so a gain of 30, for example, would fill 10 % of the
    // bar.
    EXPECT_NEAR(screen().gaugeBar()->getPercentage(), 100.0F * static_cast<float>(gain) / 300, 1) << "filled";
    EXPECT_EQ(screen().levelLabel()->getString(), "1");

    // A replay of the same stage, after a restart, finds the experience and adds nothing.
    start().wait(3);
    // Registers the stage class again after the restart, so that play() builds a stage that the
    // test can clear.
    host().setCreator(kGame, [] { return std::unique_ptr<GameLayer>(std::make_unique<ClearingGame>()); });
    EXPECT_EQ(saved().m_nExp, gain);
    play(1, 3).clear();
    game->wait(3);
    EXPECT_FALSE(screen().addedExperience());
    EXPECT_EQ(saved().m_nExp, gain);
    EXPECT_NEAR(screen().gaugeBar()->getPercentage(), 100.0F * static_cast<float>(gain) / 300, 1) << "stands still";
}

TEST_F(ResultScreenTest, ALevelUpHoldsTapAndBackUntilItsRewardWindowOpensAndItsCloseGoesOn) {
    runOptions.settings = {{"UserExpData", "550"}};
    startGame();
    TestPopup& reward = attach(Popup::LevelUpReward, false);
    // The last index counts from zero, so this marks stage 2 as cleared, while play() below takes
    // stage 3 as a number from one.
    saved().m_cStageState[kGame][8][1] = 1;
    play(8, 3).clear();
    game->advance(2);
    EXPECT_THAT(hub().gainedLevels(), ElementsAre(3, 4)) << "400 from 550 crosses 600 and 900";
    EXPECT_TRUE(screen().fnHoldsBackKey());

    // Until the gauge has filled, neither a tap nor Back does anything.
    game->wait(1);
    tapAside();
    game->back();
    EXPECT_TRUE(shown(Popup::GameResult));
    EXPECT_FALSE(screen().isLeaving());
    EXPECT_THAT(journal, testing::IsEmpty());

    game->wait(4);
    EXPECT_TRUE(reward.isVisible()) << "the window opens once the bar has filled both levels";
    EXPECT_FALSE(screen().levelUpRewardWait());
    // 550 + 400 = 950 lies past 900, where level 4 starts.
    EXPECT_EQ(screen().levelLabel()->getString(), "4");

    // The window's close goes on at once, to the next stage, without another tap.
    reward.setVisible(false);
    // The double does not tell the result screen that it has closed, so the test passes on the
    // touch itself.
    screen().UITouchEnded({});
    game->wait(1.5F);
    EXPECT_EQ(hub().getEN_Select_Stage(), 4);
    EXPECT_FALSE(shown(Popup::GameResult));
}

TEST_F(ResultScreenTest, TheRouletteLockHoldsTheTapAndThePromptUntilReleased) {
    startGame();
    // The lock holds from the screen's opening, half a second after the clear, until 2.3 s later.
    play(0, 3).clear(true);
    game->wait(1.5F);
    // Input has to be on here; otherwise the refused tap would prove nothing about the lock.
    ASSERT_TRUE(popups().isTouchEnabled());
    tapAside();
    EXPECT_FALSE(screen().isLeaving());
    EXPECT_EQ(screen().prompt()->getOpacity(), 0);
    // That makes 5 s since the clear, well past the release at about 0.5 + 2.3 = 2.8 s.
    game->wait(3.5F);
    EXPECT_FALSE(popups().isNextStageLocked());
    EXPECT_EQ(screen().prompt()->getOpacity(), 255);
    tapAside();
    EXPECT_TRUE(screen().isLeaving());
}

TEST_F(ResultScreenTest, LeavingTheScreenFreesALockThatItsStageCanNoLongerFree) {
    startGame();
    play(0, 3);
    running().clear(true);
    // The screen opens half a second after the clear, so at 0.6 s the lock has just been taken and
    // its release is still far off.
    game->wait(0.6F);
    ASSERT_TRUE(popups().isNextStageLocked()) << "the roulette's lock";
    // Back twice: the stage and its pending release are gone.
    game->back();
    game->back();
    EXPECT_FALSE(shown(Popup::GameResult));
    EXPECT_FALSE(popups().isNextStageLocked());

    // This clear asks for no roulette, so a lock left over from the stage before would be the one
    // thing to hold the tap.
    play(0, 4).clear();
    game->wait(3);
    tapAside();
    EXPECT_TRUE(screen().isLeaving()) << "the next result screen takes its tap";
}

TEST_F(ResultScreenTest, AContinueThatArrivesAfterBackStartsNothing) {
    startGame();
    play(0, 3).clear();
    game->wait(3);
    game->back();
    ASSERT_FALSE(shown(Popup::GameResult));
    journal.clear();
    // The call goes straight to the hidden screen, as a late continue would. It must neither
    // select stage 4 nor start a stage.
    screen().UITouchEnded({});
    game->wait(1.5F);
    EXPECT_EQ(hub().getEN_Select_Stage(), 3);
    EXPECT_EQ(host().getRunningGame(), nullptr);
}

TEST_F(ResultScreenTest, AnEarlyTapLeavesInputToTheCutOfTheNextStage) {
    startGame();
    play(0, 3).clear();
    // The board has reached the screen and input is still on; a tap at once starts the next stage's cut.
    game->wait(0.55F);
    ASSERT_TRUE(shown(Popup::GameResult));
    ASSERT_TRUE(popups().isTouchEnabled());
    tapAside();
    ASSERT_TRUE(screen().isLeaving());
    // At about 0.85 s the screen's own switch-on falls due. It has to be dropped once the screen
    // is leaving, or touches would reach the board in the middle of the cut.
    game->wait(0.3F);
    EXPECT_FALSE(popups().isTouchEnabled()) << "the screen's own switch-on, due now, waits for nobody";
    game->wait(1.5F);
    EXPECT_TRUE(popups().isTouchEnabled()) << "the cut switches it on at its end";
}

TEST_F(ResultScreenTest, TheClearedBoardRestsMidwayBetweenTheGaugeAndTheCaption) {
    startGame();
    // Asked for at the clear, before the screen has made any praise.
    const float centre = popups().fResultUICenterValue();
    play(1, 3).clear();
    game->wait(3);
    ASSERT_NE(screen().praise(), nullptr);
    // The caption is placed by its middle and y grows upwards, so half its height below that point
    // is its foot.
    const float captionFoot =
        GameManager::Change_Position({240, 744}).y - screen().praise()->getContentSize().height / 2;
    const float gaugeTop = GameManager::Change_Position(UIGameResult::kGaugeHolderAt).y;
    // The value asked for before the praise existed has to match the one worked out from the
    // praise really made, or the board would rest off centre.
    EXPECT_FLOAT_EQ(centre, gaugeTop + (captionFoot + 59 - gaugeTop) / 2);
}

/// The index of a word of praise, from the language table's stand-in text, or -1.
int praiseIndex(const Label& word) {
    int text = 0;
    if (std::sscanf(word.getString().c_str(), "text %d", &text) != 1) return -1;
    return text >= 753 && text < 753 + UIGameResult::kPraiseCount ? text - 753 : -1;
}

// Collects the praise labels below a node in depth-first order, calling itself for each child, so
// a word nested inside a caption is found as well.
std::vector<std::string> praiseWordsUnder(Node& node) {
    std::vector<std::string> words;
    for (Node* child : node.getChildren()) {
        if (const auto* label = dynamic_cast<const Label*>(child); label && praiseIndex(*label) >= 0)
            words.push_back(label->getString());
        std::ranges::move(praiseWordsUnder(*child), std::back_inserter(words));
    }
    return words;
}

TEST_F(ResultScreenTest, EachShowingMakesOnlyThePraiseItChoseAWordOfTheLanguageTableOnItsOwnCaption) {
    startGame();
    std::set<int> chosen;
    // The choice varies from one showing to the next, so the loop clears new stages, nine at most,
    // until two different praises have come up.
    for (int stage = 3; stage < 12 && chosen.size() < 2; ++stage) {
        SCOPED_TRACE(stage);
        play(1, stage).clear();
        game->wait(3);
        ASSERT_TRUE(shown(Popup::GameResult));
        const Sprite* caption = screen().praise();
        const Label* word = screen().praiseWord();
        ASSERT_TRUE(caption && word);
        const int index = praiseIndex(*word);
        ASSERT_GE(index, 0) << word->getString();
        // Indices count from zero and the image files from one: index 0 belongs to
        // text_excellent0001.png.
        const SpriteFrame own = GameImageMgr::getShareGameImageMgr()->frameOf(
            fmt::format("New_Resource/ui/text_excellent{:04d}.png", index + 1));
        EXPECT_EQ(caption->getSpriteFrame().texture, own.texture) << "the word's own caption";
        EXPECT_EQ(caption->getOpacity(), 255);
        EXPECT_EQ(word->getOpacity(), 255);
        // The text size is taken before scaling, so the word's own scale has to be multiplied in
        // to get the width seen.
        EXPECT_LE(word->getTextSize().width * word->getScaleX(), caption->getContentSize().width);
        EXPECT_THAT(praiseWordsUnder(screen()), ElementsAre(word->getString())) << "no other praise is made";
        chosen.insert(index);
        game->back();
        game->back();
        ASSERT_FALSE(shown(Popup::GameResult));
        EXPECT_EQ(screen().praise(), nullptr) << "a hidden screen holds no praise";
    }
    EXPECT_EQ(chosen.size(), 2U) << "a later showing chose another praise and shows it";
}

TEST_F(ResultScreenTest, TheGaugeWithItsStarAndGiftBoxStaysInsideEveryScreenShape) {
    // The two tall, narrow shapes, 9:20 and 2:5, leave too little width and shrink the gauge; 9:16
    // and 3:4 keep it whole.
    for (const auto& [size, shrinks] : {std::pair{PixelSize{720, 1280}, false},
                                        {PixelSize{1080, 2400}, true},
                                        {PixelSize{1536, 2048}, false},
                                        {PixelSize{720, 1800}, true}}) {
        // Packs both sides into one number for the failure message: 720 x 1280 becomes 7201280.
        SCOPED_TRACE(size.width * 10000 + size.height);
        runOptions.size = size;
        startGame();
        play(1, 3).clear();
        game->wait(3);
        ASSERT_TRUE(shown(Popup::GameResult));
        ASSERT_TRUE(screen().gaugeStar() && screen().giftBox());
        // The visible area need not start at zero, so both borders are measured from its origin.
        const float left = director().getVisibleOrigin().x;
        const float right = left + director().getVisibleSize().width;
        const Rect star = screen().gaugeStar()->getWorldBoundingBox();
        const Rect box = screen().giftBox()->getWorldBoundingBox();
        EXPECT_GE(star.minX(), left);
        EXPECT_LE(box.maxX(), right);
        // The gauge keeps its size wherever it fits.
        EXPECT_EQ(screen().gaugeHolder()->getScaleY() < 1, shrinks);
        // One scale for both axes keeps the star and the box from being distorted.
        EXPECT_FLOAT_EQ(screen().gaugeHolder()->getScaleX(), screen().gaugeHolder()->getScaleY());
    }
}

TEST_F(ResultScreenTest, AReplayOfThePackagesLastStageLeadsToThePackageList) {
    startGame();
    TestPopup& packages = attach(Popup::SelectPackage, false);
    // Stage 50 counts as cleared already, so this clear is a replay and brings the list instead of
    // the celebration.
    saved().m_cStageState[kGame][1][49] = 1;
    play(1, 50).clear();
    game->wait(3);
    tapAside();
    EXPECT_TRUE(packages.isVisible());
    EXPECT_FALSE(shown(Popup::GameResult));
    EXPECT_EQ(host().getRunningGame(), nullptr);
}

TEST_F(ResultScreenTest, TheThirdDailyClearPaysItsRewardDoubledInAnEventAndStartsTheFourthMission) {
    std::string missions = "Day,Mission\r\n";
    // Many days get the same five missions, so the test does not depend on the day it runs. The
    // missions are parted by ^, and the third is stage 5.
    for (int day = 0; day < 400; ++day) missions += fmt::format("{},0#3^0#4^0#5^0#56^0#7\r\n", day);
    assets.write("data/DailyMIssion1.csv", missions);
    for (const auto& [event, paid] : {std::pair{false, 20}, std::pair{true, 40}}) {
        // Each round starts from an empty profile, or the first round's coins and paid reward
        // would carry over into the second.
        std::filesystem::remove_all(runOptions.profile);
        // An event runs from the start of the clock, or none is listed.
        assets.write("data/EventInfo.csv", std::string("StartTime,EndTime,EventType,EventPercent\r\n") +
                                               (event ? "0,100000,1,50#50\r\n" : ""));
        runOptions.settings = {{"DailyMissionFirstReward", "1"}};
        startGame();
        // Today's record, then two of its missions done.
        CGameDataMgr::getShareGameDataManager()->fnGetDailyMissionData();
        store().setBool("DailyMission1_0", true);
        store().setBool("DailyMission1_1", true);
        saved().m_cStageState[kGame][0][0] = 1;
        const int coins = saved().m_nCoin;
        ASSERT_TRUE(hub().fnDailyMissionStart(false));
        // With two missions done the start picks the third, which is stage 5 in the list.
        ASSERT_EQ(hub().getEN_Select_Stage(), 5);
        running().clear();
        game->wait(3);
        EXPECT_EQ(screen().prompt()->getString(), "Get Reward");
        // Three of five missions: 3 / 5 = 60 %.
        EXPECT_EQ(screen().dailyTargetPercent(), 60);
        tapAside();
        EXPECT_EQ(saved().m_nCoin, coins + paid) << "event " << event;
        EXPECT_EQ(store().getInt("DailyMissionRewardNumber"), 3);
        EXPECT_EQ(hub().getEN_Select_Package(), 1);
        // A package holds 50 stages, so 56 is stage 6 of the second package, index 1.
        EXPECT_EQ(hub().getEN_Select_Stage(), 6) << "mission 4 is stage 56";
        EXPECT_EQ(hub().getGameType(), eGAME_TYPE::DailyMission);
    }
}

} // namespace
} // namespace lumidor
