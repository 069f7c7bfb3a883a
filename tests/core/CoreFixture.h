// Runs the whole game headless over a few tables of the test's own, laid over the packed art, so that the hub, the
// popup manager and the game host can be watched from outside.
#pragma once

#include "core/GameBase.h"
#include "core/GameManager.h"
#include "core/Hud.h"
#include "core/UIManager.h"
#include "data/UserSaveData.h"
#include "data/cipher/CHMXMLEncryptHelper.h"
#include "engine/Services.h"
#include "harness/HeadlessGame.h"
#include "support/ShippedTexts.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <ctime>

#include <memory>
#include <optional>

namespace lumidor {

/// A popup of the test's own, which counts what the popup manager offers it.
class TestPopup final : public UIBase {
public:
    explicit TestPopup(bool claims = true, FrontLift lift = FrontLift::OnShow) : UIBase(lift), m_claims(claims) {}

    bool UITouchBegan(const Touch&) override {
        ++began;
        return m_claims;
    }
    void UITouchEnded(const Touch&) override { ++ended; }
    bool holdsTouchesWhileVisible() const override { return holds; }
    bool fnTakeVideoReward() override { return ++rewards, takesReward; }

    int began = 0;
    int ended = 0;
    int rewards = 0;
    bool holds = true;
    bool takesReward = true;

private:
    bool m_claims;
};

/// A HUD of the test's own, which answers every HUD step with nothing; a test's double overrides what it watches.
class TestHud : public UIBase, public Hud {
public:
    void setShow_MainHud(int) override {}
    void Clear_Action() override {}
    void fnGameReset() override {}
    void Undo_Controller(bool) override {}
    bool isUndoLit() const override { return true; }
    void StartAction_HintBtn() override {}
    void setting_ReFlash_Hint_Count() override {}
    void fnSetCoinLock() override {}
    void fnPlayCoinFly(const std::string&, int, bool, int) override {}
    void fnRouleteBtnShow(bool) override {}
    bool isRouletteOffered() const override { return false; }
    void fnHelpHandAction(bool) override {}
    void Tutorial_LB_setting(int) override {}
    int getTutorialIndex() const override { return 0; }
    void fnTutorialTextInit() override {}
    void fnSetStringTutorialText(const std::string&) override {}
    void fnTutorialTextDestroy() override {}
    void fnLevelUpImgVisible(bool) override {}
    void fnAlbumIndicatorVisible() override {}
    void fnAlbumActivate() override {}
    void fnStepBack() override {}
    void fnGoHome() override {}
    float fnProgressBackImagePosY() const override { return 0; }
};

/// A game of the test's own that records what the host asks of it.
class TestGame final : public GameLayer {
public:
    static inline std::vector<std::string>* journal = nullptr;

    void fnInit() override { note("init"); }
    void fnDestroy() override { note("destroy"); }
    void fnRestart() override { note("restart"); }
    bool fnIsTutorial() const override { return tutorial; }
    bool fnIsSolved() const override { return solved; }
    HintOffer hintOffer() const override { return hintsLeft > 0 ? HintOffer::Give : HintOffer::NoneLeft; }
    void giveHint() override {
        --hintsLeft;
        note("hint");
    }
    void playClearEffect(ClearCues&) override { note("clear"); }
    void fnGameVisible() override {}
    bool onTouchBegan(const Touch&) override { return note("touch"), true; }
    void fnSkinChange() override { note("skin"); }

    bool tutorial = false;
    bool solved = false;
    int hintsLeft = 1;

private:
    static void note(std::string what) {
        if (journal) journal->push_back(std::move(what));
    }
};

class CoreTest : public testing::Test {
protected:
    CoreTest() {
        TestGame::journal = &journal;
        runOptions.assetFolders = {assets.path(), LUMIDOR_ASSETS_DIR};
        runOptions.profile = assets.path() / "profile";
        // English as long as the shipped table, as a screen that asks for a text the table lacks logs an error.
        std::string english = "Index,Text\r\n1,One\r\n2,Two\r\n";
        for (int index = 3; index <= kShippedTexts; ++index) english += fmt::format("{},Text {}\r\n", index, index);
        assets.write("Language/Language_en.csv", english);
        table("Language/Language_ja.csv", {"Index,Text", "1,Ichi"});
    }
    ~CoreTest() override { TestGame::journal = nullptr; }

    /// Rows as lines, stored with CR-LF as the packed tables are.
    void table(std::string_view name, std::initializer_list<std::string_view> lines, bool enciphered = false) const {
        std::string text;
        for (const std::string_view line : lines) (text += line) += "\r\n";
        if (enciphered) CHMXMLEncryptHelper::_instance.encodeBuffer(text);
        assets.write(name, text);
    }

    /// Every game with 50 stages a package and 18 packages (DEZADIRI 9, as the other given, and a game given a count
    /// that many), each package named "Beginner A"; a game given a level opens there, for 500 coins.
    void gameTable(std::initializer_list<std::pair<EN_GAME_NAME, int>> lockedAt = {},
                   std::initializer_list<EN_GAME_NAME> ninePackages = {},
                   std::initializer_list<std::pair<EN_GAME_NAME, int>> packageCounts = {}) const {
        std::string text = "GameType,PackageCount,StageCount,UnlockLevel,UnlockCoin,PackageNameIndex\r\n";
        for (const EN_GAME_NAME g : kAllGames) {
            const bool nine = g == DEZADIRI || std::ranges::find(ninePackages, g) != ninePackages.end();
            const auto counted = std::ranges::find(packageCounts, g, &std::pair<EN_GAME_NAME, int>::first);
            const int packages = counted != packageCounts.end() ? counted->second : nine ? 9 : 18;
            const auto locked = std::ranges::find(lockedAt, g, &std::pair<EN_GAME_NAME, int>::first);
            const int level = locked == lockedAt.end() ? 0 : locked->second;
            text += fmt::format("{},{},50,{},{},130^\r\n", static_cast<int>(g), packages, level, level ? 500 : 0);
        }
        assets.write("data/GameInfoData.csv", text);
    }

    /// 09:30 on Monday 5 January 2026 by this machine's clock, whatever its time zone.
    static std::time_t mondayMorning() {
        std::tm at{.tm_min = 30, .tm_hour = 9, .tm_mday = 5, .tm_mon = 0, .tm_year = 126, .tm_isdst = -1};
        return std::mktime(&at);
    }

    /// A new run on the same profile; the previous one ends first.
    HeadlessGame& start() {
        game.reset();
        // The player has taken today's weekly gift unless a test says otherwise, so that its board covers nothing.
        if (std::ranges::none_of(runOptions.settings,
                                 [](const auto& setting) { return setting.first == "LastLoginDay"; }))
            runOptions.settings.emplace_back("LastLoginDay", std::to_string(localTime(runOptions.startTime).tm_mday));
        game.emplace(runOptions);
        for (const std::string& missing : missingMethods) game->host().missingMethods.insert(missing);
        EXPECT_TRUE(game->launchTheGame()) << game->startError();
        game->advance(1);
        return *game;
    }

    /// The start settled: the progress dialog gone and input on again.
    HeadlessGame& startAndSettle() {
        start().wait(3);
        // A start after a stage offers to continue it; the player here declines, as the driver's "home" does.
        if (popups().isShown(Popup::WhitePopupBox)) popups().popup(Popup::WhitePopupBox)->fnCloseByBack();
        return *game;
    }

    static GameManager& hub() { return *GameManager::_sm_SharedGameManager; }
    static UIManager& popups() { return *UIManager::_sm_SharedUIManager; }
    static GameBase& host() { return *GameBase::getShareGameBase(); }
    static UserSaveData& saved() { return *UserSaveData::getInstance(); }

    /// Starts a stage as a tap on its slot in the stage list does: the selection screens hidden, the stage started on
    /// the host that runs its game.
    static void startStage(EN_GAME_NAME game, EN_PACKAGE_NAME package, int stage,
                           eGAME_TYPE mode = eGAME_TYPE::Normal) {
        hub().setEN_Select_Game(game);
        hub().setGameType(mode);
        hub().setEN_Select_Package(package);
        hub().setEN_Select_Stage(stage);
        popups().setShow_DailyMissionUI(false);
        hub().startSelectedStage();
    }

    /// A stage in normal play, run by a game of the test's own in the given game's slot.
    static void playStage(EN_GAME_NAME game, EN_PACKAGE_NAME package, int stage) {
        host().setCreator(game, [] { return std::unique_ptr<GameLayer>(std::make_unique<TestGame>()); });
        hub().setEN_Select_Game(game);
        hub().setEN_Select_Package(package);
        hub().setEN_Select_Stage(stage);
        hub().setGameType(eGAME_TYPE::Normal);
        host().fnChangeState(eGAME_STATE::StartStage);
    }

    /// The first clear's experience, paid once on top of what the player had, as held and as stored.
    static void expectExperiencePaidOnce(int before) {
        EXPECT_EQ(saved().m_nExp, before + hub().GetAddExp());
        EXPECT_EQ(store().getInt("UserExpData"), before + hub().GetAddExp());
    }

    /// One more hint in the history, as held and as stored, whatever restarts showed it again since.
    static void expectHintCountedOnce(int before) {
        EXPECT_EQ(hub().getHistoryHintCount(), before + 1);
        EXPECT_EQ(store().getInt("HistoryHint"), before + 1);
    }

    /// A popup of the test's own in the slot, as the popup's class will attach itself.
    TestPopup& attach(Popup slot, bool visible = true, bool claims = true) {
        auto made = std::make_unique<TestPopup>(claims, slot == Popup::AskBox ? UIBase::FrontLift::ByOpener
                                                                              : UIBase::FrontLift::OnShow);
        TestPopup& popup = *made;
        popups().attachPopup(slot, std::move(made));
        popup.setVisible(visible);
        return popup;
    }

    TempFolder assets;
    HeadlessOptions runOptions;
    std::vector<std::string> missingMethods;
    std::vector<std::string> journal;
    std::optional<HeadlessGame> game;
};

} // namespace lumidor
