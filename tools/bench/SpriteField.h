// A field of small sprites that sway and turn every frame: the bench's reference frame for drawing.
#pragma once

#include "engine/Application.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <filesystem>

namespace lumidor {

class SpriteField final : public Application {
public:
    static constexpr int kSprites = 500;

    /// Writes the few small images that the sprites show, which share one atlas page.
    static bool writeImages(const std::filesystem::path& folder);
    /// Where the sprite starts, and the colour that it shows.
    static Vec2 startOf(int sprite);
    static Rgb colourOf(int sprite);

    bool applicationDidFinishLaunching() override;
};

} // namespace lumidor
