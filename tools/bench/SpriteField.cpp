#include "bench/SpriteField.h"

#include "engine/Director.h"
#include "engine/scene/Sprite.h"
#include "present/GameMath.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <numbers>

namespace lumidor {
namespace {

// The lamps of the two skins.
constexpr std::array kColours{Rgb::fromHex(0xffd23f), Rgb::fromHex(0x3ecf8e), Rgb::fromHex(0x232a66),
                              Rgb::fromHex(0xf6f3ec), Rgb::fromHex(0x565c63)};
constexpr PixelSize kImageSize{24, 24};
constexpr int kColumns = 20;
constexpr Vec2 kSpacing{34, 48};
constexpr Vec2 kFirstAt{40, 60};
// Each frame every sprite moves and turns a little, so that no two frames are the same and each is drawn. It sways
// to and fro about its place rather than drifting away, so that every frame draws all of them, each wholly on the
// screen; the turned corners of the last column come within a pixel or two of the edge.
constexpr float kSwayAcross = 15;
constexpr float kSwaysPerSecond = 0.5F;
constexpr float kTurnPerSecond = 90;

std::string imageName(std::size_t colour) {
    return fmt::format("bench/dot{}.png", colour);
}

std::size_t colourIndexOf(int sprite) {
    return static_cast<std::size_t>(sprite) % kColours.size();
}

} // namespace

bool SpriteField::writeImages(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "bench");
    for (std::size_t i = 0; i < kColours.size(); ++i)
        if (!Image(kImageSize, kColours[i]).save(folder / imageName(i))) return false;
    return true;
}

Vec2 SpriteField::startOf(int sprite) {
    const int row = sprite / kColumns;
    const Vec2 cell{static_cast<float>(sprite % kColumns), static_cast<float>(row)};
    return kFirstAt + cell.scaled(kSpacing);
}

Rgb SpriteField::colourOf(int sprite) {
    return kColours[colourIndexOf(sprite)];
}

bool SpriteField::applicationDidFinishLaunching() {
    if (!director().openView("Sprite field")) return false;
    director().setDesignResolution(kDesignSize);
    auto scene = std::make_unique<Scene>();
    for (int i = 0; i < kSprites; ++i) {
        auto* sprite = scene->addChild(Sprite::create(imageName(colourIndexOf(i))));
        if (!sprite) return false;
        sprite->setPosition(startOf(i));
        sprite->schedule("sway", [sprite, start = startOf(i), seconds = 0.0F](float dt) mutable {
            seconds += dt;
            const float sway = kSwayAcross * std::sin(2 * std::numbers::pi_v<float> * kSwaysPerSecond * seconds);
            sprite->setPosition(start + Vec2{sway, 0});
            sprite->setRotation(sprite->getRotation() + kTurnPerSecond * dt);
        });
    }
    director().runWithScene(std::move(scene));
    return true;
}

} // namespace lumidor
