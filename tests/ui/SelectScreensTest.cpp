// The home list, the package list and the stage list, driven by taps on a running game.
#include "core/CoreFixture.h"
#include "support/ShippedTexts.h"

#include "data/CGameDataMgr.h"
#include "data/GameData.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"
#include "ui/select/UIGameSelect.h"
#include "ui/select/UISelectPackage.h"
#include "ui/select/UISelectStage.h"

namespace lumidor {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using S = StageSlotState;

/// The coin offer of the reward popup, as its confirm and close buttons answer the package list.
class OfferDouble final : public UIBase, public BlueBox {
public:
    // A new offer goes on top of those still open, so one that waits beneath is kept.
    void UIShowWith(const PopupContent& content) override {
        asked.push_back(content);
        setVisible(true);
    }
    // Takes down the newest offer alone; the popup stays visible while an older one is left. The
    // count rises even when nothing was open, so a test sees each call.
    void fnBluePopupClose() override {
        ++closes;
        if (!asked.empty()) asked.pop_back();
        setVisible(!asked.empty());
    }
    // Needs an open offer, because the price is read from the last one.
    void confirm() {
        UIManager& ui = *UIManager::_sm_SharedUIManager;
        UserSaveData& saved = *UserSaveData::getInstance();
        const int price = asked.back().value;
        // With too few coins the shop opens and the offer stays, with nothing bought and no answer
        // given to the manager.
        if (saved.m_nCoin < price) {
            ui.setShow_Popup_Shop(true, true);
            return;
        }
        // The coins are taken and saved only when the manager reports that the purchase went
        // through.
        if (ui.fnPackageUnlockBuyCheck(true)) {
            saved.m_nCoin -= price;
            saved.Save_UserDataLight();
        }
        ui.fnBluePopupClose();
    }
    void decline() {
        UIManager& ui = *UIManager::_sm_SharedUIManager;
        ui.fnPackageUnlockBuyCheck(false);
        ui.fnBluePopupClose();
    }

    // The open offers, oldest first; the last one is on screen.
    std::vector<PopupContent> asked;
    int closes = 0;
};

class SelectScreensTest : public CoreTest {
protected:
    // Taps the node's centre, converted from its own space to the world and then to design
    // coordinates, and lets two frames pass. A failed assertion here leaves this helper but not
    // the calling test, which goes on.
    void tapNode(const Node* node) {
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(node->isVisible());
        game->tap(HeadlessGame::toDesign(node->convertToWorldSpace(node->getContentSize().asVec2() * 0.5F)));
        game->advance(2);
    }
    // These look the screen up on each call, so a test that starts the game again need not hold on
    // to an old reference. They dereference the result, so the screen must exist.
    static UIGameSelect& home() { return *dynamic_cast<UIGameSelect*>(popups().popup(Popup::GameSelect)); }
    static UISelectPackage& packages() { return *dynamic_cast<UISelectPackage*>(popups().popup(Popup::SelectPackage)); }
    static UISelectStage& stages() { return *dynamic_cast<UISelectStage*>(popups().popup(Popup::SelectStage)); }
    /// A script table whose rows are numbered by their position, with the texts given and "-" between them.
    void language(std::initializer_list<std::pair<int, std::string_view>> texts) const {
        int last = 0;
        for (const auto& [index, text] : texts) last = std::max(last, index);
        std::string lines = "Index,Text\r\n";
        // The table has at least as many rows as the shipped one, so that asking for another text
        // finds "-" and logs no error. A given index above that number makes the table longer.
        for (int row = 1; row <= std::max(last, kShippedTexts); ++row) {
            const auto* given = std::ranges::find(texts, row, &std::pair<int, std::string_view>::first);
            lines += fmt::format("{},{}\r\n", row, given == texts.end() ? "-" : given->second);
        }
        assets.write("Language/Language_en.csv", lines);
    }
    static void setLevel(int level) {
        int exp = 0;
        while (CGameDataMgr::getShareGameDataManager()->getLevel_at_Exp(exp) < level) exp += 10;
        // The lowest multiple of 10 that reaches the level, found by asking the game's own table,
        // so no threshold is written here. The level must be one that the table reaches, or the
        // search does not end.
        saved().m_nExp = exp;
    }
    // Packages count from 0 and stages from 1, hence the s - 1. The digit says which tab the clear
    // belongs to, the first unless told otherwise.
    static void clear(EN_GAME_NAME g, int row, std::initializer_list<int> stageList, int digit = eCLEAR_FIRST_TAB) {
        for (const int s : stageList) saved().m_cStageState[g][row][s - 1] = static_cast<signed char>(digit);
    }
    /// DEZADIRI's opening rules for its first packages, worded as the shipped table words them, and no other game's.
    void wiringRules(int packages) const {
        std::string text = "Game,PackageNumber,NomalCondition,NomalConditionValue,ImmediatelyCondition,"
                           "ImmediatelyConditionValue,titleIndex,textIndex\r\n3,1,0,0,0,0,720,724\r\n";
        // Package p opens after 25 * (p - 1) clears or at once for 50 * p coins, so package 10
        // asks for 225 clears or 500 coins. The first package, written above, asks for nothing.
        for (int p = 2; p <= packages; ++p)
            text += fmt::format("3,{},1,{},1,{},{},{}\r\n", p, 25 * (p - 1), 50 * p, p > kPackagesPerTab ? 722 : 720,
                                729 + p);
        // Enciphers the text in place, because the game expects this table in that form.
        CHMXMLEncryptHelper::_instance.encodeBuffer(text);
        assets.write("data/PackageOpenCondition.csv", text);
    }
    /// Opens the package list of a game as its home row's tap does.
    void openPackages(EN_GAME_NAME g) {
        // The game, its type and the rules are set before the list is shown, since the list is
        // filled from them. The tab is reset as well, or a list left on its second tab would open
        // there.
        hub().setEN_Select_Game(g);
        hub().setGameType(eGAME_TYPE::Normal);
        GameData::getShareGameData()->fnReadPackageOpenIfEmpty();
        popups().fnPackageTapInit();
        popups().setShow_SelectPackageUI(true);
        game->wait(2);
    }
    OfferDouble& offer() {
        auto made = std::make_unique<OfferDouble>();
        // The reference is taken before the move, which leaves the pointer empty. The manager then
        // owns the popup, so a test that restarts the game and needs the offer has to call this
        // again.
        OfferDouble& double_ = *made;
        popups().attachPopup(Popup::BluePopupBox, std::move(made));
        double_.setVisible(false);
        return double_;
    }
};

TEST(SelectOrder, LockedGamesFollowByTheirLevelInExchangeOrder) {
    std::array<EN_GAME_NAME, kGameCount> table = gameOrderTable(eBUILD_CATEGORY::Standard);
    // The first three games of the table are locked, the third from level 3 and the other two from
    // level 5. The level 3 game is swapped with the first, so the two equal ones end up reversed;
    // a stable sort would have given table[0] before table[1].
    const auto order = gameDisplayOrder(
        table, [&](EN_GAME_NAME g) { return g != table[0] && g != table[1] && g != table[2]; },
        [&](EN_GAME_NAME g) { return g == table[2] ? 3 : 5; });
    EXPECT_THAT(std::vector(order.end() - 3, order.end()), ElementsAre(table[2], table[1], table[0]));
    EXPECT_EQ(order.front(), table[3]);
    EXPECT_EQ(gameOrderTable(eBUILD_CATEGORY::NoAccount)[0], MAZEDASH);
}

TEST(StageSlots, StatesFollowTheDigitsOfTheirOwnTab) {
    struct Case {
        const char* what;
        std::vector<int> digits;
        bool secondTab;
        std::vector<S> states;
    };
    // A slot is Now when it has no clear and either comes first or follows a cleared one, so a gap
    // gives two of them: in the second case slots 4 and 7. Digits 1 and 3 count as clears on the
    // first tab, 2 and 3 on the second.
    const std::vector<Case> cases{
        {"no progress", {0, 0, 0}, false, {S::Now, S::Locked, S::Locked}},
        {"a gap",
         {1, 1, 1, 0, 0, 1, 0, 0},
         false,
         {S::Cleared, S::Cleared, S::Cleared, S::Now, S::Locked, S::Cleared, S::Now, S::Locked}},
        {"digit 1 is the first tab's alone", {1, 1, 0}, true, {S::Now, S::Locked, S::Locked}},
        {"digit 3 counts on both tabs", {3, 2, 0}, true, {S::Cleared, S::Cleared, S::Now}},
    };
    for (const Case& each : cases)
        EXPECT_THAT(gridSlotStates(each.digits, each.secondTab, static_cast<int>(each.digits.size()),
                                   static_cast<int>(each.digits.size())),
                    ElementsAreArray(each.states))
            << each.what;
    // One stage in a grid of three slots: those past the last stage are off, not locked.
    EXPECT_THAT(gridSlotStates({1}, false, 1, 3), ElementsAre(S::Cleared, S::Off, S::Off));
    EXPECT_THAT(tryOutSlotStates(2, 5), ElementsAre(S::Cleared, S::Cleared, S::Now, S::Locked, S::Locked));
    // More clears than slots leave all of them cleared and none marked as next.
    EXPECT_THAT(tryOutSlotStates(7, 5), ElementsAre(S::Cleared, S::Cleared, S::Cleared, S::Cleared, S::Cleared));
}

TEST(StageSlots, TheGridScrollsToTheRowAfterTheFurthestClear) {
    EXPECT_EQ(gridScrollPercent(0, 50, 1200, 860), 0);
    // The target row starts 20 percent down the content, at 240 of 1200. Only 1200 - 860 = 340 can
    // be scrolled, so that is about 70.6 percent of the way.
    EXPECT_FLOAT_EQ(gridScrollPercent(11, 50, 1200, 860), 20 * 1200 / 340.0F);
    // The percentage is not clamped, so a clear near the end gives more than 100.
    EXPECT_GT(gridScrollPercent(49, 50, 1200, 860), 100);
    // Content that does not scroll stays at the top rather than dividing by nothing.
    EXPECT_EQ(gridScrollPercent(49, 50, 860, 860), 0);
}

TEST(DailyStrip, OnlyTheRewardJustDueAndUnpaidPulses) {
    // Step 2 of five missions with three done: eight over the day, reward 5 paid.
    const DailyMarkerLook eight = dailyMarkerLook(8, 8, 5, false);
    // The marker for ten stays plain, since eight missions are done.
    const DailyMarkerLook ten = dailyMarkerLook(10, 8, 5, false);
    EXPECT_TRUE(eight.pulses);
    EXPECT_FALSE(eight.checked || ten.pulses || ten.checked);
    EXPECT_FLOAT_EQ(eight.x, 199);
    // Two missions further along is 160 units further right, or 80 for each.
    EXPECT_FLOAT_EQ(ten.x, 359);
    const DailyMarkerLook paid = dailyMarkerLook(8, 8, 8, false);
    EXPECT_TRUE(paid.checked && !paid.pulses);
    // A reward that was passed earlier and is still unpaid neither pulses nor shows a check.
    EXPECT_FALSE(dailyMarkerLook(3, 8, 0, false).pulses || dailyMarkerLook(3, 8, 0, false).checked);
    // The same counts as the pulsing marker above; the last argument alone stops the pulse.
    EXPECT_FALSE(dailyMarkerLook(8, 8, 5, true).pulses);
}

TEST_F(SelectScreensTest, TheSelectedGameWithoutAClearShowsTheBadgeAndNoRibbon) {
    startAndSettle();
    hub().setEN_Select_Game(VUVERIDUR);
    home().setShow_ResettingGameSelectUI(true);
    EXPECT_TRUE(home().row(VUVERIDUR).badge->isVisible());
    EXPECT_FALSE(home().row(VUVERIDUR).ribbon->isVisible());
    clear(VUVERIDUR, 0, {1});
    // The save was changed behind the screen's back, so the list is shown anew before its row is
    // looked at.
    home().setShow_ResettingGameSelectUI(true);
    EXPECT_FALSE(home().row(VUVERIDUR).badge->isVisible());
    EXPECT_TRUE(home().row(VUVERIDUR).ribbon->isVisible());
    EXPECT_EQ(home().row(VUVERIDUR).stageCounter->getString(), "1/900");
}

TEST_F(SelectScreensTest, AGameTheTableDoesNotKnowShowsItsOpenLookAloneAndTheOthersTheirs) {
    // Every game but HUE has its row; TANGRAM opens at level 30.
    std::string text = "GameType,PackageCount,StageCount,UnlockLevel,UnlockCoin,PackageNameIndex\r\n";
    for (const EN_GAME_NAME g : kAllGames)
        if (g != HUE) text += fmt::format("{},18,50,{},500,130^\r\n", static_cast<int>(g), g == TANGRAM ? 30 : 0);
    assets.write("data/GameInfoData.csv", text);
    startAndSettle();
    const UIGameSelect::GameRow& unknown = home().row(HUE);
    EXPECT_TRUE(unknown.slot->isVisible());
    // The row of a game without table data has no stage counter at all, so null is expected here
    // and not a hidden label.
    EXPECT_EQ(unknown.stageCounter, nullptr);
    // The nodes of the locked look do exist in such a row and have to be hidden.
    for (const Node* grey :
         std::initializer_list<const Node*>{unknown.lockButton, unknown.greyCounter, unknown.greyTrophy1,
                                            unknown.greyTrophy2, unknown.greyName, unknown.lockedIcon})
        EXPECT_FALSE(grey->isVisible()) << "no locked look over the open one";
    EXPECT_TRUE(home().row(TANGRAM).lockButton->isVisible());
    EXPECT_FALSE(home().row(TANGRAM).slot->isVisible());
    EXPECT_TRUE(home().row(VUVERIDUR).slot->isVisible());
    EXPECT_FALSE(home().row(VUVERIDUR).lockButton->isVisible());
}

TEST_F(SelectScreensTest, TheHomeListsBackgroundCoversEveryScreenShapeInBothSkins) {
    // A 9:16 screen, a much taller one and a wider 3:4 one, so that a background fitted to just
    // one direction leaves a strip bare.
    for (const PixelSize size : {PixelSize{720, 1280}, PixelSize{1080, 2400}, PixelSize{1536, 2048}}) {
        for (const char* skin : {"0", "1"}) {
            SCOPED_TRACE(fmt::format("{}x{} skin {}", size.width, size.height, skin));
            runOptions.size = size;
            runOptions.settings = {{"CurrentSkin", skin}};
            startAndSettle();
            ASSERT_TRUE(home().background());
            const Rect covered = home().background()->getWorldBoundingBox();
            // The visible area need not begin at zero, so both of its corners are compared with
            // the picture's.
            const Vec2 origin = director().getVisibleOrigin();
            const Vec2 far = origin + director().getVisibleSize().asVec2();
            EXPECT_LE(covered.minX(), origin.x);
            EXPECT_LE(covered.minY(), origin.y);
            EXPECT_GE(covered.maxX(), far.x);
            EXPECT_GE(covered.maxY(), far.y);
        }
    }
}

TEST_F(SelectScreensTest, AGameTapOpensItsPackagesAndALockedOneItsTryOut) {
    startAndSettle();
    TestPopup& tryOut = attach(Popup::Experience, false);
    popups().setShow_GameSelectUI(true);
    game->wait(2);
    tapNode(home().row(VUVERIDUR).slot);
    EXPECT_EQ(hub().getEN_Select_Game(), VUVERIDUR);
    EXPECT_EQ(hub().getGameType(), eGAME_TYPE::Normal);
    EXPECT_TRUE(popups().isShown(Popup::SelectPackage));
    EXPECT_FALSE(home().isVisible());

    // The package list has taken the home list's place, so the home list is brought back before
    // the next tap.
    popups().setShow_GameSelectUI(true);
    game->wait(2);
    // The tap below is only a test of a locked row while TANGRAM is closed.
    ASSERT_FALSE(CGameDataMgr::getShareGameDataManager()->fnGameOpenCheck(TANGRAM));
    // Brings TANGRAM's row into view, since tapNode() taps a screen position and does not scroll.
    home().list()->jumpToPercentVertical(100);
    game->advance(2);
    tapNode(home().row(TANGRAM).lockButton);
    EXPECT_TRUE(tryOut.isVisible());
    // The try-out opens over the home list, which stays visible, whereas the package list replaced
    // it.
    EXPECT_TRUE(home().isVisible());
}

TEST_F(SelectScreensTest, TheStripOpensTheNoticeBelowLevelTenAndTheMissionsFromIt) {
    startAndSettle();
    OfferDouble& notice = offer();
    TestPopup& missions = attach(Popup::DailyMission, false);
    // Level 9 is the last that gets the notice, and level 10 the first that gets the missions.
    setLevel(9);
    tapNode(home().strip());
    ASSERT_EQ(notice.asked.size(), 1U);
    EXPECT_EQ(notice.asked[0].type, 8);
    EXPECT_FALSE(missions.isVisible());
    notice.fnBluePopupClose();
    setLevel(10);
    tapNode(home().strip());
    EXPECT_TRUE(missions.isVisible());
}

TEST_F(SelectScreensTest, ThePackageTabsStayOnANarrowScreenInBothSkins) {
    for (const char* skin : {"0", "1"}) {
        SCOPED_TRACE(skin);
        runOptions.size = {1080, 2400};
        runOptions.settings = {{"CurrentSkin", skin}};
        startAndSettle();
        openPackages(VUVERIDUR);
        game->wait(2);
        const float left = director().getVisibleOrigin().x;
        const float right = left + director().getVisibleSize().width;
        // The button of the tab that is not shown is checked, the second tab's here and the first
        // tab's after the switch. The comparison is strict, so a button that touches the screen's
        // edge fails too.
        EXPECT_GT(packages().tabButton(kSecondTab)->getWorldBoundingBox().minX(), left);
        EXPECT_LT(packages().tabButton(kSecondTab)->getWorldBoundingBox().maxX(), right);
        packages().CBPackageBtn(kSecondTab, TouchEventType::Ended);
        game->wait(2);
        EXPECT_GT(packages().tabButton(kFirstTab)->getWorldBoundingBox().minX(), left);
        EXPECT_LT(packages().tabButton(kFirstTab)->getWorldBoundingBox().maxX(), right);
    }
}

TEST_F(SelectScreensTest, NineRulesGiveNoSecondTab) {
    // Nine rules for DEZADIRI and none for VUVERIDUR, whatever packages the shipped tables give them.
    wiringRules(kPackagesPerTab);
    startAndSettle();
    openPackages(DEZADIRI);
    // With a single tab there is nothing to choose between, so even the first tab's button is
    // hidden.
    for (const ePACKAGE_TAP tab : {kFirstTab, kSecondTab}) EXPECT_FALSE(packages().tabButton(tab)->isVisible());
    // The handler is called directly because a hidden button can't be tapped, and it must refuse
    // the switch by itself.
    packages().CBPackageBtn(kSecondTab, TouchEventType::Ended);
    EXPECT_EQ(packages().currentTab(), kFirstTab);
    // VUVERIDUR has no rows in this table, and the second tab is dropped for a count of exactly
    // nine, not for none.
    openPackages(VUVERIDUR);
    EXPECT_TRUE(packages().tabButton(kSecondTab)->isVisible());
}

TEST_F(SelectScreensTest, ASecondTabOfOnePackageShowsThatPackageAlone) {
    // DEZADIRI given a tenth package, as adding a stage package to it does, and its second tab opened by play.
    gameTable({}, {}, {{DEZADIRI, kPackagesPerTab + 1}});
    wiringRules(kPackagesPerTab + 1);
    startAndSettle();
    // The tenth package asks for 225 Main clears: five whole packages.
    for (int row = 0; row < 5; ++row)
        for (int stage = 1; stage <= kStagesPerPackage; ++stage) clear(DEZADIRI, row, {stage});
    openPackages(DEZADIRI);
    ASSERT_TRUE(packages().tabButton(kSecondTab)->isVisible());
    packages().CBPackageBtn(kSecondTab, TouchEventType::Ended);
    game->wait(1);
    ASSERT_EQ(packages().currentTab(), kSecondTab);
    // Slots count from 0 and fnPackageOpenCheck counts packages from 1, so slot 9 and package 10
    // are the same one.
    EXPECT_TRUE(packages().slot(9).button->isVisible());
    EXPECT_TRUE(GameData::getShareGameData()->fnPackageOpenCheck(DEZADIRI, 10));
    EXPECT_FALSE(packages().slot(9).lock->isVisible());
    // The lock is a node apart from the button, so a slot without a package has to hide both.
    for (EN_PACKAGE_NAME p = 10; p < kMaxPackages; ++p) {
        EXPECT_FALSE(packages().slot(p).button->isVisible()) << p;
        EXPECT_FALSE(packages().slot(p).lock->isVisible()) << p;
    }
}

TEST_F(SelectScreensTest, CountersShowTheClearsAndAFullPackageItsTrophy) {
    startAndSettle();
    // Stages 1 to 49, one short of a full package.
    std::initializer_list<int> all{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                   18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34,
                                   35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49};
    clear(VUVERIDUR, 0, all);
    openPackages(VUVERIDUR);
    EXPECT_EQ(packages().slot(0).counter->getString(), "49/50");
    EXPECT_TRUE(packages().slot(0).counter->isVisible());
    EXPECT_FALSE(packages().slot(0).trophy->isVisible());
    // The fiftieth clear completes the package, and the list is opened again so that it reads the
    // changed save. The trophy then takes the counter's place.
    clear(VUVERIDUR, 0, {50});
    openPackages(VUVERIDUR);
    EXPECT_TRUE(packages().slot(0).trophy->isVisible());
    EXPECT_FALSE(packages().slot(0).counter->isVisible());
    EXPECT_EQ(packages().slot(0).title->getString(), packageName(VUVERIDUR, 0));
}

TEST_F(SelectScreensTest, DecliningTheClosedTabReturnsToTheFirstAndPayingOpensItOnce) {
    startAndSettle();
    OfferDouble& ask = offer();
    saved().m_nCoin = 2000;
    openPackages(VUVERIDUR);
    tapNode(packages().tabButton(kSecondTab));
    ASSERT_EQ(ask.asked.size(), 1U);
    EXPECT_EQ(ask.asked[0].type, 6);
    // The tab has already switched while the question is open, so declining has to switch it back.
    EXPECT_EQ(packages().currentTab(), kSecondTab);
    ask.decline();
    EXPECT_EQ(packages().currentTab(), kFirstTab);
    EXPECT_EQ(saved().m_nCoin, 2000);

    // Declining must not count as an answer for good: a second tap asks again.
    tapNode(packages().tabButton(kSecondTab));
    // Read before confirm(), which takes the offer down.
    const int price = ask.asked.back().value;
    ASSERT_GT(price, 0);
    ask.confirm();
    EXPECT_EQ(saved().m_nCoin, 2000 - price);
    EXPECT_TRUE(GameData::getShareGameData()->fnPackageOpenCheck(VUVERIDUR, 10));
    EXPECT_FALSE(packages().questionOpen());

    // A fresh start has to find the purchase in the stored save and must not charge for it again.
    startAndSettle();
    EXPECT_EQ(saved().m_nCoin, 2000 - price);
    GameData::getShareGameData()->fnReadPackageOpenIfEmpty();
    EXPECT_TRUE(GameData::getShareGameData()->fnPackageOpenCheck(VUVERIDUR, 10));
}

TEST_F(SelectScreensTest, ATabSwitchEndsAnOpenQuestionSoThatThePackageAskedForKeepsItsOffer) {
    startAndSettle();
    OfferDouble& ask = offer();
    saved().m_nCoin = 2000;
    openPackages(VUVERIDUR);
    tapNode(packages().slot(1).button);
    ASSERT_EQ(ask.asked.size(), 1U);
    EXPECT_EQ(ask.asked[0].type, 5);
    // The pending package counts from 0, so this is package 2, the one whose slot was tapped.
    EXPECT_EQ(packages().pendingPackage(), 1);
    // Slots under the question take no taps, but the tabs do.
    tapNode(packages().slot(0).button);
    EXPECT_FALSE(popups().isShown(Popup::SelectStage));
    tapNode(packages().tabButton(kSecondTab));
    ASSERT_EQ(ask.asked.size(), 1U) << "the first question was closed before the second";
    EXPECT_EQ(ask.asked[0].type, 6);
    // The purchase must go to package 10, which the second tab asks for, and not to package 2,
    // whose question the switch has ended.
    ask.confirm();
    EXPECT_FALSE(GameData::getShareGameData()->fnPackageOpenCheck(VUVERIDUR, 2));
    EXPECT_TRUE(GameData::getShareGameData()->fnPackageOpenCheck(VUVERIDUR, 10));
    EXPECT_EQ(saved().m_nCoin, 2000 - GameData::getShareGameData()->fnPackageOpenImmediatelyValue(VUVERIDUR, 10));

    // Back to the first tab with a question open closes that question alone, not the request waiting behind it.
    ASSERT_EQ(packages().currentTab(), kSecondTab);
    tapNode(packages().slot(11).button);
    ASSERT_EQ(ask.asked.size(), 1U);
    // Placed at the front, the request counts as older than the open question and waits beneath
    // it.
    ask.asked.insert(ask.asked.begin(), PopupContent{.type = 10, .value = 20});
    const int closes = ask.closes;
    tapNode(packages().tabButton(kFirstTab));
    // Exactly one close: a second would take down the waiting request as well.
    EXPECT_EQ(ask.closes, closes + 1);
    ASSERT_EQ(ask.asked.size(), 1U);
    EXPECT_EQ(ask.asked[0].type, 10);
    EXPECT_FALSE(packages().questionOpen());
}

TEST_F(SelectScreensTest, TheCoverBehindAPackagesOfferDimsTheWholeScreenOverTheListAndTabs) {
    for (const PixelSize size : {PixelSize{720, 1280}, PixelSize{1080, 2400}, PixelSize{1536, 2048}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        runOptions.size = size;
        startAndSettle();
        offer();
        openPackages(VUVERIDUR);
        tapNode(packages().slot(1).button);
        ASSERT_TRUE(packages().questionOpen());
        const Sprite& cover = *packages().cover();
        const Rect dimmed = cover.getWorldBoundingBox();
        const Rect screen = director().getVisibleRect();
        // Both are upright rectangles, so holding two opposite corners means holding the whole
        // screen.
        EXPECT_TRUE(dimmed.contains(screen.origin) && dimmed.contains(screen.max()));
        for (const Node* part : {static_cast<const Node*>(packages().list()),
                                 static_cast<const Node*>(packages().tabButton(kSecondTab))}) {
            EXPECT_TRUE(part->isDrawnBefore(cover));
            // Walks up from the cover to the root. A cover inside the list or a tab button would
            // move with that node instead of lying over the whole screen.
            for (const Node* above = &cover; above; above = above->getParent()) EXPECT_NE(above, part);
        }
    }
}

TEST_F(SelectScreensTest, AnOpenPackageLeadsToItsStagesAndANowSlotStartsTheStage) {
    startAndSettle();
    host().setCreator(VUVERIDUR, []() -> std::unique_ptr<GameLayer> { return std::make_unique<TestGame>(); });
    // With these clears stages 4 and 7 are next and stage 5 is locked. The grid counts slots from
    // 0, so they are slots 3, 6 and 4 below.
    clear(VUVERIDUR, 0, {1, 2, 3, 6});
    openPackages(VUVERIDUR);
    tapNode(packages().slot(0).button);
    // The hub counts the package from 0, the save from 1.
    EXPECT_EQ(hub().getEN_Select_Package(), 0);
    EXPECT_EQ(saved().m_nPackage, 1);
    ASSERT_TRUE(popups().isShown(Popup::SelectStage));
    game->wait(2);
    EXPECT_TRUE(stages().gridSlot(3).now->isVisible());
    EXPECT_TRUE(stages().gridSlot(6).now->isVisible());
    EXPECT_TRUE(stages().gridSlot(4).lockFrame->isVisible());
    // Slot 50 would be a 51st stage, so it is switched off and shows no lock.
    EXPECT_FALSE(stages().gridSlot(50).lockFrame->isVisible());

    // A drag that begins on a slot scrolls the grid and starts nothing.
    const Node* slot = stages().gridSlot(6).now;
    const Vec2 from = HeadlessGame::toDesign(slot->convertToWorldSpace(slot->getContentSize().asVec2() * 0.5F));
    // Starts at the slot's centre and moves 60 and then 160 units, far enough to count as
    // scrolling and not as a tap.
    const std::array<Vec2, 3> drag{from, from + Vec2{0, 60}, from + Vec2{0, 160}};
    game->drag(drag);
    game->advance(2);
    EXPECT_THAT(journal, testing::IsEmpty());
    EXPECT_TRUE(stages().isVisible());

    // The grid gets time to come to rest and is put back to the top, so that slot 3 is in reach of
    // the tap.
    game->wait(2);
    stages().grid()->jumpToTop();
    game->advance(2);
    tapNode(stages().gridSlot(3).now);
    EXPECT_EQ(hub().getEN_Select_Stage(), 4);
    EXPECT_THAT(journal, ElementsAre("init"));
    EXPECT_FALSE(stages().isVisible());
}

TEST_F(SelectScreensTest, TryOutOffersTheStageAfterItsClears) {
    startAndSettle();
    hub().setEN_Select_Game(TANGRAM);
    hub().setEN_Select_Package(0);
    hub().setGameType(eGAME_TYPE::TryOut);
    // The loaded table entry is changed in place, before the screen is shown and reads it.
    const_cast<GameInfoData*>(CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(TANGRAM))
        ->experienceClearStage = 2;
    popups().setShow_SelectStageUI(true);
    EXPECT_TRUE(stages().tryOutView()->isVisible());
    EXPECT_FALSE(stages().grid()->isVisible());
    // Two clears leave slots 0 and 1 cleared, slot 2 next and the rest locked.
    EXPECT_TRUE(stages().tryOutSlot(1).cleared->isVisible());
    EXPECT_TRUE(stages().tryOutSlot(2).now->isVisible());
    EXPECT_TRUE(stages().tryOutSlot(4).lockFrame->isVisible());
}

TEST_F(SelectScreensTest, TheEventTimeFillsItsTextWithoutTrustingItAsAFormat) {
    runOptions.startTime = 1'798'329'600; // 2026-12-27, within the year-end event
    // The time goes into the first %s alone. The %d and the second %s must come out as they stand,
    // which passing the text to a formatter as its format would not give.
    language({{38, "Ends %d in %s %s%n"}});
    startAndSettle();
    ASSERT_NE(home().bannerLabel(), nullptr);
    popups().fnEventTimerUpdate("3d:4h");
    // The table's own line break stays one.
    EXPECT_EQ(home().bannerLabel()->getString(), "Ends %d in 3d:4h %s\n");
}

TEST_F(SelectScreensTest, TheEventBannerStandsUnderTheListWhoseFirstRowsStayInPlace) {
    for (const PixelSize screen : {PixelSize{720, 1280}, PixelSize{720, 1560}, PixelSize{1536, 2048}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        runOptions.size = screen;
        // The start without an event gives the position to compare with, taken anew for each
        // screen shape.
        runOptions.startTime = mondayMorning(); // no event
        startAndSettle().wait(2);
        ASSERT_EQ(home().banner(), nullptr);
        // The list's upper edge. Its lower edge may rise to make room for the banner, but this one
        // may not move.
        const auto top = [] { return home().list()->getPosition().y + home().list()->getContentSize().height; };
        const float usualTop = top();

        runOptions.startTime = 1'798'329'600; // 2026-12-27, within the year-end event
        startAndSettle().wait(2);
        const Button* banner = home().banner();
        ASSERT_NE(banner, nullptr);
        const Rect band = banner->getBoundingBox();
        EXPECT_FLOAT_EQ(top(), usualTop) << "the rows are where a player knows them";
        EXPECT_LT(band.maxY(), home().list()->getPosition().y) << "the list does not cover the banner";
        EXPECT_LT(band.maxY(), home().strip()->getBoundingBox().minY()) << "nor does the strip";
        // The visible origin is in world space, so it is converted to the home screen's space, in
        // which the banner's box is measured.
        EXPECT_GT(band.minY(), home().convertToNodeSpace(director().getVisibleOrigin()).y);
    }
}

TEST_F(SelectScreensTest, MissingNamesAndRulesGiveEmptyTitlesAndNothingToBuy) {
    gameTable();
    language({{130, "Spark"}});
    // The header alone, so no game has an opening rule.
    table("data/PackageOpenCondition.csv",
          {"Game,PackageNumber,NomalCondition,NomalConditionValue,"
           "ImmediatelyCondition,ImmediatelyConditionValue,titleIndex,textIndex"},
          true);
    startAndSettle();
    OfferDouble& ask = offer();
    saved().m_nCoin = 100;
    openPackages(VUVERIDUR);
    EXPECT_EQ(packages().slot(0).title->getString(), "Spark");
    EXPECT_EQ(packages().slot(1).title->getString(), "") << "the game names one package only";
    // Any count of rules but nine gives the second tab, and with no rule there is nothing to open.
    ASSERT_TRUE(packages().tabButton(kSecondTab)->isVisible());
    tapNode(packages().tabButton(kSecondTab));
    EXPECT_EQ(packages().slot(9).title->getString(), "");
    EXPECT_EQ(packages().slot(9).counter->getString(), "0/50");
    ASSERT_EQ(ask.asked.size(), 1U);
    EXPECT_EQ(ask.asked[0].value, 0);
    // The 100 coins cover a price of 0, so the request does reach the manager, which has no rule
    // to open the package by.
    ask.confirm();
    EXPECT_EQ(saved().m_nCoin, 100);
    EXPECT_FALSE(GameData::getShareGameData()->fnPackageOpenCheck(VUVERIDUR, 10));
    // The manager's reset on another game's choice only sets the tab for the next showing.
    popups().fnPackageTapInit();
    EXPECT_EQ(packages().currentTab(), kFirstTab);
}

} // namespace
} // namespace lumidor
