// Every game's clear, made by its solving player's touches, is recorded the moment the board is solved, once, and
// kept whatever ends the stage before its result screen: the back key at any frame, the home button, a skin change,
// or a process that ends there.
#include "DriveRun.h"
#include "drive/Players.h"
#include "support/StoreOnDisk.h"
#include "support/TempFolder.h"

#include "core/GameManager.h"
#include "core/StageHost.h"
#include "core/UIManager.h"
#include "data/UserSaveData.h"
#include "engine/widget/Button.h"
#include "present/GameImageMgr.h"
#include "ui/dialog/UISkinChange.h"
#include "ui/select/UIMainHud.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>

namespace lumidor {
namespace {

/// A stage past every game's teaching stages, whose first clear earns the second package's experience.
constexpr EN_PACKAGE_NAME kPackage = 1;
constexpr int kStage = 3;
/// The frames after the solve at which the stage is left: at once, and then further and further into the clear.
constexpr std::array kLeaveAfter{0, 1, 2, 4, 8, 16, 32, 64, 128};
constexpr float kSettle = 4;
constexpr float kStep = 0.1F;
constexpr int kPaperSkin = 1;

enum class Leave { Back, Home, Skin, Kill };

std::string nameOf(Leave leave) {
    switch (leave) {
    case Leave::Back: return "the back key";
    case Leave::Home: return "the home button";
    case Leave::Skin: return "a skin change";
    case Leave::Kill: return "the end of the process";
    }
    return {};
}

class StageEnd : public testing::TestWithParam<EN_GAME_NAME> {
protected:
    static GameManager& hub() { return *GameManager::_sm_SharedGameManager; }
    static UIManager& popups() { return *UIManager::_sm_SharedUIManager; }
    static UserSaveData& saved() { return *UserSaveData::getInstance(); }
    const StageId m_id{GetParam(), kPackage, kStage};

    /// A new player on a fresh profile, who makes the stage's solving moves and is stopped the given number of
    /// frames after the board is solved, unless its result screen comes first. False when the board was never
    /// solved.
    bool solveAndStop(int after) {
        m_game.reset();
        m_profile.emplace();
        m_game.emplace(packedGame(m_profile->path()));
        HeadlessGame& game = *m_game;
        EXPECT_TRUE(game.launchTheGame()) << game.startError();
        const GamePlayer* player = playerOf(GetParam());
        EXPECT_NE(player, nullptr);
        if (!player) return false;
        EXPECT_EQ(player->start(game, m_id), "");
        m_gain = hub().GetAddExp();
        m_expBefore = saved().m_nExp;
        int since = -1;
        game.watchFrames([&since, after] {
            const StageHost* host = hub().stageHost();
            if (since < 0 && host && host->solved())
                since = 0;
            else if (since >= 0)
                ++since;
            return since >= after || popups().isShown(Popup::GameResult);
        });
        try {
            (void)player->solve(game, m_id);
        } catch (const HeadlessGame::Stopped&) {
        }
        game.watchFrames({});
        return since >= 0;
    }

    void leave(Leave how) {
        HeadlessGame& game = *m_game;
        switch (how) {
        case Leave::Back: game.back(); break;
        case Leave::Home: {
            const auto* hud = dynamic_cast<const UIMainHud*>(popups().popup(Popup::MainHud));
            ASSERT_NE(hud, nullptr);
            const MenuItem& home = *hud->homeButton();
            game.tap(HeadlessGame::toDesign(home.getParent()->convertToWorldSpace(home.getPosition())));
            break;
        }
        case Leave::Skin: {
            // A clear that holds input holds the chooser too; the player changes the skin as soon as it lets go.
            for (float waited = 0; !popups().isTouchEnabled() && waited < kSettle; waited += kStep) game.wait(kStep);
            popups().fnSKinShow(true);
            auto* chooser = dynamic_cast<UISkinChange*>(popups().popup(Popup::SkinChange));
            ASSERT_NE(chooser, nullptr);
            chooser->CBSkinChangeBtn(kPaperSkin, TouchEventType::Ended);
            ASSERT_EQ(GameImageMgr::getShareGameImageMgr()->getSkinIndex(), kPaperSkin);
            break;
        }
        case Leave::Kill: return;
        }
        game.wait(kSettle);
    }

    /// The stage's digit, the experience and the count of first clears, as the game holds them and as its store
    /// holds them on disk; each clear counted once.
    void expectRecordedOnce(const std::string& when) {
        const std::string progress = committedValue(m_profile->path(), progressKey(GetParam()));
        const auto index = static_cast<std::size_t>(kPackage * kStagesPerPackage + kStage - 1);
        ASSERT_GT(progress.size(), index) << when;
        EXPECT_EQ(progress[index], '1') << when << ": the digit on disk";
        EXPECT_EQ(committedValue(m_profile->path(), "UserExpData"), std::to_string(m_expBefore + m_gain))
            << when << ": the experience on disk";
        EXPECT_EQ(committedValue(m_profile->path(), "StageClearCount"), "1") << when;
        EXPECT_EQ(saved().stageState(GetParam(), kPackage, kStage), 1) << when;
        EXPECT_EQ(saved().m_nExp, m_expBefore + m_gain) << when << ": the experience, paid once";
    }

    std::optional<TempFolder> m_profile;
    std::optional<HeadlessGame> m_game;
    int m_gain = 0;
    int m_expBefore = 0;
};

TEST_P(StageEnd, TheBackKeyAtAnyFrameOfTheClearKeepsItOnce) {
    for (const int after : kLeaveAfter) {
        const std::string when = fmt::format("the back key {} frames after the solve", after);
        ASSERT_TRUE(solveAndStop(after)) << when << ": the player did not solve the stage";
        const bool resultShown = popups().isShown(Popup::GameResult);
        leave(Leave::Back);
        ASSERT_NO_FATAL_FAILURE(expectRecordedOnce(when));
        if (resultShown) break;
    }
}

TEST_P(StageEnd, HomeASkinChangeOrAnEndOfTheProcessRightAfterTheSolveKeepTheClearOnce) {
    for (const Leave how : {Leave::Home, Leave::Skin, Leave::Kill}) {
        const std::string when = nameOf(how) + " right after the solve";
        ASSERT_TRUE(solveAndStop(0)) << when << ": the player did not solve the stage";
        leave(how);
        ASSERT_NO_FATAL_FAILURE(expectRecordedOnce(when));
        if (how == Leave::Kill) continue;
        // The clear goes on to its result, or has already left the stage; the board is never played again.
        const StageHost* host = hub().stageHost();
        EXPECT_TRUE(popups().isShown(Popup::GameResult) || !host->solved()) << when;
    }
    // Started again on the last profile, the game finds the clear where it left it.
    m_game.reset();
    m_game.emplace(packedGame(m_profile->path()));
    ASSERT_TRUE(m_game->launchTheGame());
    m_game->wait(1);
    EXPECT_EQ(saved().stageState(GetParam(), kPackage, kStage), 1);
    EXPECT_EQ(saved().m_nExp, m_expBefore + m_gain);
}

/// The game's texts and taps as a player meets them on one fresh profile.
class StageFlow : public testing::Test {
protected:
    void start(std::vector<std::pair<std::string, std::string>> settings = {}) {
        HeadlessOptions options = packedGame(m_profile.path());
        options.settings = std::move(settings);
        m_game.emplace(options);
        ASSERT_TRUE(m_game->launchTheGame()) << m_game->startError();
        ASSERT_EQ(closeHoldingPopups(*m_game), "");
    }
    bool shows(std::string_view text) {
        return std::ranges::any_of(m_game->texts(), [text](const VisibleText& each) { return each.text == text; });
    }
    void tapText(std::string_view text, float then) {
        const auto texts = m_game->texts();
        const auto found = std::ranges::find(texts, text, &VisibleText::text);
        ASSERT_NE(found, texts.end()) << "no \"" << text << "\" on the screen";
        m_game->tap(found->centre);
        m_game->wait(then);
    }
    void solve(const StageId& id) {
        const GamePlayer& player = *playerOf(id.game);
        ASSERT_EQ(player.start(*m_game, id), "");
        ASSERT_EQ(player.solve(*m_game, id), "");
        m_game->wait(kSettle);
    }

    TempFolder m_profile;
    std::optional<HeadlessGame> m_game;
};

TEST_F(StageFlow, TheStageAfterTheSecondOfAFreshProfileIsTheThird) {
    start();
    for (const int stage : {1, 2}) {
        ASSERT_NO_FATAL_FAILURE(solve({VUVERIDUR, 0, stage}));
        ASSERT_TRUE(shows("Tap to continue"));
    }
    tapText("Tap to continue", 2);
    EXPECT_EQ(GameManager::_sm_SharedGameManager->getEN_Select_Stage(), 3);
}

TEST_F(StageFlow, TakingTheSkinsOfferOnTheResultScreenComesBackToItAndGoesOnToTheNextStage) {
    // Level 12 brings the offer with the first tap on a result screen.
    start({{"UserExpData", "6150"}});
    ASSERT_NO_FATAL_FAILURE(solve({VUVERIDUR, 1, 5}));
    tapText("Tap to continue", 2);
    ASSERT_TRUE(shows("Try a New Look"));
    tapText("Yes", 2);
    tapText("Paper", 3);
    m_game->back();
    m_game->wait(3);
    const StageHost& host = *GameManager::_sm_SharedGameManager->stageHost();
    EXPECT_TRUE(host.solved()) << "the cleared board is not played again";
    ASSERT_TRUE(shows("Tap to continue")) << "the result screen is back";
    tapText("Tap to continue", 2);
    EXPECT_EQ(GameManager::_sm_SharedGameManager->getEN_Select_Stage(), 6);
    EXPECT_FALSE(host.solved()) << "the next stage is open to play";
}

INSTANTIATE_TEST_SUITE_P(EveryGame, StageEnd, testing::ValuesIn(kAllGames),
                         [](const testing::TestParamInfo<EN_GAME_NAME>& game) {
                             return fmt::format("Game{}", static_cast<int>(game.param));
                         });

} // namespace
} // namespace lumidor
