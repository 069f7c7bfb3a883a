// A headless engine that draws for real, with pictures made on the spot, for tests that look at pixels.
#pragma once

#include "engine/Director.h"
#include "engine/desktop/SdlView.h"
#include "engine/scene/Node.h"
#include "harness/LoadedLibraries.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>

namespace lumidor {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

/// Channels within a small tolerance, for what filtering and rounding blur.
inline bool near(Rgba seen, Rgb wanted, int tolerance = 8) {
    return std::abs(seen.r - wanted.r) <= tolerance && std::abs(seen.g - wanted.g) <= tolerance &&
           std::abs(seen.b - wanted.b) <= tolerance;
}

inline std::string describe(Rgba pixel) {
    return fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
}

/// By default the design space and the screen are the same size, so a design point is a pixel.
class RenderTest : public testing::Test {
protected:
    explicit RenderTest(PixelSize screen = {240, 320}, Size design = {})
        : m_view(screen), m_director({{m_assets.path()}, {}, [] { return std::time_t{0}; }, 7}, m_view, nullptr) {
        m_director.openView("test");
        m_director.setDesignResolution(
            design.width > 0 ? design : Size{static_cast<float>(screen.width), static_cast<float>(screen.height)});
        auto scene = std::make_unique<Scene>();
        m_pScene = scene.get();
        m_director.runWithScene(std::move(scene));
    }
    ~RenderTest() override { keepLoadedLibrariesToTheEnd(); }

    /// A PNG among the assets; the painter gives each pixel, counted from the top left.
    void writeImage(const std::string& name, PixelSize size, const std::function<Rgba(int x, int y)>& painter) const {
        Image image(size);
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) image.at(x, y) = painter(x, y);
        const auto path = m_assets.path() / name;
        ASSERT_TRUE(image.save(path)) << name;
    }
    void writeSolid(const std::string& name, PixelSize size, Rgba color) const {
        writeImage(name, size, [color](int, int) { return color; });
    }
    void writeFile(const std::string& name, std::string_view bytes) const { m_assets.write(name, bytes); }

    /// Runs a frame and reads the screen back.
    const Image& shoot(float dt = 1.0F / 60) {
        m_director.update(dt);
        m_shot = m_director.screenshot().value_or(Image{});
        EXPECT_GT(m_shot.size().width, 0) << "nothing was drawn";
        return m_shot;
    }
    /// A point of the design space, y up, in the last shot.
    Rgba pixelAt(Vec2 point) const {
        const Vec2 pixel = m_director.viewport().toPixels(point);
        const int x = static_cast<int>(std::floor(pixel.x));
        const int y = m_shot.size().height - 1 - static_cast<int>(std::floor(pixel.y));
        if (x < 0 || y < 0 || x >= m_shot.size().width || y >= m_shot.size().height) return kTransparent;
        return m_shot.at(x, y);
    }

    Scene& scene() { return *m_pScene; }
    Director& engine() { return m_director; }

private:
    TempFolder m_assets;
    OffscreenView m_view;
    Director m_director;
    Scene* m_pScene = nullptr;
    Image m_shot;
};

/// The pixel at a point is the colour wanted.
#define EXPECT_PIXEL(point, wanted)                                                                                    \
    EXPECT_TRUE(near(pixelAt(point), wanted))                                                                          \
        << "at (" << (point).x << ", " << (point).y << ") " << describe(pixelAt(point))

} // namespace lumidor
