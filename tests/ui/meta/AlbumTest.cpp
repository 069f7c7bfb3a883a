/*
 * Tests the photo album from the list through the detail view to the purchase of layers, using a
 * table of five photos written by the fixture. A typical test sets experience, coins and progress
 * after the start, opens the album, opens a photo and taps the unlock button, then compares the
 * coins and progress with what the views show. Progress counts the layers bought and picks the
 * next price from the photo's price list. A purchase changes coins and progress at once, while its
 * display completes about 0.8 s later, so the waits between taps are part of what is tested.
 */
#include "support/ShippedTexts.h"
#include "ui/UiFixture.h"

#include "data/DesignRecords.h"
#include "data/GameData.h"
#include "engine/render/Image.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"
#include "present/GameImageMgr.h"
#include "support/TempFolder.h"
#include "ui/dialog/UIBluePopupBox.h"
#include "ui/meta/UIAlbum.h"
#include "ui/result/UIEffect_GiftAd.h"

#include <fmt/format.h>

namespace lumidor {
namespace {

/// Level 10 in the fixture's level table: photo 2 (level 15) is out of reach.
constexpr int kLevelTenExp = 2700;

// The column order must match the rows written below. Lists inside a cell are joined with #, and
// OpenNeedCoin holds one price for each layer of the photo.
constexpr const char* kAlbumHeader =
    "Index,SortIndex,OpenLevel,Name,OpenNeedCoin,DecoPos1,DecoPos2,DecoPos3,DecoTime1,DecoTime2,DecoTime3,Folder";

// Supplies the album's texts and table before the game starts, and helpers that find photos by
// their Index instead of by their place on the screen.
class AlbumTest : public UiTest {
protected:
    AlbumTest() {
        const std::map<int, std::string_view> named{{173, "Locked"},      {594, "Opens at level %d."},
                                                    {597, "Unlock"},      {600, "Album"},
                                                    {614, "Album help"},  {640, "Canada"},
                                                    {641, "Japan"},       {642, "Egypt"},
                                                    {643, "Netherlands"}, {644, "Brazil"}};
        assets.write("Language/Language_en.csv", standInTexts(named));
        // Five photos, so the third row holds one; the second needs level 15 and shows two decorations.
        table("data/AlbumData.csv",
              {kAlbumHeader, "1,0,1,640,100#200#300#400,147#450,388#294,492#484,20,50,0,001_canada",
               "2,1,15,641,120#180,120#400,300#250,,20,90,0,002_japan",
               "3,2,1,642,140#210#280#350,150#300,293#460,440#280,40,100,10,003_egypt",
               "4,3,1,643,160#240#320#400,100#430,280#320,480#440,30,80,120,004_netherlands",
               "5,4,1,644,180#270#360#450,200#470,360#260,500#400,10,70,130,005_brazil"});
    }

    // Experience and coins are written after the start and so replace what the run began with.
    // Call it before openAlbum, so that locks and buttons are built from these values. Anything in
    // runOptions must be set earlier still, as the start reads it.
    HeadlessGame& startAt(int exp, int coins) {
        startGame();
        saved().m_nExp = exp;
        saved().m_nCoin = coins;
        return *game;
    }

    // Still works after the album has been closed, as the popup object stays, but not after a
    // language or skin change, which removes it until the next opening.
    static UIAlbum& album() { return *dynamic_cast<UIAlbum*>(popups().popup(Popup::Album)); }
    // Index counts from 1 and the list from 0, so Index 3 is element 2. This holds because the
    // test tables list their photos in Index order without gaps.
    static const tagALBUMDATA& row(int index) {
        return GameData::getShareGameData()->fnGetAlbumDataList()[static_cast<std::size_t>(index - 1)];
    }
    // Throws when the photo has no cell, which ends the test with a clear error instead of
    // returning an invalid reference. The cells go away when the album closes, so do not keep the
    // result beyond that.
    static tagPHOTOINO& cell(int index) {
        for (const auto& each : album().cells())
            if (each->m_pRow->Index == index) return *each;
        throw std::logic_error("no cell");
    }

    /// Opens the album and waits until its parts have flown in.
    void openAlbum() {
        popups().fnAlbumShow(true);
        game->wait(2.6F);
    }
    void openPhoto(int index) {
        tapOn(*cell(index).m_pFrame);
        game->wait(0.5F);
    }
    // Taps the place of the unlock button whether or not that button is visible. With too few
    // coins the grey button takes the tap, and during a purchase or after the last layer the same
    // tap can prove that nothing is bought.
    void tapUnlock() { game->tap(HeadlessGame::toDesign(album().unlockButton()->getPosition())); }
    // Keeps the values of the analytics calls named Collect, in call order. A value joins photo,
    // new progress and coins left: buying layer 2 of photo 1 with 250 coins at a price of 200
    // gives 1_2_50.
    std::vector<std::string> collectEvents() {
        std::vector<std::string> values;
        for (const auto& call : game->host().callsTo(host_method::FirebaseAnalyticsSendLog))
            if (std::get<std::string>(call.arguments[0]) == "Collect")
                values.push_back(std::get<std::string>(call.arguments[2]));
        return values;
    }
};

TEST_F(AlbumTest, APhotoWhoseFolderReachesOutOfTheAssetsShowsNoPictureFromThere) {
    const TempFolder outside;
    // Real pictures are put in the outside folder under the names photo 1 would look for. Without
    // them an empty layer list could simply mean that the files were not found, and the test would
    // prove nothing.
    for (int layer = 1; layer <= 4; ++layer)
        for (const char* lit : {"on", "off"})
            ASSERT_TRUE(Image({8, 8}, kWhite).save(outside.path() / fmt::format("001_{:02d}_{}.png", layer, lit)));
    const std::string escape = "../../../" + outside.path().filename().string();
    table("data/AlbumData.csv", {kAlbumHeader, "1,0,1,640,100#200#300#400,147#450,388#294,492#484,20,50,0," + escape});
    startAt(kLevelTenExp, 0);
    // Clears errors left from the start, so the one found below comes from opening the album.
    game->takeErrors();
    openAlbum();
    EXPECT_TRUE(cell(1).m_vecLayers.empty());
    EXPECT_THAT(game->takeErrors(), testing::Contains(testing::HasSubstr("leaves the assets folder")));
}

TEST_F(AlbumTest, FivePhotosFillThreeRowsInSortOrderAndThoseAboveTheLevelStayLocked) {
    startAt(kLevelTenExp, 0);
    openAlbum();
    ASSERT_EQ(album().cells().size(), 5U);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(album().cells()[static_cast<std::size_t>(i)]->m_pRow->SortIndex, i);
    const Vec2 first = cell(1).m_pFrame->getPosition();
    EXPECT_GT(cell(2).m_pFrame->getPosition().x, first.x) << "odd places stand on the right";
    EXPECT_EQ(cell(5).m_pFrame->getPosition().x, first.x) << "the fifth stands alone on the left";
    EXPECT_LT(cell(5).m_pFrame->getPosition().y, cell(3).m_pFrame->getPosition().y);
    // Five photos at two to a row need three rows. A row is 684 * 0.44 + 46 = 346.96 high, which
    // makes the list 1040.88 high.
    EXPECT_FLOAT_EQ(album().photoList()->getInnerContainerSize().height, 3 * (684 * 0.44F + 46));

    tagPHOTOINO& locked = cell(2);
    ASSERT_NE(locked.m_pLevel, nullptr);
    EXPECT_EQ(locked.m_pLevel->getString(), "Lv. 15");
    EXPECT_NE(locked.m_pGrey, nullptr);
    EXPECT_NE(locked.m_pLock, nullptr);
    EXPECT_EQ(cell(1).m_pLock, nullptr);
    EXPECT_EQ(cell(1).m_pName->getString(), "Canada");

    // Tapping a locked photo leaves the list in place and raises a blue notice instead. Its text
    // is the fixture's "Opens at level %d." filled with the photo's level, 15.
    openPhoto(2);
    EXPECT_EQ(album().openPhoto(), nullptr) << "a locked photo cannot be viewed";
    EXPECT_TRUE(album().photoList()->isVisible());
    const auto* blue = dynamic_cast<UIBluePopupBox*>(popups().popup(Popup::BluePopupBox));
    ASSERT_TRUE(shown(Popup::BluePopupBox));
    EXPECT_EQ(blue->kind(), 11);
    EXPECT_EQ(blue->titleLabel()->getString(), "Locked");
    EXPECT_EQ(blue->textLabel()->getString(), "Opens at level 15.");
}

TEST_F(AlbumTest, AStartedPhotoOpensBelowItsLevel) {
    startAt(kLevelTenExp, 0);
    // One layer already bought is enough to keep photo 2 open at level 10, although its own level
    // is 15. It has two prices, so one layer fills the bar to 50 percent and the next step reaches
    // 100.
    GameData::getShareGameData()->fnAlbumDataUpdate(2, 1);
    openAlbum();
    EXPECT_EQ(cell(2).m_pLock, nullptr);
    openPhoto(2);
    ASSERT_NE(album().openPhoto(), nullptr);
    EXPECT_FALSE(album().photoList()->isVisible());
    EXPECT_TRUE(album().backButton()->isVisible());
    EXPECT_FLOAT_EQ(album().currentBar()->getPercentage(), 50);
    EXPECT_FLOAT_EQ(album().nextStepBar()->getPercentage(), 100);
}

TEST_F(AlbumTest, APurchaseChargesOnceAndASecondTapWithinItsCompletionChargesNothing) {
    startAt(kLevelTenExp, 250);
    // With one of four layers bought the bars stand at 25 and 50 percent, and the next price is
    // the second in 100#200#300#400.
    GameData::getShareGameData()->fnAlbumDataUpdate(1, 1);
    openAlbum();
    openPhoto(1);
    EXPECT_FLOAT_EQ(album().currentBar()->getPercentage(), 25);
    EXPECT_FLOAT_EQ(album().nextStepBar()->getPercentage(), 50);
    EXPECT_EQ(album().priceLabel()->getString(), "200");
    ASSERT_TRUE(album().unlockButton()->isVisible());
    // Empties the recorded host calls so that the event list below holds this purchase alone.
    game->host().takeCalls();

    tapUnlock();
    EXPECT_EQ(saved().m_nCoin, 50);
    EXPECT_EQ(row(1).m_nProgress, 2);
    EXPECT_EQ(collectEvents(), std::vector<std::string>{"1_2_50"});
    EXPECT_TRUE(album().isPurchaseRunning());
    EXPECT_EQ(album().priceLabel()->getString(), "300");

    // Enough coins for the next layer at 300 are given on purpose. If the second tap is ignored,
    // it is because the first purchase is still running and not for want of money.
    saved().m_nCoin = 1000;
    game->wait(0.4F);
    tapUnlock();
    EXPECT_EQ(saved().m_nCoin, 1000) << "the tap fell inside the purchase's 0.8 s";
    EXPECT_EQ(row(1).m_nProgress, 2);

    // Together with the 0.4 s above this passes the 0.8 s of the purchase. The bars now move on to
    // 50 and 75 percent, and the next tap is charged: 1000 - 300 = 700.
    game->wait(0.5F);
    EXPECT_FALSE(album().isPurchaseRunning());
    EXPECT_FLOAT_EQ(album().currentBar()->getPercentage(), 50);
    EXPECT_FLOAT_EQ(album().nextStepBar()->getPercentage(), 75);
    tapUnlock();
    EXPECT_EQ(saved().m_nCoin, 700);
    EXPECT_EQ(row(1).m_nProgress, 3);
}

TEST_F(AlbumTest, TheGreyButtonOffersAVideoAndComesAliveWhenItsCoinsArriveWithoutReopening) {
    // 180 coins fall 20 short of the second layer's price of 200, so the grey button stands in for
    // the real one. The video adds 25, which makes 205 and leaves 5 after the purchase.
    startAt(kLevelTenExp, 180);
    GameData::getShareGameData()->fnAlbumDataUpdate(1, 1);
    openAlbum();
    openPhoto(1);
    EXPECT_TRUE(album().greyUnlockButton()->isVisible());
    EXPECT_FALSE(album().unlockButton()->isVisible());
    tapUnlock();
    EXPECT_EQ(row(1).m_nProgress, 1) << "the grey button buys nothing";
    ASSERT_TRUE(shown(Popup::BluePopupBox)) << "it offers free coins for a video";
    game->wait(2.5F);

    const auto* blue = dynamic_cast<UIBluePopupBox*>(popups().popup(Popup::BluePopupBox));
    tapOn(*blue->videoButton());
    game->wait(3);
    EXPECT_EQ(saved().m_nCoin, 205);
    EXPECT_TRUE(album().unlockButton()->isVisible()) << "the album follows the coins while it stays open";
    EXPECT_FALSE(album().greyUnlockButton()->isVisible());

    const auto* gift = dynamic_cast<UIEffect_GiftAd*>(popups().popup(Popup::EffectGiftAd));
    ASSERT_TRUE(shown(Popup::EffectGiftAd));
    // The gift popup lies over the album and has to be closed before the unlock button can be
    // tapped.
    tapOn(*gift->okButton());
    game->wait(2);
    tapUnlock();
    EXPECT_EQ(saved().m_nCoin, 5);
    EXPECT_EQ(row(1).m_nProgress, 2);
}

TEST_F(AlbumTest, BackClosesTheDetailViewFirstThenTheAlbum) {
    startAt(kLevelTenExp, 0);
    openAlbum();
    openPhoto(1);
    ASSERT_NE(album().openPhoto(), nullptr);
    // The first back leaves the detail view and must bring back everything that view had hidden or
    // disabled, or the list would be there but not usable. The second back closes the album and
    // drops its cells.
    game->back();
    game->wait(0.5F);
    EXPECT_TRUE(shown(Popup::Album));
    EXPECT_EQ(album().openPhoto(), nullptr);
    EXPECT_TRUE(album().photoList()->isVisible());
    EXPECT_TRUE(album().photoList()->isEnabled());
    EXPECT_TRUE(cell(1).m_pFrame->isVisible());
    EXPECT_TRUE(album().closeButton()->isVisible());
    EXPECT_FALSE(album().backButton()->isVisible());

    game->back();
    game->wait(0.2F);
    EXPECT_FALSE(shown(Popup::Album));
    EXPECT_TRUE(album().cells().empty());
}

TEST_F(AlbumTest, TheLastLayerCompletesThePhotoWhichStaysCompleteAfterARestart) {
    startAt(kLevelTenExp, 1000);
    // Three of four layers are bought, so this purchase costs the last price, 400, and leaves 600
    // of the 1000 coins.
    GameData::getShareGameData()->fnAlbumDataUpdate(1, 3);
    openAlbum();
    openPhoto(1);
    tapUnlock();
    // A short wait catches the purchase while it is still running: the layer flickers, and the
    // button and next-step bar are already gone because nothing is left to buy. After the longer
    // wait the flicker ends, and the visited mark and three decorations appear.
    game->wait(0.1F);
    ASSERT_NE(album().openPhoto()->m_pFlicker, nullptr) << "the lit layer flickers on";
    EXPECT_FALSE(album().unlockButton()->isVisible());
    EXPECT_FALSE(album().nextStepBar()->isVisible());
    game->wait(1);
    tagPHOTOINO& detail = *album().openPhoto();
    EXPECT_EQ(detail.m_pFlicker, nullptr);
    EXPECT_NE(detail.m_pVisited, nullptr);
    EXPECT_EQ(detail.m_vecDecos.size(), 3U);
    EXPECT_FALSE(album().currentBar()->isVisible());
    EXPECT_FALSE(album().gaugeBack()->isVisible());
    EXPECT_FALSE(album().unlockButton()->isVisible());
    EXPECT_FALSE(album().greyUnlockButton()->isVisible());
    EXPECT_NE(cell(1).m_pVisited, nullptr) << "the list shows it complete too";
    EXPECT_EQ(saved().m_nCoin, 600);

    // The new start reads the progress back from the store, so the finished look in the list must
    // come from the saved value.
    start().wait(3);
    EXPECT_EQ(row(1).m_nProgress, 4);
    openAlbum();
    EXPECT_NE(cell(1).m_pVisited, nullptr);
    EXPECT_EQ(cell(1).m_vecDecos.size(), 3U);
}

TEST_F(AlbumTest, APurchaseCompletesOnlyThePhotoItBought) {
    startAt(kLevelTenExp, 1000);
    GameData::getShareGameData()->fnAlbumDataUpdate(1, 3);
    GameData::getShareGameData()->fnAlbumDataUpdate(4, 4);
    openAlbum();
    openPhoto(1);
    tapUnlock();
    // Leaves photo 1 before its purchase has completed and opens the finished photo 4 in the
    // meantime. The completion must find its own photo: applied to whichever one is open, it could
    // add decorations to the three that photo 4 already has.
    game->back();
    game->wait(0.4F);
    openPhoto(4);
    game->wait(1);
    ASSERT_NE(album().openPhoto(), nullptr);
    EXPECT_EQ(album().openPhoto()->m_pRow->Index, 4);
    EXPECT_EQ(album().openPhoto()->m_vecDecos.size(), 3U) << "the finished photo plays its own loop only once";
    EXPECT_FALSE(album().isPurchaseRunning());
    EXPECT_NE(cell(1).m_pVisited, nullptr) << "the bought photo is complete in the list";
}

TEST_F(AlbumTest, AStoredProgressPastTheLastLayerReadsAsComplete) {
    // Values outside the range of layers are read as the nearest end. Photo 3 has four layers, so
    // 99 counts as complete and has no next price, shown as -1; photo 4 with -4 counts as 0 and
    // starts at its first price, 160.
    runOptions.settings = {{"Album_3", "99"}, {"Album_4", "-4"}};
    startAt(kLevelTenExp, 1000);
    openAlbum();
    EXPECT_TRUE(albumComplete(row(3)));
    EXPECT_EQ(albumNextPrice(row(3)), -1);
    EXPECT_NE(cell(3).m_pVisited, nullptr);
    EXPECT_EQ(albumProgress(row(4)), 0);
    EXPECT_EQ(albumNextPrice(row(4)), 160);
    openPhoto(3);
    ASSERT_NE(album().openPhoto(), nullptr);
    EXPECT_FALSE(album().unlockButton()->isVisible());
    EXPECT_FALSE(album().greyUnlockButton()->isVisible());
}

TEST_F(AlbumTest, TheAlbumIsReachedByTouchFromTheHomeScreen) {
    // The 100 coins are exactly the price of photo 1's first layer, so an equal amount is enough
    // and leaves 0.
    startAt(4 * kLevelTenExp, 100);
    popups().fnAlbumActivate();
    game->tap({82, 139});
    game->wait(2.6F);
    ASSERT_TRUE(shown(Popup::Album));
    openPhoto(1);
    tapUnlock();
    EXPECT_EQ(row(1).m_nProgress, 1);
    EXPECT_EQ(saved().m_nCoin, 0);
}

TEST_F(AlbumTest, ALanguageOrSkinChangeRemovesTheAlbumAndTheNextOpeningBuildsItAgain) {
    startAt(kLevelTenExp, 0);
    for (const bool skin : {false, true}) {
        SCOPED_TRACE(skin);
        openAlbum();
        // The change comes while a photo is open, the harder case: the next album must start at
        // its list with all five cells and no photo carried over.
        openPhoto(1);
        if (skin)
            popups().fnSkinChange();
        else
            popups().fnLanguageChange(false);
        game->wait(0.5F);
        EXPECT_EQ(popups().popup(Popup::Album), nullptr);
        openAlbum();
        EXPECT_EQ(album().cells().size(), 5U);
        EXPECT_EQ(album().openPhoto(), nullptr);
        // Closes the album so that the second pass, with the skin change, starts from the same
        // state as the first.
        popups().fnAlbumShow(false);
    }
}

TEST_F(AlbumTest, EachSkinDrawsThePhotosInItsOwnLook) {
    // Egypt with two of its four layers bought: two lit layers over two closed ones.
    runOptions.settings = {{"Album_3", "2"}};
    startAt(kLevelTenExp, 0);
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    // The night skin reads pictures straight from the photo's folder and the paper skin from a
    // paper/ folder inside it. Night draws lit layers with the glow blend, paper does not.
    for (const auto& [skin, folder, lightAdds] :
         {std::tuple{kNightSkin, "", true}, std::tuple{kPaperSkin, "paper/", false}}) {
        SCOPED_TRACE(skin);
        const auto listed = std::ranges::find(images.getSkinList(), skin, &tagSKININFO::index);
        ASSERT_NE(listed, images.getSkinList().end());
        images.fnChangeSkinInfo(&*listed);
        EXPECT_EQ(albumPaintedPath("img/album/003_egypt/003_01_on.png"),
                  fmt::format("img/album/003_egypt/{}003_01_on.png", folder));
        EXPECT_EQ(albumPaintedPath("img/album/i_gauge_off.png"), fmt::format("img/album/{}i_gauge_off.png", folder));
        openAlbum();
        openPhoto(3);
        ASSERT_NE(album().openPhoto(), nullptr);
        const std::vector<Sprite*>& layers = album().openPhoto()->m_vecLayers;
        ASSERT_EQ(layers.size(), 4U) << "every layer of the skin is there";
        // Two layers are bought, so places 0 and 1 are lit and may glow, while 2 and 3 are closed
        // and must not glow in either skin.
        for (std::size_t layer = 0; layer < layers.size(); ++layer)
            EXPECT_EQ(layers[layer]->getBlendMode() == BlendMode::Glow, layer < 2 && lightAdds) << layer;
        EXPECT_NE(album().openPhoto()->m_pDecoBase, nullptr);
        game->back();
        game->wait(0.4F);
    }
}

} // namespace
} // namespace lumidor
