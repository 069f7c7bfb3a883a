// One new player's journey by touches alone, from the first start to level 12 over five days, with the game started
// again on the same profile each morning. The solving players choose each stage's moves; every touch goes through
// the game's own input, and what is checked is what the player sees.
#include "DriveRun.h"
#include "drive/Players.h"
#include "support/TempFolder.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/CGameDataMgr.h"
#include "engine/Services.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"

#include <gmock/gmock.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <ctime>

namespace lumidor {
namespace {

// Places on the 720 by 1280 design screen, y up, of buttons that carry no text.
constexpr Vec2 kHintButton{640, 139};
constexpr Vec2 kAlbumButton{82, 139};
constexpr Vec2 kMissionsButton{360, 139};
constexpr Vec2 kOptionsButton{221, 139};
constexpr Vec2 kDailyStrip{360, 1080};
constexpr Vec2 kRewardClose{612, 1011};
constexpr Vec2 kMissionRewardClose{623, 878};
constexpr Vec2 kRouletteOffer{360, 666};
constexpr Vec2 kRouletteButton{360, 264};
constexpr Vec2 kLevelUpVideo{360, 264};
constexpr Vec2 kLanguageRow{360, 705};
constexpr Vec2 kGermanRow{360, 1018};
constexpr Vec2 kHomeLevel{77, 1226};
constexpr float kNear = 60;
/// The hand of the first games' tutorials.
constexpr const char* kTutorialHand = "game/Vevuzivo/tuto_hand0002.png";
constexpr int kMostStagesADay = 40;
constexpr int kPackageOpensAt = 25;

/// Ten in the morning of the journey's day, counted from a Monday.
std::time_t morningOf(int day) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mday = 5 + day;
    local.tm_hour = 10;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

class Journey : public testing::Test {
protected:
    /// The game started again on the same profile, the morning of the day.
    void startOn(int day) {
        m_pGame.reset();
        HeadlessOptions options = packedGame(m_profile.path());
        options.startTime = morningOf(day);
        m_pGame = std::make_unique<HeadlessGame>(options);
        ASSERT_TRUE(m_pGame->launchTheGame()) << m_pGame->startError();
        m_pGame->wait(3);
    }
    HeadlessGame& game() { return *m_pGame; }

    std::string screen() {
        std::vector<std::string> shown;
        for (const auto& [text, at] : game().texts())
            shown.push_back(fmt::format("{:?} {:.0f} {:.0f}", text, at.x, at.y));
        return fmt::format("on the screen: {}", fmt::join(shown, ", "));
    }
    std::optional<Vec2> find(std::string_view text) {
        const auto texts = game().texts();
        const auto found = std::ranges::find(texts, text, &VisibleText::text);
        return found == texts.end() ? std::nullopt : std::optional(found->centre);
    }
    bool shows(std::string_view text) { return find(text).has_value(); }
    /// The number a label at this place shows, or -1.
    int numberAt(Vec2 place) {
        for (const auto& [text, at] : game().texts())
            if (at.distance(place) < 4 && !text.empty() && std::ranges::all_of(text, ::isdigit)) return std::stoi(text);
        return -1;
    }
    /// Whether the picture is drawn on the screen now, as the tutorial's hand is.
    bool pictureShown(const std::string& file) {
        const auto picture = GameImageMgr::getShareGameImageMgr()->fnCreateImg(file);
        if (!picture) return false;
        bool shown = false;
        game().director().getScene()->forEachShown([&](Node& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            shown = shown || (sprite && sprite->getOpacity() > 0 &&
                              sprite->getSpriteFrame().texture == picture->getSpriteFrame().texture);
        });
        return shown;
    }
    int coins() { return store().getInt("UserCoinData"); }
    int level() { return CGameDataMgr::getShareGameDataManager()->getLevel_at_Exp(store().getInt("UserExpData")); }

    /// Waits while the game holds input, as through a coin flight or a cut.
    void settle() {
        for (int tries = 0; tries < 50 && !UIManager::_sm_SharedUIManager->isTouchEnabled(); ++tries) game().wait(0.2F);
    }
    void tap(Vec2 place, float seconds = 1) {
        game().tap(place);
        game().wait(seconds);
        settle();
    }
    void tapText(std::string_view text, float seconds = 1) {
        const auto place = find(text);
        ASSERT_TRUE(place) << '"' << text << "\" is not shown; " << screen();
        tap(*place, seconds);
    }
    /// Scrolls the list under the finger until the text lies clear of the bars above and below it, and taps it.
    void tapInList(std::string_view text) {
        constexpr float kLowest = 320, kHighest = 960, kStep = 60;
        for (int drags = 0; drags < 20; ++drags) {
            const auto place = find(text);
            if (place && place->y >= kLowest && place->y <= kHighest) return tap(*place);
            // Not in sight: first towards the list's top, then towards its end.
            const float way = place ? (place->y < kLowest ? kStep : -kStep) : (drags < 8 ? -kStep : kStep);
            const std::vector<Vec2> points{{360, 640 - way}, {360, 640}, {360, 640 + way}};
            game().drag(points);
            game().wait(3);
        }
        ADD_FAILURE() << text << " does not come into the list; " << screen();
    }
    /// The game list, known by its daily-mission strip, with nothing over it.
    bool atHome() { return shows(m_sDailyStrip) && !UIManager::_sm_SharedUIManager->IsPopupTouched(); }
    /// Back keys up to the game list, as a player leaves a stage and its lists.
    void goHome() {
        for (int tries = 0; tries < 6 && !atHome(); ++tries) {
            game().back();
            game().wait(1.5F);
            settle();
        }
        ASSERT_TRUE(atHome()) << screen();
        checkProgress();
    }
    /// The day's gift, taken from its slot; the offer to go on with the last stage is declined.
    void takeTheDaysGift(int day) {
        ASSERT_TRUE(shows("Daily Gift")) << "day " << day + 1 << "; " << screen();
        const int before = coins();
        tapText(fmt::format("Day {}", day + 1), 3);
        EXPECT_EQ(coins(), before + 50) << "day " << day + 1;
        if (shows("Continue where you left off?")) tapText("No");
        ASSERT_TRUE(atHome()) << screen();
    }

    /// What the player has only grows: the level, the stages cleared, and the coins stay at or above none.
    void checkProgress() {
        const int exp = store().getInt("UserExpData");
        const int cleared = GameManager::_sm_SharedGameManager->fnGameTotalClearCount();
        EXPECT_GE(coins(), 0);
        EXPECT_THAT(game().takeErrors(), testing::IsEmpty());
        EXPECT_GE(exp, m_nExp);
        EXPECT_GE(cleared, m_nCleared);
        m_nExp = exp;
        m_nCleared = cleared;
    }

    /// The stage that the game has open, as the solving player reads it.
    StageId openStage() {
        const GameManager& hub = *GameManager::_sm_SharedGameManager;
        return {hub.getEN_Select_Game(), hub.getEN_Select_Package(), hub.getEN_Select_Stage()};
    }
    /// Solves the open stage and taps through the result and whatever follows it up to the next stage: the level-up
    /// reward, the roulette, the skins offer, notices. The answer to a game just unlocked is the given button.
    void play(const char* unlocked = "Later") {
        settle();
        const StageId id = openStage();
        const std::string error = playerOf(id.game)->solve(game(), id);
        ASSERT_EQ(error, "") << "game " << id.game << ", package " << id.package << ", stage " << id.stage << "; "
                             << screen();
        game().wait(4);
        for (int step = 0; step < 12; ++step) {
            settle();
            if (!UIManager::_sm_SharedUIManager->IsPopupTouched() && !shows("Tap to continue") && !shows("Get Reward"))
                break;
            if (shows("Open") || shows("Spin")) {
                spinTheRoulette();
                continue;
            }
            if (shows("Try a New Look")) {
                changeTheSkin();
                continue;
            }
            // From level 10 the level-up reward offers a video for five times its coins once more.
            if (shows("X6")) {
                const int before = coins();
                tap(kLevelUpVideo, 3);
                EXPECT_GT(coins(), before) << "the level-up video paid nothing";
                continue;
            }
            if (shows("You earned a reward!")) {
                tap(kRewardClose, 3);
                continue;
            }
            const std::array buttons{"Get Reward", "Collect", "OK", unlocked, "Later", "Tap to continue"};
            const auto button = std::ranges::find_if(buttons, [&](const char* each) { return shows(each); });
            if (button == buttons.end())
                game().wait(1);
            else
                tapText(*button, 2);
        }
        if (shows("Claim!")) takeTheStageGift();
        checkProgress();
    }
    void spinTheRoulette() {
        const int before = coins();
        tap(kRouletteOffer, 3);
        tap(kRouletteButton, 10);
        // The wheel's prize is collected as it is, or doubled by a video.
        const auto buttonShown = [&] {
            return std::ranges::any_of(game().texts(), [](const VisibleText& each) {
                return each.centre.distance(kRouletteButton) < kNear && each.text != "Spin";
            });
        };
        for (int step = 0; step < 3 && buttonShown(); ++step) tap(kRouletteButton, 3);
        EXPECT_GT(coins(), before) << "the roulette paid nothing";
        m_bSpun = true;
    }
    void takeTheStageGift() {
        const int before = coins();
        tapText("Claim!", 2);
        ASSERT_TRUE(shows("You earned a reward!")) << screen();
        tap(kRewardClose, 3);
        EXPECT_EQ(coins(), before + 20);
    }
    /// The skins offer at level 12: yes, and the paper look.
    void changeTheSkin() {
        tapText("Yes", 2);
        ASSERT_TRUE(shows("Skins")) << screen();
        tapText("Paper", 3);
        EXPECT_EQ(store().getString("CurrentSkin"), "1");
        game().back();
        game().wait(1.5F);
        settle();
        m_bSkinChanged = true;
    }
    /// The stage list shows the numbers of the stages open to play; the highest is the next to clear.
    void tapTheLastOpenSlot() {
        std::optional<VisibleText> last;
        for (const VisibleText& each : game().texts())
            if (!each.text.empty() && std::ranges::all_of(each.text, ::isdigit) &&
                std::stoi(each.text) <= kStagesPerPackage && (!last || std::stoi(each.text) > std::stoi(last->text)))
                last = each;
        ASSERT_TRUE(last) << screen();
        tap(last->centre);
    }
    void playUntil(const std::function<bool()>& done, const char* unlocked = "Later") {
        for (int stage = 0; stage < kMostStagesADay && !done() && !HasFatalFailure(); ++stage) play(unlocked);
        ASSERT_TRUE(done());
    }

    TempFolder m_profile;
    std::unique_ptr<HeadlessGame> m_pGame;
    int m_nExp = 0;
    int m_nCleared = 0;
    std::string m_sDailyStrip = "Daily Mission";
    bool m_bSpun = false;
    bool m_bSkinChanged = false;
};

TEST_F(Journey, ANewPlayerReachesLevelTwelveOverFiveDaysByTouchesAlone) {
    // Day 1. No consent is asked; the first start opens on the weekly gift over the game list.
    startOn(0);
    EXPECT_TRUE(shows("Drop by every day for free coins!"));
    takeTheDaysGift(0);
    EXPECT_EQ(numberAt(kHomeLevel), 1);
    tapInList("Lamp Pairs");
    tapText("Spark");
    tapText("1");
    ASSERT_TRUE(shows("Spark-1")) << screen();
    EXPECT_TRUE(pictureShown(kTutorialHand)) << "the first stage's tutorial hand";
    play();
    EXPECT_FALSE(pictureShown(kTutorialHand)) << "no hand on the second stage";
    // A hint on the second stage costs its coins.
    ASSERT_TRUE(shows("Spark-2")) << screen();
    const int beforeHint = coins();
    tap(kHintButton, 3);
    EXPECT_EQ(coins(), beforeHint - 50);
    // Level 3 opens the second game, and its offer to play it leads to its package list.
    ASSERT_NO_FATAL_FAILURE(playUntil([&] { return shows("Spark") && shows("Hive Pieces"); }, "Play"));
    EXPECT_EQ(level(), 3);
    tapText("Spark");
    tapText("1");
    EXPECT_TRUE(pictureShown(kTutorialHand)) << "the second game's tutorial hand";
    play();
    goHome();

    // Day 2: a try-out of a game still locked, and a mission's reward.
    startOn(1);
    takeTheDaysGift(1);
    EXPECT_EQ(numberAt(kHomeLevel), 3) << "the level is kept over the restart";
    tapInList("Single Stroke");
    ASSERT_TRUE(shows("This game unlocks at level 5.")) << screen();
    tapText("Try It", 2);
    tapText("1");
    const int clearsBeforeTryOut = m_nCleared;
    play();
    EXPECT_TRUE(shows("Spark-2")) << "the try-out goes on to its next stage; " << screen();
    goHome();
    EXPECT_EQ(m_nCleared, clearsBeforeTryOut) << "a try-out is no clear of the game";
    tap(kMissionsButton, 2);
    const int beforeMission = coins();
    tapText("Claim!", 3);
    ASSERT_TRUE(shows("Mission Reward")) << screen();
    tap(kMissionRewardClose, 3);
    EXPECT_GT(coins(), beforeMission);
    game().back();
    game().wait(1.5F);
    goHome();
    // The second package opens after the first's 25th stage.
    tapInList("Lamp Pairs");
    tapText("Ember");
    EXPECT_TRUE(shows("Locked Pack")) << screen();
    game().back();
    game().wait(1.5F);
    tapText("Spark");
    tapText("7");
    ASSERT_NO_FATAL_FAILURE(playUntil([&] { return openStage().stage > kPackageOpensAt; }));
    goHome();
    tapInList("Lamp Pairs");
    tapText("Ember");
    EXPECT_FALSE(shows("Locked Pack"));
    ASSERT_TRUE(shows("1")) << "the second package is open; " << screen();

    // Day 3: up to level 10, where the daily missions begin.
    startOn(2);
    takeTheDaysGift(2);
    tapInList("Lamp Pairs");
    tapText("Ember");
    tapText("1");
    ASSERT_NO_FATAL_FAILURE(playUntil([&] { return level() >= 10; }));
    goHome();
    tap(kDailyStrip, 2.5F);
    ASSERT_TRUE(shows("Clear today's stages one by one to earn coins.")) << screen();
    tapText("Start", 2);
    const int beforeDaily = coins();
    for (int daily = 1; daily <= 5; ++daily) {
        ASSERT_TRUE(shows(fmt::format("Daily Step 1 ({}/5)", daily))) << screen();
        play();
    }
    EXPECT_GT(coins(), beforeDaily);
    goHome();
    EXPECT_TRUE(shows("Step 2")) << screen();

    // Day 4: level 12, the skins offer taken, a photo of the album won, and the language changed.
    startOn(3);
    takeTheDaysGift(3);
    tapInList("Lamp Pairs");
    tapText("Ember");
    tapTheLastOpenSlot();
    ASSERT_NO_FATAL_FAILURE(playUntil([&] { return level() >= 12; }));
    // The result screen offers the skins once the player is at level 12.
    ASSERT_NO_FATAL_FAILURE(playUntil([&] { return m_bSkinChanged; }));
    EXPECT_TRUE(m_bSpun) << "no roulette on the way";
    EXPECT_TRUE(m_bSkinChanged) << "no skins offer at level 12";
    goHome();
    tap(kAlbumButton, 3);
    tapText("Canada", 1.2F);
    // The photo's four layers cost 100, 150, 200 and 250 coins, which the journey has saved up by now.
    ASSERT_GE(coins(), 700) << screen();
    for (const int price : {100, 150, 200, 250}) {
        const int before = coins();
        EXPECT_TRUE(shows(std::to_string(price))) << screen();
        tapText("Unlock", 2);
        EXPECT_EQ(coins(), before - price);
    }
    game().wait(2);
    EXPECT_FALSE(shows("Unlock")) << "the photo is won with its last layer; " << screen();
    game().back();
    game().wait(1.5F);
    goHome();
    tap(kOptionsButton, 2);
    tap(kLanguageRow);
    tap(kGermanRow, 3);
    EXPECT_TRUE(shows("Sprache")) << "the language list in German; " << screen();
    game().back();
    game().wait(1);
    EXPECT_TRUE(shows("Optionen")) << "the options beneath it, in German; " << screen();
    m_sDailyStrip = "Tagesmission";
    goHome();
    EXPECT_TRUE(shows("Lampenpaare")) << screen();
    const int coinsKept = coins();
    const int clearsKept = m_nCleared;
    std::string pairsCount;
    for (const auto& [text, at] : game().texts())
        if (text.ends_with("/900") && pairsCount.empty()) pairsCount = text;

    // Day 5: all of it is still there after the restart, in German and on paper.
    startOn(4);
    EXPECT_EQ(coins(), coinsKept);
    EXPECT_EQ(GameManager::_sm_SharedGameManager->fnGameTotalClearCount(), clearsKept);
    EXPECT_EQ(store().getString("CurrentSkin"), "1");
    ASSERT_TRUE(shows("Tagesgeschenk")) << "the weekly gift in German; " << screen();
    const int beforeGift = coins();
    tapText("Tag 5", 3);
    EXPECT_EQ(coins(), beforeGift + 50);
    if (shows("Nein")) tapText("Nein");
    EXPECT_EQ(numberAt(kHomeLevel), 12);
    EXPECT_TRUE(shows("Lampenpaare")) << screen();
    EXPECT_TRUE(shows(pairsCount)) << "the game list's count of cleared stages; " << screen();
    tap(kAlbumButton, 3);
    tapText("Kanada", 1.2F);
    EXPECT_FALSE(shows("Freischalten")) << "the photo stays won; " << screen();
    game().back();
    game().wait(1.5F);
    goHome();
}

} // namespace
} // namespace lumidor
