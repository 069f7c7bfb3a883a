// Pictures in memory as the packer makes them: rendered from SVG, read from PNG, drawn onto each other.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace lumidor {

class Raster {
public:
    /// Transparent.
    Raster(int width, int height);

    /// The SVG's own size in pixels, times the scale, rounded up.
    static Raster fromSvg(std::string_view svg, double scale, const std::filesystem::path& source);
    static Raster fromPng(const std::filesystem::path& file);

    int width() const;
    int height() const;
    void draw(const Raster& picture, int x, int y);
    std::string png() const;
    bool isOpaque() const;
    /// Premultiplied, as cairo keeps it: blue, green, red, alpha in memory order.
    const unsigned char* pixel(int x, int y) const;

private:
    explicit Raster(cairo_surface_t* surface);

    struct Release {
        void operator()(cairo_surface_t* surface) const;
    };
    std::unique_ptr<cairo_surface_t, Release> m_pSurface;
};

} // namespace lumidor
