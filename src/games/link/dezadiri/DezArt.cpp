/*
 * Turns a colour index into picture paths and makes the board's sprites. An index outside the
 * range falls back to the first colour, blue, and a picture that cannot be made becomes an empty
 * sprite.
 */
#include "games/link/dezadiri/DezArt.h"

#include "present/GameImageMgr.h"

#include <array>

namespace lumidor {
namespace {

// Pieces of file names, spelling included, in the same order as kFiles below, so that one index
// gives a matching background, battery and bulb.
constexpr std::array<const char*, kBackgroundColours> kColourNames{"blue", "brown", "green", "pupple", "red"};

const char* colourName(int colour) {
    return colour >= 0 && colour < kBackgroundColours ? kColourNames[static_cast<std::size_t>(colour)]
                                                      : kColourNames[0];
}

} // namespace

std::string batteryImage(int colour) {
    return std::string("light/battery_off_") + colourName(colour) + ".png";
}

std::string bulbImage(int colour) {
    return std::string("light/bulb_off_") + colourName(colour) + ".png";
}

const char* backgroundImage(int colour) {
    static constexpr std::array<const char*, kBackgroundColours> kFiles{
        "ui/bg_color_blue.png", "ui/bg_color_brown.png", "ui/bg_color_green.png", "ui/bg_color_pupple.png",
        "ui/bg_color_red.png"};
    return colour >= 0 && colour < kBackgroundColours ? kFiles[static_cast<std::size_t>(colour)] : kFiles[0];
}

std::unique_ptr<Sprite> lightImage(const std::string& path) {
    std::unique_ptr<Sprite> made = GameImageMgr::getShareGameImageMgr()->fnCreateImg(path);
    return made ? std::move(made) : std::make_unique<Sprite>();
}

// The path is mapped to the current theme before the cut is taken, so the cut applies to the
// themed atlas.
std::unique_ptr<Sprite> atlasCut(const std::string& path, const Rect& cut) {
    std::unique_ptr<Sprite> made =
        Sprite::create(GameImageMgr::getShareGameImageMgr()->fnTransformToFitTheTheme(path), cut);
    return made ? std::move(made) : std::make_unique<Sprite>();
}

} // namespace lumidor
