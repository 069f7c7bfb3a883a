/*
 * Checks how a resource path is mapped to the folder of a skin, here "F", depending on the theme
 * number.
 */
#include "data/SkinPath.h"

#include <gtest/gtest.h>

namespace lumidor {
namespace {

TEST(SkinPath, MapsEachKindOfPath) {
    const struct {
        const char *path, *first, *second;
    } cases[] = {
        {"img/album/001_canada/001_01_on.png", "img/album/001_canada/001_01_on.png",
         "img/album/001_canada/001_01_on.png"},
        {"ui_bare.png", "ui_bare.png", "ui_bare.png"},
        {"ui/bg.png", "img/F/ui/bg.png", "img/F/New_Resource/ui/bg.png"},
        {"ui/icon_mail.png", "img/F/ui/icon_mail.png", "img/F/New_Resource/ui/icon/icon_mail.png"},
        {"New_Resource/ui/icon_a.png", "img/F/New_Resource/ui/icon_a.png", "img/F/New_Resource/ui/icon_a.png"},
        {"game/pipeplay/pipe.png", "img/F/game/pipeplay/pipe.png", "img/F/game/pipeplay/pipe.png"},
    };
    // Theme 1 moves files under ui/ to New_Resource, with icon_ files in ui/icon/; 7 gives the
    // same as 0. Paths under img/ or without a folder stay as they are.
    for (const auto& [path, first, second] : cases) {
        EXPECT_EQ(skinPath(path, 0, "F"), first);
        EXPECT_EQ(skinPath(path, 1, "F"), second);
        EXPECT_EQ(skinPath(path, 7, "F"), first);
    }
}

} // namespace
} // namespace lumidor
