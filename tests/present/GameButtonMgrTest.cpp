/*
 * Builds buttons from image files of the current skin and from frames of a loaded sheet, and
 * checks that a button takes the size of its normal image. The files are written before the
 * manager is asked for anything.
 */
#include "present/GameButtonMgr.h"
#include "HeadlessEngine.h"
#include "present/GameImageMgr.h"

#include <gtest/gtest.h>

namespace lumidor {
namespace {

TEST(GameButtonMgr, TakesItsImagesFromTheSkinOrFromLoadedSheets) {
    const HeadlessEngine engine;
    engine.writeSkinTable(1);
    engine.writeImage("img/paper/New_Resource/ui/btn_play.png", {40, 20});
    // The frame is 6 by 6 and the sheet 12 by 12, so the button's size shows that it got the frame
    // and not the whole image.
    engine.write("img/paper/light/light.plist",
                 "<plist><dict><key>frames</key><dict><key>lamp</key><dict><key>width</key><real>6</real>"
                 "<key>height</key><real>6</real></dict></dict></dict></plist>");
    engine.writeImage("img/paper/light/light.png", {12, 12});
    GameButtonMgr& buttons = *GameButtonMgr::getShareGameButtonMgr();

    const auto play = buttons.fnCreateBtn("ui/btn_play.png", "ui/btn_play.png");
    ASSERT_NE(play->getNormalImage(), nullptr);
    EXPECT_EQ(play->getContentSize(), (Size{40, 20}));

    GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist("light/light.plist", "light/light.png");
    const auto lamp = buttons.fnCreateBtn("lamp", "lamp", "lamp", TextureResType::SheetFrame);
    ASSERT_NE(lamp->getNormalImage(), nullptr);
    EXPECT_EQ(lamp->getContentSize(), (Size{6, 6}));

    // An empty first name leaves the button without a normal image and without size; the other two
    // names do not fill in for it.
    const auto bare = buttons.fnCreateBtn("", "ui/btn_play.png", "ui/btn_play.png");
    EXPECT_EQ(bare->getNormalImage(), nullptr);
    EXPECT_EQ(bare->getContentSize(), (Size{0, 0}));
}

} // namespace
} // namespace lumidor
