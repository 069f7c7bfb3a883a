/*
 * Plays the roulette as a wheel opened from the HUD and as an offer after a clear, with prize
 * tables and events that each test writes itself. A table has to be written before the game
 * starts. A play goes from the show through a start or a spin to a prize, and its reward and close
 * buttons then settle what is paid. In the tables a where of 1 serves the HUD and 2 the result
 * screen.
 */
#include "ui/UiFixture.h"

#include "data/GameData.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "ui/result/UIGameResultGift.h"

#include <filesystem>

namespace lumidor {
namespace {

/// A stage that always has a hint to give, which its host charges.
class HintingGame final : public GameLayer {
public:
    void fnInit() override {}
    void fnDestroy() override {}
    void fnRestart() override {}
    bool fnIsTutorial() const override { return false; }
    bool fnIsSolved() const override { return false; }
    HintOffer hintOffer() const override { return HintOffer::Give; }
    void giveHint() override { ++hints; }
    void playClearEffect(ClearCues&) override {}
    void fnGameVisible() override {}
    // Static, because the host owns the stage and may replace it, while the test still has to read
    // the count.
    static inline int hints = 0;
};

class RouletteTest : public UiTest {
protected:
    // The counter outlives a single test, so each one starts it again at zero.
    RouletteTest() { HintingGame::hints = 0; }

    /// The roulette table: the rows after its header.
    void rows(std::initializer_list<std::string_view> lines) const {
        std::string text = "rewardtype,where,rewardpercent,rewardvalue,adsvalue,dgree,label,img1,img2\r\n";
        // The inner += returns the string itself, so the line end is appended to the same text.
        for (const std::string_view line : lines) (text += line) += "\r\n";
        assets.write("data/RouleteData.csv", text);
    }

    /// Six coin slots at where, slot i paying 10 (i + 1) coins, with these weights.
    void coinSlots(int where, std::array<int, 6> weights, int times = 1) const {
        std::string text = "rewardtype,where,rewardpercent,rewardvalue,adsvalue,dgree,label,img1,img2\r\n";
        // The slot number goes into the dgree column, which lets a test compare the prize with the
        // slot under the arrow. Slot 2 pays 10 x 3 = 30.
        for (int slot = 0; slot < 6; ++slot)
            text += fmt::format("1,{},{},{},{},{},0,New_Resource/ui/roulette_reward_coin_b.png,\r\n", where,
                                weights[static_cast<std::size_t>(slot)], 10 * (slot + 1), times, slot);
        assets.write("data/RouleteData.csv", text);
    }

    /// An event of the given percent for the whole clock, or none.
    void event(int percent) const {
        // A percent of 0 leaves just the header, so no event is running.
        assets.write("data/EventInfo.csv", std::string("StartTime,EndTime,EventType,EventPercent\r\n") +
                                               (percent ? fmt::format("0,100000,1,101#{}\r\n", percent) : ""));
    }

    static UIGameResultGift& roulette() {
        return *dynamic_cast<UIGameResultGift*>(popups().popup(Popup::GameResultGift));
    }

    /// Presses the wheel's spin button, or lets the box open itself, and waits for the prize and its buttons.
    void playToThePrize() {
        if (roulette().wheel()->isVisible()) tapOn(*roulette().spinButton());
        game->wait(12);
        // A failed assertion ends this helper but not the test that called it, so the caller goes
        // on to its next line.
        ASSERT_TRUE(roulette().rewardButton()->isVisible());
        ASSERT_NE(roulette().result(), nullptr);
    }

    /// A stage of the HUD's own roulette, in a stage of the hinting game.
    void playWithHints() {
        startGame();
        // Replaces the stage class before the stage is started; a stage already built would not
        // change.
        host().setCreator(kGame, [] { return std::unique_ptr<GameLayer>(std::make_unique<HintingGame>()); });
        startStage(kGame, 0, 3);
        game->wait(1);
    }
};

TEST_F(RouletteTest, TheSlotUnderTheArrowIsTheOnePaidWhereverTheWheelWasWhenSpun) {
    coinSlots(1, {1, 1, 1, 1, 1, 1});
    playWithHints();
    std::set<int> slotsWon;
    // Different waits leave the wheel at different angles, so a spin that relied on one starting
    // position would be caught.
    for (const float idle : {0.3F, 0.77F, 1.3F, 2.05F, 0.5F, 1.1F}) {
        popups().fnpRouletteShow(true, eROULETE_WHERE_TYPE::Hud);
        ASSERT_TRUE(roulette().isActive());
        EXPECT_TRUE(popups().IsPopupTouched()) << "the wheel in play holds the stage's touches";
        game->wait(idle);
        const int coins = saved().m_nCoin;
        playToThePrize();
        // The slot is worked out from where the board really stopped, apart from the prize that
        // the roulette reports.
        const int slot = rouletteSlotUnderArrow(roulette().turningBoard()->getRotation());
        EXPECT_EQ(roulette().result()->dgree, slot) << "idle " << idle;
        slotsWon.insert(slot);
        tapOn(*roulette().rewardButton());
        EXPECT_EQ(saved().m_nCoin, coins + 10 * (slot + 1));
        EXPECT_EQ(store().getInt("UserCoinData"), saved().m_nCoin);
        EXPECT_FALSE(shown(Popup::GameResultGift));
        EXPECT_FALSE(popups().IsPopupTouched());
    }
    EXPECT_GT(slotsWon.size(), 1U) << "the pick is not always the same";
}

TEST_F(RouletteTest, OffersAfterAClearAlternateEvenWhenIgnoredAndTheHudsWheelLeavesThemAlone) {
    coinSlots(1, {1, 1, 1, 1, 1, 1});
    startGame();
    // Shows the offer as a clear would and returns whether it is the wheel or the box.
    const auto offer = [] {
        popups().fnpRouletteShow(true, eROULETE_WHERE_TYPE::Result);
        return roulette().mode();
    };
    // The test does not assume which of the two comes first; it checks the order relative to this
    // one.
    const int first = offer();
    EXPECT_FALSE(roulette().isActive());
    EXPECT_FALSE(popups().IsPopupTouched()) << "the choice view holds nothing";
    EXPECT_FALSE(roulette().titleLabel()->isVisible()) << "no title before the play";
    EXPECT_EQ(offer(), first) << "a second offer while it shows is ignored";
    // Closing without playing still uses up the turn, so the next offer is the other kind.
    popups().fnpRouletteShow(false, eROULETE_WHERE_TYPE::None);
    const int second = offer();
    EXPECT_NE(second, first);
    popups().fnpRouletteShow(false, eROULETE_WHERE_TYPE::None);
    popups().fnpRouletteShow(true, eROULETE_WHERE_TYPE::Hud);
    EXPECT_EQ(roulette().mode(), second) << "the HUD's wheel changes no turn";
    popups().fnpRouletteShow(false, eROULETE_WHERE_TYPE::None);
    // Two kinds taking turns bring the third offer back to the first.
    EXPECT_EQ(offer(), first);
    EXPECT_EQ(roulette().startLabel()->getString(), first == UIGameResultGift::kBoxMode ? "text 238" : "text 385");
}

/// A prize of 20 with a multiplier of 3 pays 20 on close, 60 after its video and 90 in a 50 % event; after a clear
/// the coins fly with the next stage, and they are in the save after a restart.
TEST_F(RouletteTest, TwentyTimesThreePaysTwentyOnCloseSixtyByVideoAndNinetyInAHalfEvent) {
    // The first slot alone has a weight, 10 against 0, so the draw is certain. It holds 20 coins
    // and a multiplier of 3.
    rows({"1,2,10,20,3,0,0,New_Resource/ui/roulette_reward_coin_b.png,",
          "1,2,0,30,1,1,0,New_Resource/ui/roulette_reward_coin_c.png,",
          "1,2,0,30,1,2,0,New_Resource/ui/roulette_reward_coin_c.png,",
          "1,2,0,30,1,3,0,New_Resource/ui/roulette_reward_coin_c.png,",
          "1,2,0,30,1,4,0,New_Resource/ui/roulette_reward_coin_c.png,",
          "1,2,0,30,1,5,0,New_Resource/ui/roulette_reward_coin_c.png,"});
    // On close the multiplier does not count: 20. The video gives 20 x 3 = 60, and a 50 % event
    // adds 30 to make 90.
    for (const auto& [byVideo, percent, paid] :
         {std::tuple{false, 0, 20}, std::tuple{true, 0, 60}, std::tuple{true, 50, 90}}) {
        std::filesystem::remove_all(runOptions.profile);
        event(percent);
        startGame();
        // Has the event for the current time chosen before the prize is paid.
        GameData::getShareGameData()->fnEventPercentChoise();
        const int coins = saved().m_nCoin;
        play(0, 1).clear(true);
        game->wait(3);
        ASSERT_TRUE(shown(Popup::GameResultGift));
        tapOn(*roulette().startButton());
        game->wait(0.5F);
        ASSERT_TRUE(roulette().isActive()) << "the start video was watched";
        playToThePrize();
        EXPECT_EQ(roulette().result()->rewardvalue, 20);
        tapOn(byVideo ? *roulette().rewardButton() : *roulette().closeButton());
        game->wait(0.2F);
        EXPECT_FALSE(shown(Popup::GameResultGift)) << paid;
        EXPECT_EQ(saved().m_nCoin, coins + paid);
        game->wait(2);
        EXPECT_EQ(hub().getEN_Select_Stage(), 2) << "the result screen went on to the next stage";
        // Starts again from the stored save, so coins held in memory alone would be missing here.
        start();
        EXPECT_EQ(saved().m_nCoin, coins + paid) << "after a restart";
    }
}

TEST_F(RouletteTest, TheHalfPriceHintOpensTheShopAtTwentyFourCoinsAndChargesExactlyTwentyFiveAtTwentyFive) {
    // Only the hint slot has a weight, so both rounds win the half-price hint.
    rows({"3,1,10,0,1,0,653,New_Resource/ui/roulette_reward_hint.png,New_Resource/ui/roulette_reward_half.png",
          "1,1,0,10,1,1,0,New_Resource/ui/roulette_reward_coin_a.png,",
          "1,1,0,10,1,2,0,New_Resource/ui/roulette_reward_coin_a.png,",
          "1,1,0,10,1,3,0,New_Resource/ui/roulette_reward_coin_a.png,",
          "1,1,0,10,1,4,0,New_Resource/ui/roulette_reward_coin_a.png,",
          "1,1,0,10,1,5,0,New_Resource/ui/roulette_reward_coin_a.png,"});
    playWithHints();
    TestPopup& shop = attach(Popup::PopupShop, false);
    // 24 is one coin short of the price and 25 meets it exactly, leaving zero.
    for (const int coins : {24, 25}) {
        saved().m_nCoin = coins;
        popups().fnpRouletteShow(true, eROULETE_WHERE_TYPE::Hud);
        playToThePrize();
        tapOn(*roulette().rewardButton());
        game->wait(1);
        if (coins == 24) {
            EXPECT_TRUE(shop.isVisible());
            EXPECT_TRUE(shown(Popup::GameResultGift)) << "the prize stays";
            EXPECT_EQ(HintingGame::hints, 0);
            EXPECT_EQ(saved().m_nCoin, 24);
            shop.setVisible(false);
            // Gives up the unpaid prize, so that the second round can open a new wheel.
            tapOn(*roulette().closeButton());
        } else {
            EXPECT_FALSE(shown(Popup::GameResultGift));
            EXPECT_EQ(HintingGame::hints, 1);
            EXPECT_EQ(saved().m_nCoin, 0);
        }
    }
}

TEST_F(RouletteTest, AVideoReportBeforeThePickIsIgnoredAndATableWithoutPrizesClosesPayingNothing) {
    coinSlots(2, {1, 1, 1, 1, 1, 1});
    startGame();
    const int coins = saved().m_nCoin;
    popups().fnpRouletteShow(true, eROULETE_WHERE_TYPE::Result);
    // The first report of a finished video starts the play, as the start button's own video would.
    hub().get_AD_Reward_Type(0);
    game->wait(0.3F);
    ASSERT_TRUE(roulette().isActive());
    // The same video reported twice: nothing is won yet, so nothing is paid and the play goes on.
    hub().get_AD_Reward_Type(0);
    game->wait(0.3F);
    EXPECT_TRUE(roulette().isActive());
    EXPECT_EQ(saved().m_nCoin, coins);
    // No gift window either: the roulette in play has taken the report, which nobody else may turn
    // into coins.
    EXPECT_FALSE(shown(Popup::EffectGiftAd));

    // The HUD's wheel has no rows of its own in this table: a spin ends the play, and nothing is won.
    popups().fnpRouletteShow(false, eROULETE_WHERE_TYPE::None);
    popups().fnpRouletteShow(true, eROULETE_WHERE_TYPE::Hud);
    // The table holds rows for where 2 alone, and the HUD asks for 1.
    EXPECT_TRUE(roulette().items().empty());
    tapOn(*roulette().spinButton());
    game->wait(1);
    EXPECT_FALSE(shown(Popup::GameResultGift));
    EXPECT_FALSE(popups().IsPopupTouched());
    EXPECT_EQ(saved().m_nCoin, coins);
}

TEST_F(RouletteTest, TheResultScreensLockGoesWithTheStageThatWouldHaveFreedIt) {
    coinSlots(2, {1, 1, 1, 1, 1, 1});
    startGame();
    play(0, 3).clear(true);
    game->wait(0.6F);
    ASSERT_TRUE(popups().isNextStageLocked());
    ASSERT_TRUE(shown(Popup::GameResult));
    // The stage goes before it can release the lock, so its removal has to do so, or the next
    // result screen would never take a tap.
    hub().deleteRunningStages();
    EXPECT_FALSE(popups().isNextStageLocked());
}

} // namespace
} // namespace lumidor
