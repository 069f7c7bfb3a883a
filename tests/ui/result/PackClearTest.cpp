/*
 * Clears the fiftieth stage of a package and follows the way from the result screen to the
 * celebration and on to a list. The result screen comes first, a tap on it brings the celebration,
 * and Next or a tap beside it ends with no stage running. The list popups are replaced by hidden
 * doubles, whose visibility tells where the game went. Package indices count from zero, while the
 * saved package number counts from one.
 */
#include "ui/UiFixture.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "ui/result/UIEffect_PackClear.h"
#include "ui/result/UIGameResult.h"

namespace lumidor {
namespace {

class PackClearTest : public UiTest {
protected:
    static UIEffect_PackClear& celebration() {
        return *dynamic_cast<UIEffect_PackClear*>(popups().popup(Popup::EffectPackClear));
    }

    /// Clears the package's last stage for the first time and taps the result screen on.
    void completePackage(EN_PACKAGE_NAME package) {
        play(package, kStagesPerPackage).clear();
        // The result screen needs this time before it takes a tap; the tap then brings the
        // celebration, which is up a moment later.
        game->wait(3);
        tapAside();
        game->wait(0.1F);
    }
};

TEST_F(PackClearTest, TheFirstClearOfTheLastStageCelebratesWithoutExperienceAndATapAsideKeepsIt) {
    startGame();
    TestPopup& packages = attach(Popup::SelectPackage, false);
    play(0, kStagesPerPackage).clear();
    game->wait(3);
    EXPECT_TRUE(hub().getbIsNowPackageClear());
    EXPECT_FALSE(dynamic_cast<UIGameResult*>(result())->addedExperience());
    EXPECT_EQ(saved().m_nExp, 0);
    tapAside();
    game->wait(2.5F);
    ASSERT_TRUE(shown(Popup::EffectPackClear));
    EXPECT_FALSE(shown(Popup::GameResult));
    EXPECT_EQ(celebration().packageName()->getString(), "Beginner A");

    // A tap beside Next opens the list under the celebration and leaves the celebration where it is.
    tapAside();
    EXPECT_TRUE(shown(Popup::EffectPackClear));
    EXPECT_TRUE(packages.isVisible());
    EXPECT_EQ(host().getRunningGame(), nullptr);
}

TEST_F(PackClearTest, NextLeadsToTheFollowingPackageOrAfterTheLastToTheGameList) {
    startGame();
    TestPopup& packages = attach(Popup::SelectPackage, false);
    TestPopup& games = attach(Popup::GameSelect, false);
    // Index 3 is the fourth package, so Next leads to index 4, saved as package 5.
    completePackage(3);
    // Next acts at once, before it has faded in.
    tapOn(*celebration().nextButton());
    EXPECT_FALSE(shown(Popup::EffectPackClear));
    EXPECT_TRUE(packages.isVisible());
    EXPECT_EQ(saved().m_nPackage, 5) << "the fifth package, counted from one";
    EXPECT_EQ(saved().m_nStage, 1);
    EXPECT_EQ(host().getRunningGame(), nullptr);

    // Hides the list again, so that the last check proves that Next did not reopen it.
    packages.setVisible(false);
    completePackage(kMaxPackages - 1);
    tapOn(*celebration().nextButton());
    EXPECT_FALSE(shown(Popup::EffectPackClear));
    EXPECT_TRUE(games.isVisible());
    EXPECT_FALSE(packages.isVisible());
}

TEST_F(PackClearTest, TheSecondTabsPackagesWinTheSecondTrophy) {
    startGame();
    // Index 9 is the last package of the first tab and index 10 the first of the second, so the
    // pair tests both sides of the border.
    for (const auto& [package, second] : {std::pair{9, false}, std::pair{10, true}}) {
        completePackage(package);
        game->wait(1);
        const Sprite* rising = second ? celebration().secondTrophy() : celebration().firstTrophy();
        const Sprite* resting = second ? celebration().firstTrophy() : celebration().secondTrophy();
        EXPECT_EQ(celebration().risingTrophy(), rising) << package;
        EXPECT_GT(rising->getOpacity(), 0) << package;
        EXPECT_EQ(resting->getOpacity(), 0) << package;
        // Next closes the celebration, so the second round starts without one on the screen.
        tapOn(*celebration().nextButton());
    }
}

TEST_F(PackClearTest, APackageThatTheGamesRowDoesNotNameShowsNoName) {
    // The fixture's games name their first package only.
    startGame();
    completePackage(2);
    EXPECT_EQ(celebration().packageName()->getString(), "");
}

} // namespace
} // namespace lumidor
