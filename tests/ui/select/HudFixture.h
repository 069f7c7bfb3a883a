// Runs the game headless with the real HUD and how-to-play pages over a game of the test's own, so that their buttons
// can be pressed and their nodes watched.
#pragma once

#include "core/CoreFixture.h"
#include "core/StageHost.h"
#include "support/ShippedTexts.h"
#include "ui/select/UIMainHud.h"
#include "ui/select/UITutorial.h"

#include <map>

namespace lumidor {

/// A game that notes what the HUD asks of it.
class HudGame final : public GameLayer {
public:
    static inline std::vector<std::string>* journal = nullptr;
    static inline bool tutorial = false;
    static inline bool solved = false;
    static inline bool hintLeft = true;

    void fnInit() override {}
    void fnDestroy() override { note("destroy"); }
    void fnRestart() override { note("restart"); }
    bool fnIsTutorial() const override { return tutorial; }
    bool fnIsSolved() const override { return solved; }
    HintOffer hintOffer() const override { return hintLeft ? HintOffer::Give : HintOffer::NoneLeft; }
    void giveHint() override { note("hint"); }
    void playClearEffect(ClearCues&) override {}
    void fnGameVisible() override {}
    bool hasUndo() const override { return true; }
    void fnUndo() override { note("undo"); }

private:
    static void note(std::string what) {
        if (journal) journal->push_back(std::move(what));
    }
};

/// A game's own host as the HUD sees it, in DEZADIRI's place while it lives.
class HudOwnHost final : public StageHost {
public:
    explicit HudOwnHost(std::vector<std::string>& journal) : m_journal(journal) {
        GameManager::_sm_SharedGameManager->setOwnHost(DEZADIRI, this);
    }
    ~HudOwnHost() override {
        if (GameManager* hub = GameManager::_sm_SharedGameManager) hub->setOwnHost(DEZADIRI, nullptr);
    }
    HudOwnHost(const HudOwnHost&) = delete;
    HudOwnHost& operator=(const HudOwnHost&) = delete;

    void startStage() override { m_journal.push_back("dez start"); }
    void restartStage() override { m_journal.push_back("dez reset"); }
    void nextStage() override { m_journal.push_back("dez next"); }
    void leaveStage() override { m_journal.push_back("dez delete"); }
    void touchBegan(const Touch&) override {}
    void touchMoved(const Touch&) override {}
    void touchEnded(const Touch&) override {}
    void touchCancelled(const Touch&) override {}
    bool hint(int cost) override {
        m_journal.push_back(fmt::format("dez hint {}", cost));
        return true;
    }
    bool hasUndo() const override { return true; }
    void undo() override { m_journal.push_back("dez undo"); }
    bool solved() const override { return clearing; }
    bool inTutorial() const override { return false; }
    bool holdsInput() const override { return tutorialLock; }
    void showBoard() override {}
    void tutorialGuideAgain() override { m_journal.push_back("dez guide"); }

    bool clearing = false;
    bool tutorialLock = false;

private:
    std::vector<std::string>& m_journal;
};

class HudTest : public CoreTest {
protected:
    HudTest() {
        HudGame::journal = &journal;
        HudGame::tutorial = false;
        HudGame::solved = false;
        HudGame::hintLeft = true;
        gameTable();
        // Texts are found by their row; the ones the HUD's tests read say what they are.
        const std::map<int, std::string_view> named{
            {74, "Claim!"},           {130, "Beginner A"},           {200, "Lamp Pairs"},
            {300, "Join the pairs."}, {309, "Swap the tiles."},      {314, "Caption two"},
            {316, "Caption four"},    {358, "Step %d (%d/%d) %s%n"}, {528, "Fill every cell."}};
        assets.write("Language/Language_en.csv", standInTexts(named, "Text"));
    }
    ~HudTest() override { HudGame::journal = nullptr; }

    static UIMainHud& hud() { return *dynamic_cast<UIMainHud*>(popups().popup(Popup::MainHud)); }
    static UITutorial* pages() { return dynamic_cast<UITutorial*>(popups().popup(Popup::Tutorial)); }

    /// Starts a stage of the test's game in the given game's slot.
    void play(EN_GAME_NAME as, EN_PACKAGE_NAME package, int stage, eGAME_TYPE mode = eGAME_TYPE::Normal) {
        host().setCreator(as, []() -> std::unique_ptr<GameLayer> { return std::make_unique<HudGame>(); });
        startStage(as, package, stage, mode);
    }

    /// The events of one name that the host was sent since the last call.
    std::vector<std::string> events(std::string_view name) {
        std::vector<std::string> found;
        for (const HostCall& call : game->host().takeCalls())
            if (call.text().find(name) != std::string::npos) found.push_back(call.text());
        return found;
    }
};

} // namespace lumidor
