/*
 * Checks how picture paths are mapped into the current skin, and what happens to loaded textures
 * and sheets when the skin changes. The fixture writes the same sheet into two skins at different
 * sizes, so a texture's width tells which skin it came from. Path mapping follows the current skin
 * at the moment of the call, while loaded sheets stay until they are reloaded or erased. The
 * chosen skin is kept in the store, where the tests read it back.
 */
#include "present/GameImageMgr.h"
#include "HeadlessEngine.h"
#include "engine/render/TextureCache.h"
#include "support/LoggedLines.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace lumidor {
namespace {

/// A sheet of one frame, "bulb", the top left quarter of its image.
std::string sheetOfSize(int side) {
    // {0} is used for both width and height. A side of 16 gives a frame of 8 by 8, a quarter of
    // the image's area.
    return fmt::format("<plist><dict><key>frames</key><dict><key>bulb</key><dict><key>x</key><real>0</real>"
                       "<key>y</key><real>0</real><key>width</key><real>{0}</real><key>height</key><real>{0}</real>"
                       "</dict></dict></dict></plist>",
                       side / 2);
}

/// Both skins hold the light sheet, at sizes of their own, and a picture of a game.
class GameImageMgrTest : public testing::Test {
protected:
    // Writes the skin table and the files before a test first calls images(), so the manager finds
    // them. The argument is the stored choice of skin; 1 is paper.
    explicit GameImageMgrTest(int storedSkin = 1) {
        m_engine.writeSkinTable(storedSkin);
        for (const auto& [folder, side] : {std::pair{"night", 8}, {"paper", 16}}) {
            m_engine.write(fmt::format("img/{}/light/light.plist", folder), sheetOfSize(side));
            m_engine.writeImage(fmt::format("img/{}/light/light.png", folder), {side, side});
            m_engine.writeImage(fmt::format("img/{}/game/pipeplay/pipe_bg_01.png", folder), {side, side});
        }
        m_engine.writeImage("img/paper/New_Resource/ui/bg_color_red.png", {4, 4});
    }

    static GameImageMgr& images() { return *GameImageMgr::getShareGameImageMgr(); }
    static TextureCache& textures() { return director().textures(); }
    // Measures the whole sheet behind the frame, not the frame: 16 for paper, 8 for night, and 0
    // when no loaded sheet has a "bulb".
    static float bulbSide() {
        const SpriteFrame frame = textures().frameByName("bulb");
        return frame ? frame.texture->getSize().width : 0;
    }

    HeadlessEngine m_engine;
};

TEST_F(GameImageMgrTest, MapsPathsIntoTheStoredSkin) {
    const LoggedLines logged;
    ASSERT_EQ(images().getSkinList().size(), 2U);
    EXPECT_EQ(images().getSkinList()[1].folder, "paper");
    EXPECT_EQ(images().getSkinList()[1].name, 102);
    EXPECT_EQ(images().getSkinList()[1].sortindex, 1);
    ASSERT_NE(images().getCurrentSkin(), nullptr);
    EXPECT_EQ(images().getCurrentSkin()->folder, "paper");

    // The first two come back unchanged: one already starts at img/, the other has no folder. In
    // the paper skin, ui/ paths go below New_Resource, and the icon also gets a folder of its own,
    // while game/ and light/ sit directly in the skin's folder.
    const std::pair<const char*, const char*> cases[] = {
        {"img/album/001_canada/001_01_on.png", "img/album/001_canada/001_01_on.png"},
        {"black_popup_small.png", "black_popup_small.png"},
        {"ui/icon_option_sound0001.png", "img/paper/New_Resource/ui/icon/icon_option_sound0001.png"},
        {"ui/bg_color_red.png", "img/paper/New_Resource/ui/bg_color_red.png"},
        {"game/pipeplay/pipe_bg_01.png", "img/paper/game/pipeplay/pipe_bg_01.png"},
        {"light/light.plist", "img/paper/light/light.plist"},
    };
    for (const auto& [path, mapped] : cases) EXPECT_EQ(images().fnTransformToFitTheTheme(path), mapped);

    const auto sprite = images().fnCreateImg("ui/bg_color_red.png", true);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), (Size{4, 4}));
    EXPECT_EQ(sprite->getBlendMode(), BlendMode::Glow);
    EXPECT_EQ(images().fnCreateImg("ui/bg_color_red.png")->getBlendMode(), BlendMode::Normal);
    EXPECT_EQ(images().fnScale9SpriteCreateImg("ui/bg_color_red.png", {}, {})->getContentSize(), (Size{4, 4}));

    // An empty name gives no picture and no log line. Two calls ask for ui/missing.png, yet a
    // single line about it is expected below.
    EXPECT_EQ(images().fnCreateImg(""), nullptr);
    EXPECT_EQ(images().fnCreateImg("ui/missing.png"), nullptr);
    EXPECT_EQ(images().fnScale9SpriteCreateImg("ui/missing.png", {}, {}), nullptr);
    EXPECT_EQ(images().fnCreateImgAtCash("bulb"), nullptr) << "no sheet is loaded yet";
    EXPECT_EQ(images().fnCreateImgAtCash(""), nullptr);
    EXPECT_EQ(logged.lines,
              (std::vector<std::string>{"missing image img/paper/New_Resource/ui/missing.png", "missing frame bulb"}));
}

struct UnknownSkinTest : GameImageMgrTest {
    // The table has two skins, so a stored 7 matches neither.
    UnknownSkinTest() : GameImageMgrTest(7) {}
};

TEST_F(UnknownSkinTest, TakesTheNightSkinAndStoresIt) {
    ASSERT_NE(images().getCurrentSkin(), nullptr);
    EXPECT_EQ(images().getCurrentSkin()->index, kNightSkin);
    // The replacement is written back, so the unknown number is gone from the store.
    EXPECT_EQ(store().getString("CurrentSkin"), "0");
    // The night skin has no New_Resource level, unlike the paper skin above.
    EXPECT_EQ(images().fnTransformToFitTheTheme("ui/bg_color_red.png"), "img/night/ui/bg_color_red.png");
}

TEST_F(GameImageMgrTest, DropsTheTexturesOfGamesOnly) {
    // Fetches the texture through the cache, which loads the file if it is not there. An unchanged
    // serial therefore means that the texture was kept, a new one that it was dropped and loaded
    // again.
    const auto texture = [](const char* path) {
        return textures().frameOfFile(images().fnTransformToFitTheTheme(path)).texture->serial();
    };
    const auto game = images().fnCreateImg("game/pipeplay/pipe_bg_01.png");
    const auto gameTexture = texture("game/pipeplay/pipe_bg_01.png");
    const auto uiTexture = texture("ui/bg_color_red.png");

    images().fnRemoveGameFileImg();
    EXPECT_NE(texture("game/pipeplay/pipe_bg_01.png"), gameTexture);
    EXPECT_EQ(texture("ui/bg_color_red.png"), uiTexture);
    // The sprite shares ownership of its texture, so dropping it from the cache does not blank a
    // picture still in use.
    EXPECT_EQ(game->getSpriteFrame().texture->serial(), gameTexture) << "a sprite keeps its picture";
}

TEST_F(GameImageMgrTest, ReloadsTheRegisteredSheetsFromTheNewSkin) {
    images().fnImageFileReadPlist("light/light.plist", "light/light.png");
    images().fnImageFileReadPlist("light/light.plist", "light/light.png");
    EXPECT_EQ(bulbSide(), 16);
    const auto bulb = images().fnCreateImgAtCash("bulb", true);
    ASSERT_NE(bulb, nullptr);
    EXPECT_EQ(bulb->getContentSize(), (Size{8, 8}));
    EXPECT_EQ(bulb->getBlendMode(), BlendMode::Glow);

    // Points into the manager's own list, which is why the current skin can be compared by address
    // below.
    const tagSKININFO* night = &images().getSkinList()[0];
    images().fnAllImgReLoad(night);
    EXPECT_EQ(bulbSide(), 8);
    EXPECT_EQ(images().getCurrentSkin(), night);
    EXPECT_EQ(store().getInt("CurrentSkin"), 0);
    EXPECT_EQ(images().fnTransformToFitTheTheme("ui/bg.png"), "img/night/ui/bg.png");

    images().fnAllImgReLoad(nullptr);
    EXPECT_EQ(bulbSide(), 8) << "no skin keeps the current one";

    // Registered once, so one erasure is enough to keep it from coming back.
    images().fnErasePlistInfoItem("light/light.png");
    // Erasing by the image's path removes the frames at once and also the registration, so the
    // reload that follows does not bring them back.
    EXPECT_EQ(bulbSide(), 0);
    images().fnAllImgReLoad(night);
    EXPECT_EQ(bulbSide(), 0);
}

TEST_F(GameImageMgrTest, ChangesTheSkinWithoutReloading) {
    images().fnImageFileReadPlist("light/light.plist", "light/light.png");
    // A copy has another address than the entry in the list. The manager must find its own entry
    // for it, so the current skin does not depend on how long the caller's object lives.
    const tagSKININFO copyOfNight = images().getSkinList()[0];
    images().fnChangeSkinInfo(&copyOfNight);
    EXPECT_EQ(images().getCurrentSkin(), &images().getSkinList()[0]);
    EXPECT_EQ(store().getInt("CurrentSkin"), 0);
    EXPECT_EQ(bulbSide(), 16) << "the sheets stay as they were loaded";

    images().fnChangeSkinInfo(nullptr);
    EXPECT_EQ(images().getCurrentSkin(), &images().getSkinList()[0]);

    // The path is now mapped to img/night/light/light.plist, but the loaded sheet came from
    // img/paper, so nothing is removed.
    images().fnDestroyPlistFile("light/light.plist");
    EXPECT_EQ(bulbSide(), 16) << "the night skin's sheet is not the one loaded";
}

// Three runs on one profile, each with Services of its own. The setter changes the flag for the
// current run alone, even with a commit after it; fnFirstSkinPopupView also stores it, which the
// third run sees.
TEST(GameImageMgr, RemembersThatTheSkinChooserWasShown) {
    const TempFolder profile;
    {
        const Services services({.profile = profile.path()});
        GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
        EXPECT_FALSE(images.getFirstSkinPopup());
        EXPECT_TRUE(images.getSkinList().empty()) << "without a skin table";
        images.setFirstSkinPopup(true);
        EXPECT_TRUE(images.getFirstSkinPopup());
        store().commit();
    }
    {
        const Services services({.profile = profile.path()});
        GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
        EXPECT_FALSE(images.getFirstSkinPopup()) << "setting the flag stores nothing";
        images.fnFirstSkinPopupView();
        EXPECT_TRUE(images.getFirstSkinPopup());
        store().commit();
    }
    const Services services({.profile = profile.path()});
    EXPECT_TRUE(GameImageMgr::getShareGameImageMgr()->getFirstSkinPopup());
}

} // namespace
} // namespace lumidor
