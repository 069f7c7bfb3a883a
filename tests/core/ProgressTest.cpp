/*
 * Checks how progress is counted, how a level opens a new game and how the last stage is
 * continued. The fixture writes its tables before a test starts the run, as the start reads them;
 * tests that need other texts replace the file first. A probe in the notice slot then records what
 * is announced, while the hub, the saved digits, the store and the journal of the running stage
 * show what changed.
 */
#include "CoreFixture.h"

#include "data/CGameDataMgr.h"
#include "engine/Services.h"

namespace lumidor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A popup that keeps what its opener asked it to show.
class NoticeProbe final : public UIBase {
public:
    // Stores a copy of the content, so a test can still read it after the opener has returned.
    void UIShowWith(const PopupContent& content) override {
        shown.push_back(content);
        setVisible(true);
    }
    std::vector<PopupContent> shown;
};

class ProgressTest : public CoreTest {
protected:
    ProgressTest() {
        // TANGRAM opens at level 3, PIPE has nine packages; the rest are open from the start.
        gameTable({{TANGRAM, 3}}, {PIPE});
        // Holds a single text, so looking up any other index finds none; the unlock notice below
        // relies on that.
        table("Language/Language_en.csv", {"Index,Text", "1,One"});
    }

    // Needs a started run, because the popup goes into that run's manager. The probe is hidden
    // after attaching, and the reference holds for as long as the slot keeps it.
    NoticeProbe& notice() {
        auto made = std::make_unique<NoticeProbe>();
        NoticeProbe& probe = *made;
        popups().attachPopup(Popup::WhitePopupBox, std::move(made));
        probe.setVisible(false);
        return probe;
    }
};

TEST_F(ProgressTest, TrophiesCountCompletePackagesOfEachTab) {
    startAndSettle();
    auto& digits = saved().m_cStageState;
    // Package 0 holds the digit 3 and counts in both tabs, package 1 holds 1 and counts in the
    // first alone, which gives 2 and 1. Package 2 stops at 49 of its 50 stages and earns no
    // trophy.
    std::fill_n(digits[HUE][0], 50, 3);
    std::fill_n(digits[HUE][1], 50, 1);
    std::fill_n(digits[HUE][2], 49, 2);
    std::fill_n(digits[PIPE][0], 50, 2);
    EXPECT_EQ(hub().GetMapTrophyCount(0, HUE), 2);
    EXPECT_EQ(hub().GetMapTrophyCount(1, HUE), 1);
    EXPECT_EQ(hub().GetMapTrophyCount(2, HUE), 0);
    EXPECT_EQ(hub().GetMapTrophyCount(1, PIPE), 0) << "nine packages have no second tab";
    EXPECT_EQ(hub().GetMapClearCount(0, HUE, 0), 50);
    // Nothing was written under package 9. As the first package of the second tab it reads the
    // same digits as package 0, and a 3 counts there too.
    EXPECT_EQ(hub().GetMapClearCount(0, HUE, 9), 50);
    EXPECT_EQ(hub().GetMapClearCount(0, NO_GAME, 0), 0);
}

TEST_F(ProgressTest, AClearIsWorthMoreFurtherIntoTheFirstTab) {
    startAndSettle();
    // The value rises by 50 with each package, so package 5 gives 100 + 5 * 50 = 350, but it stops
    // at 400, which package 8 reaches instead of 500. From package 9 on, the second tab, it is 100
    // again.
    for (const auto& [package, exp] :
         std::vector<std::pair<int, int>>{{0, 100}, {1, 150}, {5, 350}, {8, 400}, {9, 100}, {17, 100}}) {
        hub().setEN_Select_Package(package);
        EXPECT_EQ(hub().GetAddExp(), exp) << package;
        // The pending value is replaced by each call and not added up over the loop.
        EXPECT_EQ(hub().pendingExp(), exp) << package;
    }
}

TEST_F(ProgressTest, ALevelThatUnlocksAGameCarriesItsTryOutOverAndLeavesTheContinueRecordAlone) {
    startAndSettle();
    NoticeProbe& probe = notice();
    saved().fnLastGameSave(HUE, 2, 7);
    CGameDataMgr::getShareGameDataManager()->fnExperienceStageClear(TANGRAM, 1);
    CGameDataMgr::getShareGameDataManager()->fnExperienceStageClear(TANGRAM, 2);
    CGameDataMgr::getShareGameDataManager()->fnExperienceStageClear(TANGRAM, 3);
    // Stage 2 already has a higher digit than a try-out clear would give, so carrying the try-outs
    // over must not lower it to 1.
    saved().m_cStageState[TANGRAM][0][1] = 2;

    // TANGRAM opens at level 3, the second entry, so the whole list has to be searched and not
    // just its first level.
    hub().gainedLevels() = {2, 3};
    hub().fnLevelUpAndOtherGameUnlock();
    ASSERT_NE(hub().unlockedGame(), nullptr);
    EXPECT_EQ(hub().unlockedGame()->GameType, TANGRAM);
    EXPECT_THAT(hub().gainedLevels(), IsEmpty());
    EXPECT_EQ(saved().stageState(TANGRAM, 0, 1), 1);
    EXPECT_EQ(saved().stageState(TANGRAM, 0, 2), 2) << "a digit already there stays";
    EXPECT_EQ(saved().stageState(TANGRAM, 0, 3), 1);
    EXPECT_EQ(saved().stageState(TANGRAM, 0, 4), 0);
    // The digits carried over must also be written to the store, or they would be gone at the next
    // start.
    EXPECT_EQ(store().getString(progressKey(TANGRAM)), saved().progressString(TANGRAM));
    EXPECT_EQ(store().getInt("LastPlayedGame"), HUE);
    EXPECT_EQ(store().getInt("LastPlayedGamePackage"), 2);
    EXPECT_EQ(store().getInt("LastPlayedGameStage"), 7);
    ASSERT_EQ(probe.shown.size(), 1U);
    EXPECT_EQ(probe.shown[0].type, 4);
    EXPECT_EQ(probe.shown[0].image, "title_gameicon0014.png");
    EXPECT_EQ(probe.shown[0].text, "") << "a missing text is empty";

    // Levels that unlock nothing leave the list for the next look.
    hub().gainedLevels() = {4};
    // Finding no game clears the record of the one unlocked before, but keeps the list of levels.
    hub().fnLevelUpAndOtherGameUnlock();
    EXPECT_EQ(hub().unlockedGame(), nullptr);
    EXPECT_THAT(hub().gainedLevels(), ElementsAre(4));
}

TEST_F(ProgressTest, TheUnlockNoticeFormatsItsTextSafely) {
    table("Language/Language_en.csv", {"Index,Text", "1,One"});
    std::vector<std::string> rows{"Index,Text"};
    // The notice takes the game's name from text 213 and its sentence from 575, so the file has to
    // reach past both.
    for (int i = 1; i <= 580; ++i)
        rows.push_back(i == 575   ? "575,%s is open %n at 100%% %d %s"
                       : i == 213 ? "213,Tangram"
                                  : fmt::format("{},x", i));
    std::string text;
    for (const std::string& row : rows) (text += row) += "\r\n";
    assets.write("Language/Language_en.csv", text);
    startAndSettle();
    NoticeProbe& probe = notice();
    hub().gainedLevels() = {3};
    hub().fnLevelUpAndOtherGameUnlock();
    ASSERT_EQ(probe.shown.size(), 1U);
    EXPECT_EQ(probe.shown[0].title, "Tangram");
    // The first %s takes the name, %n becomes a line break and %% a single percent sign. The %d
    // and the second %s have no value to take and stay as they are, instead of reading an argument
    // that was not passed.
    EXPECT_EQ(probe.shown[0].text, "Tangram is open \n at 100% %d %s");
}

TEST_F(ProgressTest, AGameOpenedByATryOutClearIsAnnouncedOnceAtTheNextStageUnlessBoughtWithCoins) {
    std::string text = "Index,Text\r\n";
    for (int i = 1; i <= 580; ++i)
        text += i == 576 ? "576,%s is yours now\r\n" : i == 213 ? "213,Tangram\r\n" : fmt::format("{},x\r\n", i);
    assets.write("Language/Language_en.csv", text);
    startAndSettle();
    NoticeProbe& probe = notice();
    hub().setEN_Select_Game(TANGRAM);
    // Marks the running stage as a try-out. The same call then sends notice type 5 with text 576,
    // where a level-up sends type 4 with 575.
    hub().setUnlockGamePlaying(true);
    hub().gainedLevels() = {3};
    hub().fnLevelUpAndOtherGameUnlock();
    ASSERT_EQ(probe.shown.size(), 1U);
    EXPECT_EQ(probe.shown[0].type, 5);
    EXPECT_EQ(probe.shown[0].title, "Tangram");
    EXPECT_EQ(probe.shown[0].text, "Tangram is yours now");
    EXPECT_EQ(probe.shown[0].image, "title_gameicon0014.png");
    EXPECT_FALSE(hub().getUnlockGamePlaying());
    EXPECT_EQ(hub().unlockedGame(), nullptr) << "the in-play path leaves the level-up record alone";
    // The first announcement cleared the flag, so this second call has nothing to announce.
    hub().fnLevelUnlockGamePlaying();
    EXPECT_EQ(probe.shown.size(), 1U) << "announced once";

    // A game the player already bought is not announced, though the flag still goes.
    runOptions.settings = {{"OpenTheGameWithCoin13", "1"}};
    // The settings are read at the start, so the run has to begin anew. That also calls for a
    // fresh probe in the new run's notice slot.
    startAndSettle();
    NoticeProbe& bought = notice();
    hub().setEN_Select_Game(TANGRAM);
    hub().setUnlockGamePlaying(true);
    hub().fnLevelUpAndOtherGameUnlock();
    EXPECT_THAT(bought.shown, IsEmpty());
    EXPECT_FALSE(hub().getUnlockGamePlaying());
}

TEST_F(ProgressTest, GoingToTheUnlockedGameEndsTheStageThatWasRunning) {
    startAndSettle();
    host().setCreator(HUE, [] { return std::unique_ptr<GameLayer>(std::make_unique<TestGame>()); });
    hub().setEN_Select_Game(HUE);
    hub().setGameType(eGAME_TYPE::Normal);
    host().fnChangeState(eGAME_STATE::StartStage);
    hub().gainedLevels() = {3};
    hub().fnLevelUpAndOtherGameUnlock();
    // Goes to the game that the call before recorded as unlocked, so the two have to run in this
    // order.
    hub().fnLevelUpUnLockGamePlay();
    EXPECT_THAT(journal, ElementsAre("init", "destroy"));
    EXPECT_EQ(host().getRunningGame(), nullptr);
    EXPECT_EQ(hub().getEN_Select_Game(), TANGRAM);
    EXPECT_EQ(popups().fnGetScreenViewType(), 1);
}

TEST_F(ProgressTest, ContinuingStartsTheLastStageOnlyWhenItIsOne) {
    startAndSettle();
    host().setCreator(HUE, [] { return std::unique_ptr<GameLayer>(std::make_unique<TestGame>()); });
    struct Case {
        int game;
        int package;
        int stage;
        bool starts;
    };
    // One valid record, then one fault at a time: a package past the last, 17, a stage past 50, a
    // stage 0 although stages count from 1, and two game numbers that cannot be continued.
    for (const Case& c : {Case{HUE, 2, 7, true}, Case{HUE, 18, 7, false}, Case{HUE, 2, 51, false},
                          Case{HUE, 2, 0, false}, Case{14, 2, 7, false}, Case{99, 0, 1, false}}) {
        journal.clear();
        // Ends the stage that the case before may have started. The journal is cleared after it so
        // that this destroy is not taken for a start.
        host().leaveStage();
        journal.clear();
        saved().m_nLastGame = c.game;
        saved().m_nLastPackage = c.package;
        saved().m_nLastStage = c.stage;
        hub().fnLastGameStart();
        // An entry in the journal means that the host built and started a game, so an empty one
        // shows that the record was refused.
        EXPECT_EQ(!journal.empty(), c.starts) << c.game << " " << c.package << " " << c.stage;
        if (c.starts) {
            EXPECT_EQ(hub().getEN_Select_Package(), c.package);
            EXPECT_EQ(hub().getEN_Select_Stage(), c.stage);
            EXPECT_EQ(hub().getGameType(), eGAME_TYPE::Normal);
        }
    }

    // Continuing in DEZADIRI, which its own host runs, still closes the stage that runs here.
    hub().setEN_Select_Game(HUE);
    host().fnChangeState(eGAME_STATE::StartStage);
    journal.clear();
    saved().m_nLastGame = DEZADIRI;
    saved().m_nLastPackage = 1;
    saved().m_nLastStage = 3;
    hub().fnLastGameStart();
    // The running stage ends and no init follows, so nothing new starts in this host, although the
    // selection moves on to DEZADIRI.
    EXPECT_THAT(journal, ElementsAre("destroy"));
    EXPECT_EQ(host().getRunningGame(), nullptr);
    EXPECT_EQ(hub().getEN_Select_Game(), DEZADIRI);
}

} // namespace
} // namespace lumidor
