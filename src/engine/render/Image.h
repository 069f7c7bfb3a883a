// Pixels in memory: RGBA with premultiplied alpha, top row first.
#pragma once

#include "engine/base/Color.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct SDL_Surface;

namespace lumidor {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Rows of a picture, top first: from `first` up to but not including `end`.
struct Rows {
    int first = 0;
    int end = 0;

    int count() const { return end - first; }
};

class Image {
public:
    Image() = default;
    explicit Image(PixelSize size, Rgba fill = kTransparent)
        : m_size(size), m_ownPixels(static_cast<std::size_t>(size.width) * size.height, fill),
          m_pixels(m_ownPixels.data()) {}
    Image(const Image& other);
    Image& operator=(const Image& other);
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;
    ~Image();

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
    Rgba* data() { return m_pixels; }
    const Rgba* data() const { return m_pixels; }

    /// One pixel larger on each side, repeating the edge, so that filtering never reaches a neighbour in an atlas.
    Image withBorder() const;
    /// Its rows made columns: the pixel at (x, y) is at (y, x).
    Image turned() const;
    /// No pixel lets anything behind it show through.
    bool isOpaque() const;
    /// Every pixel is wholly transparent, as a hit area's picture is.
    bool isClear() const;
    /// Every pixel is the same.
    bool isFlat() const;
    /// The run of rows in which every pixel is wholly transparent that holds the middle row, or the one above it;
    /// none when neither is clear. Only those rows and the two beside them are looked at.
    Rows clearRowsAcrossMiddle() const;

private:
    struct SurfaceRelease {
        void operator()(SDL_Surface* surface) const;
    };
    using Surface = std::unique_ptr<SDL_Surface, SurfaceRelease>;

    /// Takes the decoder's pixels where they lie, premultiplied there, so that a sheet is never copied.
    explicit Image(Surface surface);
    std::span<const Rgba> pixels() const { return {m_pixels, area()}; }
    std::size_t area() const { return static_cast<std::size_t>(m_size.width) * m_size.height; }

    PixelSize m_size;
    /// The pixels are either our own or those of a decoded surface.
    std::vector<Rgba> m_ownPixels;
    Surface m_surface;
    Rgba* m_pixels = nullptr;
};

/// A picture whose every pixel is grey, as white and black pictures are once premultiplied, held as luminance and
/// alpha: half the room of its RGBA, and the same values wherever it is drawn.
class GreyImage {
public:
    /// Nothing when some pixel is not grey.
    static std::optional<GreyImage> of(const Image& image);

    PixelSize size() const { return m_size; }
    /// Two bytes a pixel, luminance then alpha, top row first, the rows without gaps.
    const std::uint8_t* data() const { return m_pixels.data(); }
    /// As the image's own.
    GreyImage withBorder() const;
    bool isOpaque() const;
    bool isClear() const;
    bool isFlat() const;
    Rows clearRowsAcrossMiddle() const;

private:
    explicit GreyImage(PixelSize size)
        : m_size(size), m_pixels(2 * static_cast<std::size_t>(size.width) * size.height) {}

    PixelSize m_size;
    std::vector<std::uint8_t> m_pixels;
};

} // namespace lumidor
