/*
 * Covers three choosers in the blue box style: themes, skins and the page of other games. Each
 * test opens its popup through the popup manager, taps a row or button and then looks at what was
 * stored, what the host was asked to do and which popups remain. The skin test also compares popup
 * addresses, because a skin change replaces the chooser but must leave the message box object in
 * place.
 */
#include "ui/dialog/BluePopupFixture.h"

#include "engine/Services.h"
#include "present/GameImageMgr.h"
#include "ui/dialog/UIMessageBox.h"
#include "ui/dialog/UIMoreGame.h"
#include "ui/dialog/UISkinChange.h"
#include "ui/dialog/UIThemeChange.h"

namespace lumidor {
namespace {

using namespace bluebox;

class BlueChoosersTest : public BlueDialogTest {
protected:
    static UIThemeChange& themes() { return *dynamic_cast<UIThemeChange*>(popups().popup(Popup::ThemeChange)); }
    static UISkinChange& skins() { return *dynamic_cast<UISkinChange*>(popups().popup(Popup::SkinChange)); }
    static UIMoreGame& moreGames() { return *dynamic_cast<UIMoreGame*>(popups().popup(Popup::MoreGame)); }
    // Finds a row by its skin index, not by its place in the list, so the tests do not depend on
    // row order. The skin must be listed. The reference points into the current chooser, so fetch
    // the row again after a skin change.
    const UISkinChange::tagSKINSCROLLUI& skinRow(int index) {
        const auto& rows = skins().rows();
        const auto found = std::ranges::find(rows, index, &UISkinChange::tagSKINSCROLLUI::index);
        EXPECT_NE(found, rows.end());
        return *found;
    }
    // The count runs over the whole test and is not reset between taps, which is why the skin test
    // expects 0, 0 and then 1.
    std::size_t rebuildsAsked() { return game->host().callsTo(host_method::fnUIChangeProgressJNI).size(); }
};

TEST_F(BlueChoosersTest, OnlyTheOtherThemesCanBePickedAndAPickIsStored) {
    startGame();
    popups().setShow_ThemeUI(true);
    ASSERT_TRUE(shown(Popup::ThemeChange));
    EXPECT_EQ(themes().name(2)->getString(), "New Year");
    EXPECT_TRUE(themes().selectedSlot(0)->isVisible());
    EXPECT_FALSE(themes().choiceSlot(0)->isVisible());
    EXPECT_TRUE(themes().choiceSlot(1)->isVisible() && themes().choiceSlot(2)->isVisible());

    tapOn(*themes().selectedSlot(0));
    EXPECT_TRUE(shown(Popup::ThemeChange)) << "the row in use does nothing";
    // Slots count from 0 while the stored theme counts from 1, so slot 2 is saved as theme 3.
    tapOn(*themes().choiceSlot(2));
    EXPECT_FALSE(shown(Popup::ThemeChange));
    EXPECT_EQ(saved().m_nTheme, 3);
    game->advance(1);
    // Starting again before reading the store shows that the pick outlives the run and is not
    // merely held in memory.
    startAndSettle();
    EXPECT_EQ(store().getInt("Theme"), 3);

    popups().setShow_ThemeUI(true);
    game->back();
    EXPECT_FALSE(shown(Popup::ThemeChange)) << "back closes it over any screen";
}

TEST_F(BlueChoosersTest, PickingAnotherSkinRebuildsInItAndKeepsTheMessageBox) {
    startGame();
    popups().fnOneBtnMessagePopupShow("Notice", "Text", 127.5F, false, false);
    // Hiding the box takes it off the chooser that is tapped next, yet keeps the object
    // registered, so its address can be compared after the rebuild.
    popups().popup(Popup::MessageBox)->setVisible(false);
    const UIBase* box = popups().popup(Popup::MessageBox);
    popups().fnSKinShow(true);
    ASSERT_TRUE(shown(Popup::SkinChange));
    EXPECT_TRUE(store().getBool("FirstSkin")) << "the first showing is remembered";
    ASSERT_EQ(skins().rows().size(), 2U);
    EXPECT_EQ(skinRow(kNightSkin).name->getString(), "Night");
    EXPECT_EQ(skinRow(kPaperSkin).name->getString(), "Paper");

    tapOn(*skinRow(kNightSkin).button);
    EXPECT_EQ(rebuildsAsked(), 0U) << "the skin in use is no change";
    EXPECT_TRUE(shown(Popup::SkinChange));

    // With the language list open the rows wait.
    ScreenDouble& languages = attachDouble<ScreenDouble>(Popup::LanguageChange, false);
    tapOn(*skinRow(kPaperSkin).button);
    EXPECT_EQ(rebuildsAsked(), 0U);
    languages.setVisible(false);

    // Kept for comparison only. The rebuild replaces this chooser, so the pointer must not be
    // followed afterwards.
    const UIBase* chooser = popups().popup(Popup::SkinChange);
    tapOn(*skinRow(kPaperSkin).button);
    EXPECT_EQ(rebuildsAsked(), 1U);
    EXPECT_EQ(GameImageMgr::getShareGameImageMgr()->getSkinIndex(), kPaperSkin);
    EXPECT_NE(popups().popup(Popup::SkinChange), chooser) << "a new chooser, in the new look";
    EXPECT_TRUE(shown(Popup::SkinChange));
    EXPECT_EQ(popups().popup(Popup::MessageBox), box) << "the message box stays through a skin change";
    EXPECT_TRUE(popups().isTouchEnabled());
    game->advance(1);
    EXPECT_EQ(store().getInt("CurrentSkin"), kPaperSkin);

    tapOn(*skins().backButton());
    EXPECT_FALSE(shown(Popup::SkinChange));
}

TEST_F(BlueChoosersTest, TheStoreButtonOpensTheOtherGamesPageAndTheCrossOnlyCloses) {
    startGame();
    popups().fnMoreGameShow();
    ASSERT_TRUE(shown(Popup::MoreGame));
    EXPECT_EQ(moreGames().title()->getString(), "More Games");
    EXPECT_EQ(moreGames().caption()->getString(), "Take a Look");
    // Drops the sounds recorded while the popup was opening, so the check at the end covers the
    // taps on the cross and on the store button.
    game->takeSounds();
    tapOn(*moreGames().closeCross());
    EXPECT_FALSE(shown(Popup::MoreGame));
    EXPECT_TRUE(game->host().callsTo(host_method::openURL).empty());

    popups().fnMoreGameShow();
    tapOn(*moreGames().storeButton());
    EXPECT_FALSE(shown(Popup::MoreGame));
    const auto opened = game->host().callsTo(host_method::openURL);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_THAT(opened[0].text(), testing::HasSubstr("/store/apps/details?id=com.halvorn.caskfall.gp"));
    EXPECT_TRUE(hub().getIsNoShowAdResume());
    EXPECT_THAT(game->takeSounds(), testing::Not(testing::Contains("Button.wav"))) << "neither button clicks";
}

} // namespace
} // namespace lumidor
