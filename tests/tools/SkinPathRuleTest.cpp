/*
 * Holds two copies of one path rule together: the CMake script that the build uses and skinPath(),
 * which the game calls. Sample paths go through both with several skin indexes, and a difference
 * would mean that a picture is packed where the game does not look.
 */
#include "data/SkinPath.h"
#include "engine/storage/Files.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace lumidor {
namespace {

/// Where the build's own copy of the rule puts a packed picture.
std::string buildSkinPath(const std::string& path, int index, const std::string& folder) {
    const TempFolder work;
    const auto out = work.path() / "mapped";
    // CMake hands a script only the definitions that stand before -P, so the order of the
    // arguments matters.
    const auto command = fmt::format("'{}' -DPATH='{}' -DINDEX={} -DFOLDER='{}' -P '{}' >'{}'", LUMIDOR_CMAKE, path,
                                     index, folder, LUMIDOR_SKIN_PATH_SCRIPT, out.string());
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::string mapped = readFile(out).value_or("");
    // Removes the single line end after the printed path, which skinPath() does not have.
    if (mapped.ends_with('\n')) mapped.pop_back();
    return mapped;
}

TEST(PackerSkinPath, PutsEachKindOfPathWhereTheGameLooks) {
    for (const char* path : {"img/album/001_canada/001_01_on.png", "game/img/album/x.png", "black_popup_small.png",
                             "ui/bg_color_blue.png", "ui/icon_mail.png", "ui/sub/ui/icon_a.png", "uix/ui/icon.png",
                             "New_Resource/ui/ui02.plist", "game/pipeplay/pipe_bg_01.png", "light/light.png"}) {
        for (const int index : {0, 1, 2}) {
            EXPECT_EQ(buildSkinPath(path, index, "paper"), skinPath(path, index, "paper")) << path << " " << index;
        }
    }
}

} // namespace
} // namespace lumidor
