// Pixels in memory: RGBA with premultiplied alpha, top row first.
#pragma once

#include "engine/base/Color.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace lumidor {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

class Image {
public:
    Image() = default;
    explicit Image(PixelSize size, Rgba fill = kTransparent)
        : m_size(size), m_pixels(static_cast<std::size_t>(size.width) * size.height, fill) {}

    /// Reads only the head of a PNG file.
    static std::optional<PixelSize> sizeOfFile(const std::filesystem::path& path);
    static std::optional<Image> load(const std::filesystem::path& path);
    /// After this, `load` may run on any thread.
    static void prepareLoading();
    /// For opaque images, such as screenshots.
    bool save(const std::filesystem::path& path) const;

    PixelSize size() const { return m_size; }
    Rgba& at(int x, int y) { return m_pixels[y * m_size.width + x]; }
    const Rgba& at(int x, int y) const { return m_pixels[y * m_size.width + x]; }
    Rgba* data() { return m_pixels.data(); }
    const Rgba* data() const { return m_pixels.data(); }

    /// One pixel larger on each side, repeating the edge, so that filtering never reaches a neighbour in an atlas.
    Image withBorder() const;
    /// No pixel lets anything behind it show through.
    bool isOpaque() const;
    /// Every pixel is wholly transparent, as a hit area's picture is.
    bool isClear() const;

private:
    PixelSize m_size;
    std::vector<Rgba> m_pixels;
};

} // namespace lumidor
