/*
 * Checks the mission popup and the ladder functions behind it against a small table written for
 * the tests, and the singular and plural wording against the game's own texts. The saved data
 * holds the number of claimed tiers for each kind; together with the player's progress it decides
 * which tier a row offers, and a claim pays coins, logs an event and raises that number. Tests set
 * progress after startGame and then open the popup, or call fnRefresh or setting_Mission so that
 * the rows catch up. The tab bar is there once fnMissionTapInit has run, and fnMissionTapShow
 * picks the view.
 */
#include "ui/UiFixture.h"

#include "engine/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"
#include "ui/PopupKit.h"
#include "ui/dialog/UIBluePopupBox.h"
#include "ui/meta/MissionLadder.h"
#include "ui/meta/UIMission.h"
#include "ui/select/UIMainHud.h"

#include <fstream>

namespace lumidor {
namespace {

/// The HUD as the mission popup sees it: the coin flies that reach it, one by one.
class FlightCounter final : public TestHud {
public:
    // Keeps the amount of each flight and plays nothing, so a test can tell one flight of 65 from
    // several small ones.
    void fnPlayCoinFly(const std::string& /*icon*/, int count, bool /*bonus*/, int /*extra*/) override {
        flights.push_back(count);
    }
    std::vector<int> flights;
};

// Its table gives three rows, ordered by SortIndex and not by kind: kind 1 is row 0, kind 0 is row
// 1 and kind 5 is row 2.
class MissionsTest : public UiTest {
protected:
    MissionsTest() {
        // Kind 0 counts videos over three tiers, kind 1 the player's level, kind 5 a package row it is not one of
        // (so it never moves); kind 3 is a gap in the table.
        table("data/MissionData.csv",
              {"MissionType,SortIndex,GameType,MissionNameIndex,MissionTextIndex,ClearType,ClearLimitCount,RewardCount",
               "0,1,0,300,174,2,1,10", "0,1,0,300,174,2,2,20", "0,1,0,300,174,2,3,30", "1,0,0,301,174,3,1,5",
               "1,0,0,301,174,3,99,50", "5,2,0,302,174,5,1,70"});
    }

    static UIMission& missions() { return *dynamic_cast<UIMission*>(popups().popup(Popup::Mission)); }
    // Takes the position on screen, not the kind; tests assert the kind first where it matters.
    static const UIMission::MissionRow& row(int i) { return missions().rows()[static_cast<std::size_t>(i)]; }

    // Collects the analytics calls that name "Mission". The quotes are part of the search, so a
    // longer word that merely contains it does not count.
    std::vector<std::string> missionEvents() {
        std::vector<std::string> values;
        for (const HostCall& call : game->host().callsTo(host_method::FirebaseAnalyticsSendLog))
            if (call.text().find("\"Mission\"") != std::string::npos) values.push_back(call.text());
        return values;
    }

    void open() {
        popups().setShow_MissionUI(true);
        game->wait(2);
    }
};

TEST_F(MissionsTest, GetAllClaimsEveryCoveredTierWithOneEventEachAndOneCoinFly) {
    startGame();
    // The counter takes the place of the real HUD before the popup opens, so the flight reaches
    // it. The reference is taken first because the pointer is moved away.
    auto counter = std::make_unique<FlightCounter>();
    FlightCounter& hud = *counter;
    popups().attachPopup(Popup::MainHud, std::move(counter));
    // Three videos cover the limits 1, 2 and 3 at once, so one press has a whole ladder to claim.
    hub().setHistoryShowAdCount(3);
    const int before = saved().m_nCoin;
    open();
    ASSERT_EQ(missions().rowCount(), 3) << "a gap in the kinds costs no row";
    // Two of the three kinds have something to claim: the videos and the first level tier.
    EXPECT_EQ(missions().counter()->getString(), "2/3");
    EXPECT_EQ(row(0).kind, 1);
    EXPECT_EQ(row(1).kind, 0);
    EXPECT_EQ(row(2).progress->getString(), "0/1") << "a package-row count outside its kinds stays 0";
    ASSERT_TRUE(missions().getAllButton()->isEnabled());

    tapOn(*missions().getAllButton());
    game->wait(1);
    // The three video tiers pay 10, 20 and 30 and the level tier pays 5, together 65. They fly as
    // one sum, but each of the four tiers logs its own event.
    EXPECT_EQ(saved().m_nCoin, before + 10 + 20 + 30 + 5);
    EXPECT_THAT(hud.flights, testing::ElementsAre(65));
    EXPECT_EQ(missionEvents().size(), 4U);
    EXPECT_FALSE(shown(Popup::BluePopupBox));
    EXPECT_EQ(missions().counter()->getString(), "0/3");
    EXPECT_FALSE(missions().getAllButton()->isEnabled());
    EXPECT_TRUE(row(1).clearMark->isVisible()) << "every tier of the video kind is claimed";
    EXPECT_EQ(row(1).name->getString(), "text 300") << "a cleared kind keeps its last tier's words";
    // The first level tier is claimed, so the row moves on to the next one, which needs level 99.
    EXPECT_EQ(row(0).progress->getString(), "1/99");

    // What was paid and claimed is there after a restart.
    start().wait(3);
    EXPECT_EQ(saved().m_nCoin, before + 65);
    // Kind 0 has all its three tiers claimed and kind 1 the first of two, matching the four events
    // above.
    EXPECT_EQ(mission::claimedTiers(0), 3);
    EXPECT_EQ(mission::claimedTiers(1), 1);
}

TEST_F(MissionsTest, AFinishedKindIgnoresTapsAndDoesNotLightTheHudMark) {
    // Both ladders climbed to the top; the package-row kind never moves.
    runOptions.settings = {{"MissionData", "3200000000000000000000000000"}};
    startGame();
    // Nine videos are past the highest limit of 3, so what keeps the row quiet is the finished
    // ladder and not a lack of progress.
    hub().setHistoryShowAdCount(9);
    const auto* hud = dynamic_cast<UIMainHud*>(popups().popup(Popup::MainHud));
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->getMissionIndication(), nullptr);
    open();
    EXPECT_FALSE(hud->getMissionIndication()->isVisible());
    const int before = saved().m_nCoin;
    // A finished kind has no current tier, so its row holds a null pointer here; read tier only
    // after checking it.
    ASSERT_EQ(row(1).tier, nullptr);
    tapOn(*row(1).slot);
    EXPECT_EQ(saved().m_nCoin, before);
    EXPECT_TRUE(missionEvents().empty());

    // One more claimable tier lights the mark again.
    runOptions.settings = {{"MissionData", "2200000000000000000000000000"}};
    // The string holds one digit for each kind, so the leading 2 leaves the third video tier open
    // while the level kind stays finished.
    start().wait(3);
    const auto* again = dynamic_cast<UIMainHud*>(popups().popup(Popup::MainHud));
    ASSERT_NE(again, nullptr);
    // The count is set again after the restart, and fnRefresh must then light the mark without the
    // popup being opened.
    hub().setHistoryShowAdCount(9);
    popups().popup(Popup::Mission)->fnRefresh();
    EXPECT_TRUE(again->getMissionIndication()->isVisible());
}

TEST_F(MissionsTest, OneClaimOpensItsRewardBelowTheCentreAndPutsOutTheTabMarkWithTheLastClaimableTier) {
    startGame();
    open();
    UIMission& popup = missions();
    // The tab mark does not exist before this call, and the refresh after it decides whether the
    // mark shows.
    popup.fnMissionTapInit();
    popup.fnRefresh();
    ASSERT_NE(popup.tabBar().mark, nullptr);
    EXPECT_TRUE(popup.tabBar().mark->isVisible()) << "the level tier waits to be claimed";
    const int before = saved().m_nCoin;
    ASSERT_EQ(row(0).kind, 1);
    // No videos are counted here, so the level tier worth 5 is the one thing to claim, and taking
    // it must also put out the mark.
    tapOn(*row(0).slot);
    EXPECT_EQ(saved().m_nCoin, before + 5);
    const auto* blue = dynamic_cast<UIBluePopupBox*>(popups().popup(Popup::BluePopupBox));
    ASSERT_NE(blue, nullptr);
    ASSERT_TRUE(blue->isVisible());
    ASSERT_NE(blue->board(), nullptr);
    // The y axis points up, so taking 40 away places the board below the usual popup centre.
    EXPECT_FLOAT_EQ(blue->board()->getPosition().y, gridPoint(kPopupCentre).y - 40);
    EXPECT_FALSE(popup.tabBar().mark->isVisible()) << "nothing is left to claim";
}

TEST_F(MissionsTest, WhileARewardShowsOverTheListTheButtonsBeneathTakeNoTap) {
    startGame();
    hub().setHistoryShowAdCount(3);
    open();
    ASSERT_EQ(row(0).kind, 1);
    tapOn(*row(0).slot);
    ASSERT_TRUE(shown(Popup::BluePopupBox));
    // Read after the first claim has been paid, so any further change would come from the taps
    // beneath the reward. The three video tiers are still open and would pay 60.
    const int before = saved().m_nCoin;
    ASSERT_TRUE(missions().getAllButton()->isEnabled());
    tapOn(*missions().getAllButton());
    tapOn(*row(1).slot);
    game->wait(1);
    EXPECT_EQ(saved().m_nCoin, before) << "the reward on top takes the taps";
    EXPECT_TRUE(shown(Popup::BluePopupBox));
}

TEST_F(MissionsTest, TheTabBarStandsClearOfTheTitleTheCounterRowAndTheListOnEveryShape) {
    for (const PixelSize size : {PixelSize{720, 1280}, PixelSize{1080, 2400}, PixelSize{1536, 2048}}) {
        for (const char* skin : {"0", "1"}) {
            SCOPED_TRACE(fmt::format("{}x{} skin {}", size.width, size.height, skin));
            runOptions.size = size;
            runOptions.settings = {{"CurrentSkin", skin}};
            startGame();
            open();
            // Each pass starts a new game, so the popup is fetched anew.
            UIMission& popup = missions();
            // Without the bar the counter row keeps its place under the title.
            const Vec2 rowAt = popup.getAllButton()->getPosition();
            EXPECT_NEAR(rowAt.y, gridPoint({0, 685}).y, 0.5F);
            // The bar has to be built before it can be shown. Showing tab 2 brings up the list
            // view, and the wait lets the bar finish its swing before it is measured.
            popup.fnMissionTapInit();
            popup.fnMissionTapShow(2);
            game->wait(2);
            const Rect bar = popup.tabBar().back->getWorldBoundingBox();
            const Rect screen = director().getVisibleRect();
            EXPECT_GE(bar.minX(), screen.minX());
            EXPECT_LE(bar.maxX(), screen.maxX());
            // One box round both the counter and the button, so that neither of them can touch the
            // bar or the list. With y pointing up, maxY is the upper edge of a box and minY the
            // lower one.
            const Rect counterRow =
                popup.counter()->getWorldBoundingBox().united(popup.getAllButton()->getWorldBoundingBox());
            EXPECT_LT(counterRow.maxY(), bar.minY()) << "the counter row stands below the bar";
            EXPECT_GT(popup.title()->getWorldBoundingBox().minY(), bar.maxY()) << "the title stands above it";
            EXPECT_LE(popup.list()->getWorldBoundingBox().maxY(), counterRow.minY()) << "the list starts below the row";
        }
    }
}

TEST_F(MissionsTest, TheTabBarSwingsInAndSwitchesBetweenTheDailyViewAndTheList) {
    startGame();
    open();
    UIMission& popup = missions();
    popup.fnMissionTapInit();
    // A reference into the popup, so it follows the bar through the taps below without being
    // fetched again.
    const UIMission::TabBar& bar = popup.tabBar();
    ASSERT_NE(bar.back, nullptr);
    // A second call must be harmless and keep the bar in use.
    popup.fnMissionTapInit();
    EXPECT_EQ(&popup.tabBar(), &bar);
    EXPECT_EQ(bar.label[0]->getString(), "Daily Mission");
    EXPECT_FALSE(bar.label[1]->getString().empty());
    ASSERT_NE(bar.mark, nullptr);
    EXPECT_EQ(bar.mark->getParent(), bar.label[1]) << "the tab mark sits on the missions label";
    // Which view the popup shows, or "mixed" where the list's parts and the tab faces disagree.
    const auto shown = [&]() -> std::string {
        const bool list = popup.list()->isVisible();
        const bool header = popup.counter()->isVisible() && popup.getAllButton()->isVisible();
        const bool right = bar.on[1]->isVisible() && bar.off[0]->isVisible();
        const bool left = bar.on[0]->isVisible() && bar.off[1]->isVisible();
        if (list && header && right && !left) return "missions";
        if (!list && !header && left && !right) return "daily";
        return "mixed";
    };

    // Tab 1 is the daily view. The bar starts at x = 1260 and swings to 240, so its first position
    // must be read before the game moves on.
    popup.fnMissionTapShow(1);
    EXPECT_FLOAT_EQ(bar.back->getPosition().x, gridPoint({1260, 707.2F}).x) << "the bar waits off the right edge";
    EXPECT_EQ(shown(), "daily");
    game->wait(1.5);
    const Vec2 home = gridPoint({240, 707.2F});
    EXPECT_NEAR(bar.back->getPosition().x, home.x, 0.5F);
    EXPECT_NEAR(bar.back->getPosition().y, home.y, 0.5F);

    // The player taps the dim missions tab: the list comes back and the lit face moves over.
    tapOn(*bar.off[1]);
    EXPECT_EQ(shown(), "missions");
    EXPECT_NE(bar.label[0]->getColor(), bar.label[1]->getColor()) << "the dim tab's label is greyed";
    tapOn(*bar.off[0]);
    EXPECT_FALSE(popup.list()->isVisible());
}

TEST_F(MissionsTest, ACoinBurstSendsTheRowsRewardInCoinsThatAllLeaveOnReachingTheLabel) {
    startGame();
    open();
    UIMission& popup = missions();
    // Coins are recognised by their local z-order of 1000 or more among the popup's direct
    // children. Other children may lie that high too, so the tests compare with the number from
    // before.
    const auto coins = [&] {
        int count = 0;
        for (const Node* child : popup.getChildren())
            if (child->getLocalZOrder() >= 1000) ++count;
        return count;
    };
    const int before = coins();
    // Neither a null sender nor a button outside the rows has a reward to look up, so both calls
    // must add nothing.
    popup.ClearAction_Coin(nullptr);
    popup.ClearAction_Coin(popup.getAllButton());
    EXPECT_EQ(coins(), before) << "only a row's slot sends coins";

    ASSERT_NE(row(0).tier, nullptr);
    popup.ClearAction_Coin(row(0).slot);
    // One coin node for each coin of the reward: row 0 is the level kind, so its first tier sends
    // 5.
    EXPECT_EQ(coins(), before + row(0).tier->RewardCount);
    game->wait(5);
    EXPECT_EQ(coins(), before) << "every coin is gone once it reaches the label";
    EXPECT_EQ(popup.coinLabel()->getString(), std::to_string(saved().m_nCoin));
    EXPECT_FALSE(popup.counting());
}

TEST_F(MissionsTest, ATierCountFromTheStoreIsHeldToItsLadder) {
    // A count below zero or past the ladder reads as the first tier or as all claimed, never outside the list.
    startGame();
    UserSaveData& data = saved();
    // A negative count is read as 0: nothing is claimed, there is no tier before, and the current
    // one is the first, with limit 1.
    data.m_cMissionTier[0] = -3;
    EXPECT_EQ(mission::claimedTiers(0), 0);
    EXPECT_EQ(mission::tierBefore(0), nullptr);
    ASSERT_NE(mission::currentTier(0), nullptr);
    EXPECT_EQ(mission::currentTier(0)->ClearLimitCount, 1);
    // Nine is past the three tiers, so no tier is current and the one before is the last, with
    // limit 3.
    data.m_cMissionTier[0] = 9;
    EXPECT_EQ(mission::currentTier(0), nullptr);
    ASSERT_NE(mission::tierBefore(0), nullptr);
    EXPECT_EQ(mission::tierBefore(0)->ClearLimitCount, 3);
    EXPECT_EQ(mission::currentTier(3), nullptr) << "a kind without rows";
    // A kind far beyond those in the table must give null as well, not a read outside the ladders.
    EXPECT_EQ(mission::currentTier(40), nullptr);
}

/// The shipped mission ladders and words, in the player's language.
class MissionWordsTest : public UiTest {
protected:
    MissionWordsTest() {
        // Opened as binary so that line ends and bytes are copied unchanged over the fixture's
        // English texts.
        std::ifstream english(std::filesystem::path(LUMIDOR_ASSETS_DIR) / "Language/Language_en.csv", std::ios::binary);
        assets.write("Language/Language_en.csv", std::string(std::istreambuf_iterator<char>(english), {}));
    }

    static UIMission& missions() { return *dynamic_cast<UIMission*>(popups().popup(Popup::Mission)); }
};

TEST_F(MissionWordsTest, ACountOfOneTakesTheSingularAndLargerCountsThePlural) {
    struct Case {
        const char* language;
        std::string_view one;
        std::string_view two;
    };
    for (const Case& c : {Case{"en", "Main pack to finish: 1", "Main packs to finish: 2"},
                          Case{"de", "Schaffe 1 Hauptpaket", "Schaffe 2 Hauptpakete"},
                          Case{"es", "Paquete a completar: 1", "Paquetes a completar: 2"},
                          Case{"pt", "Pacote a concluir: 1", "Pacotes a concluir: 2"},
                          Case{"ru", "Пройти основной набор: 1", "Пройти основные наборы: 2"}}) {
        SCOPED_TRACE(c.language);
        runOptions.settings = {{"Language", c.language}};
        // The language is taken from the settings at the start, so each case needs a start of its
        // own.
        startGame();
        popups().setShow_MissionUI(true);
        game->wait(2);
        // Kind 0 asks for packages of the first game cleared, one on its first tier and two on the next.
        const auto& rows = missions().rows();
        // Looks the row up by its kind, because the place of a row depends on the sort order of
        // the table.
        const auto packages = std::ranges::find(rows, 0, &UIMission::MissionRow::kind);
        ASSERT_NE(packages, rows.end());
        EXPECT_EQ(packages->description->getString(), c.one);
        // Marking one tier as claimed moves the row to the second tier. The iterator is read again
        // afterwards, so setting_Mission has to refill the rows in place.
        saved().m_cMissionTier[0] = 1;
        missions().setting_Mission();
        EXPECT_EQ(packages->description->getString(), c.two);
    }
}

} // namespace
} // namespace lumidor
