// Runs the whole game headless with a stage of the test's own that clears through the shared clear sequence, so that
// the screens after a clear can be watched from outside.
#pragma once

#include "core/CoreFixture.h"
#include "core/StageClear.h"
#include "engine/Services.h"
#include "platform/HostMethods.h"
#include "support/ShippedTexts.h"

#include <map>

namespace lumidor {

/// A stage that the test solves, after which the host records the clear and the board leaves for the result
/// screen as every board does.
class ClearingGame final : public GameLayer {
public:
    void fnInit() override {}
    void fnDestroy() override {}
    void fnRestart() override {}
    bool fnIsTutorial() const override { return false; }
    bool fnIsSolved() const override { return m_bSolved; }
    HintOffer hintOffer() const override { return HintOffer::NoneLeft; }
    void giveHint() override {}
    void fnGameVisible() override {}
    void playClearEffect(ClearCues& cues) override {
        ClearCues& used = m_bRoulette ? m_withRoulette : cues;
        used.clearAction();
        used.leave(*this, gameRow(GameManager::_sm_SharedGameManager->getEN_Select_Game()).result);
    }

    /// Solves the board; the host sees it on the next frame. The roulette may be made to follow.
    void clear(bool roulette = false) {
        m_bRoulette = roulette;
        m_bSolved = true;
    }

private:
    bool m_bSolved = false;
    bool m_bRoulette = false;
    ClearCues m_withRoulette{true};
};

class UiTest : public CoreTest {
protected:
    static constexpr EN_GAME_NAME kGame = VUVERIDUR;

    UiTest() {
        gameTable();
        // Level 1 from 0, level 2 from 300, then 300 more a level.
        std::string levels = "UserLevel,NeedExp\r\n";
        for (int level = 1; level <= 20; ++level) levels += fmt::format("{},{}\r\n", level, (level - 1) * 300);
        assets.write("data/UserLevelData.csv", levels);
        // Texts are found by their row, so every row up to the last one used is there.
        const std::map<int, std::string_view> named{{52, "20 coins for you!"},
                                                    {88, "Your coins are here!"},
                                                    {91, "Pack complete!"},
                                                    {130, "Beginner A"},
                                                    {131, "Beginner B"},
                                                    {173, "Locked"},
                                                    {174, "Unlocks at level %d."},
                                                    {235, "Reward"},
                                                    {244, "Daily Mission"},
                                                    {249, "Can't Connect"},
                                                    {250, "No videos right now."},
                                                    {251, "Wi-Fi Settings"},
                                                    {293, "OK"},
                                                    {329, "Tap to continue"},
                                                    {363, "Get Reward"},
                                                    {394, "Step 1"},
                                                    {395, "Step 2"}};
        assets.write("Language/Language_en.csv", standInTexts(named));
    }

    /// A missing image, sound or glyph is logged as an error, and none may be but the stage backgrounds, which
    /// come with the games.
    void TearDown() override {
        if (!game) return;
        std::vector<std::string> errors = game->takeErrors();
        std::erase_if(errors, [](const std::string& line) { return line.find("ui/bg_color_") != std::string::npos; });
        EXPECT_THAT(errors, testing::IsEmpty());
    }

    /// The settled game, with the test's stage standing in for the selected game.
    HeadlessGame& startGame() {
        startAndSettle();
        host().setCreator(kGame, [] { return std::unique_ptr<GameLayer>(std::make_unique<ClearingGame>()); });
        return *game;
    }

    /// Starts a stage in normal play, as the stage list does.
    ClearingGame& play(EN_PACKAGE_NAME package, int stage, eGAME_TYPE mode = eGAME_TYPE::Normal) {
        startStage(kGame, package, stage, mode);
        return running();
    }

    static ClearingGame& running() { return *dynamic_cast<ClearingGame*>(host().getRunningGame()); }

    /// Clears the running stage and waits until the result screen takes taps.
    void clearAndSettle(bool roulette = false) {
        running().clear(roulette);
        game->wait(3);
    }

    static UIBase* result() { return popups().popup(Popup::GameResult); }
    static bool shown(Popup which) { return popups().isShown(which); }

    /// A tap on a node's centre, as the player would aim at it.
    void tapOn(const Node& node) {
        game->tap(HeadlessGame::toDesign(node.getParent()->convertToWorldSpace(node.getPosition())));
    }

    /// A tap in the empty band under the gauge, where no button is.
    void tapAside() { game->tap({360, 120}); }
};

} // namespace lumidor
