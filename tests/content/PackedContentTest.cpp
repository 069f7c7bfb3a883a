/*
 * Compares the art sources with the packed assets and checks the text form of the packed tables.
 * artNames turns the source folder into the names the game asks for, packedSkins lists the skins,
 * and the first test maps each name under each skin and looks for the file. The tests that ask
 * GameImageMgr hold a Services of their own while they do, because the chosen skin is read from
 * the store behind it. The line-end test needs no Services and reads the files straight from disk.
 */
#include "ArtList.h"
#include "data/TableFile.h"
#include "data/cipher/CHMXMLEncryptHelper.h"
#include "engine/Services.h"
#include "engine/render/TextureCache.h"
#include "present/GameImageMgr.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

// The content as the build packed it: everything the game looks for is where it looks.
namespace lumidor {
namespace {

namespace fs = std::filesystem;
const fs::path kAssets = LUMIDOR_ASSETS_DIR;
const fs::path kArt = fs::path(LUMIDOR_CONTENT_DIR) / "art";

struct Skin {
    int index;
    std::string folder;
};

// Copies the index and folder out of the manager's list, since the services it was read under end
// when this function returns.
std::vector<Skin> packedSkins() {
    const Services services({.assetFolders = {kAssets}});
    std::vector<Skin> skins;
    for (const tagSKININFO& skin : GameImageMgr::getShareGameImageMgr()->getSkinList())
        skins.push_back({skin.index, skin.folder});
    return skins;
}

/// The resource paths of the art sources, as the code writes them, with the skins that have each; none means all.
std::map<std::string, std::set<std::string>>
artNames(std::vector<std::pair<std::string, std::vector<std::string>>>& sheets) {
    // Looking a name up with [] creates its entry, so a picture due in all skins is present with
    // an empty set.
    std::map<std::string, std::set<std::string>> names;
    for (const auto& entry : fs::recursive_directory_iterator(kArt)) {
        const fs::path file = fs::relative(entry.path(), kArt);
        const std::string base = file.filename().string();
        const std::string folder = file.parent_path().empty() ? "" : file.parent_path().string() + "/";
        const std::string stem = base.substr(0, base.find('.'));
        if (!entry.is_regular_file() || base.starts_with('_') || base == "palette.csv") continue;
        if (base.ends_with(".family"))
            for (const ArtEntry& picture : readArtList(entry.path())) names[folder + picture.name];
        if (base.ends_with(".sheet")) {
            std::vector<std::string> frames;
            for (const ArtEntry& frame : readArtList(entry.path())) frames.push_back(frame.name);
            sheets.emplace_back(folder + stem, frames);
        }
        if (base.ends_with(".svg")) {
            // For star.blue.svg this drops the stem and the .svg and leaves ".blue", from which
            // substr(1) gives the skin "blue". A plain star.svg leaves nothing.
            const auto skinPart = base.substr(stem.size(), base.size() - stem.size() - 4);
            // A skin is noted only if no plain picture lies beside its own: with star.svg present,
            // star.blue.svg adds no limit and the name is due in all skins.
            auto& skins = names[folder + stem + ".png"];
            if (!skinPart.empty() && !fs::exists(kArt / folder / (stem + ".svg"))) skins.insert(skinPart.substr(1));
        }
    }
    return names;
}

TEST(PackedContent, EveryPictureLiesWhereTheGameLooksInEachSkin) {
    const auto skins = packedSkins();
    ASSERT_EQ(skins.size(), 2U);
    std::vector<std::pair<std::string, std::vector<std::string>>> sheets;
    const auto names = artNames(sheets);
    // Without these two checks an empty source listing would let the loops below pass with nothing
    // compared.
    ASSERT_THAT(names, testing::Contains(testing::Key("ui/bg_color_blue.png")));
    ASSERT_FALSE(sheets.empty());

    for (const auto& [index, folder] : skins) {
        SCOPED_TRACE(folder);
        const Services services({.assetFolders = {kAssets}});
        // Stored before the manager is asked for under these services; the assertion then proves
        // that the names below are mapped for this skin.
        store().setInt("CurrentSkin", index);
        GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
        ASSERT_EQ(images.getSkinIndex(), index);
        for (const auto& [name, only] : names) {
            const std::string mapped = images.fnTransformToFitTheTheme(name);
            // Album photos and pictures outside any folder are the same in every skin and are packed once.
            if (!name.starts_with("img/album/") && name.find('/') != std::string::npos) {
                EXPECT_NE(mapped, name);
            }
            // Holds both ways: a picture made for one skin must also be absent under the other.
            EXPECT_EQ(fs::exists(kAssets / mapped), only.empty() || only.contains(folder)) << mapped;
        }
        for (const auto& [sheet, frames] : sheets) {
            // A new cache for each sheet, so a frame cannot be found through an earlier one.
            TextureCache cache;
            cache.addSheet(images.fnTransformToFitTheTheme(sheet + ".plist"),
                           images.fnTransformToFitTheTheme(sheet + ".png"));
            for (const std::string& frame : frames) EXPECT_TRUE(cache.frameByName(frame)) << sheet << " " << frame;
        }
    }
}

TEST(PackedContent, SkinNamesAreTextsOfTheScript) {
    const Services services({.assetFolders = {kAssets}});
    const Table script = loadTable("Language/Language_en.csv");
    for (const tagSKININFO& skin : GameImageMgr::getShareGameImageMgr()->getSkinList()) {
        // Text numbers start at 1, so a name equal to the row count is still valid and the row
        // read is one lower.
        ASSERT_LT(skin.name, static_cast<int>(script.size()) + 1);
        EXPECT_FALSE(script.begin()[skin.name - 1].text("Text").empty()) << skin.folder;
    }
}

/// Each line of the text ends with CR-LF.
bool crLfLines(std::string_view text) {
    // A line feed at the very start has nothing before it and fails. Text without a line feed, or
    // empty, gets through the loop and is refused by the last check.
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
        if (at == 0 || text[at - 1] != '\r') return false;
    return text.ends_with("\r\n");
}

TEST(PackedContent, TablesHaveCrLfLineEndsPlainOrDeciphered) {
    int tables = 0;
    for (const char* folder : {"data", "Language"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kAssets / folder)) {
            if (!entry.is_regular_file()) continue;
            std::string text = readFile(entry.path()).value();
            // A table that already reads as CR-LF text is taken as plain; any other is deciphered
            // in place and judged again below.
            if (!crLfLines(text)) {
                CHMXMLEncryptHelper::_instance.decodeBuffer(text);
                // The text counts up to its first zero byte; bytes after it would hide the closing
                // CR-LF.
                text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
            }
            EXPECT_TRUE(crLfLines(text)) << entry.path();
            ++tables;
        }
    }
    // Keeps empty folders from passing, as the loops would then check nothing.
    EXPECT_GE(tables, 2);
    EXPECT_TRUE(fs::exists(kAssets / "UserData.data"));
}

} // namespace
} // namespace lumidor
