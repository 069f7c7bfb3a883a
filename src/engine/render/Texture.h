// A picture that can be drawn, and a rectangle of one.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace lumidor {

class GpuImage;
class PendingPixels;

/// Knows its size at once but makes its pixels only when it is first drawn, so what is never seen costs nothing.
class Texture {
public:
    /// The density is the pixels per point that the screen could show; a source may ignore it.
    using Source = std::function<Image(int density)>;
    /// Pictures read from files and texts may be made on a worker thread while the GL thread goes on.
    enum class MadeOn { GlThread, AnyThread };

    Texture(Size size, Source source, MadeOn madeOn = MadeOn::GlThread);
    ~Texture();

    Size getSize() const { return m_size; }
    /// Known once it has been drawn: whether every pixel is opaque, whether every pixel is transparent, and whether
    /// every pixel is the same, so that it draws alike from whatever part of it.
    bool isOpaque() const { return m_opaque; }
    bool isClear() const { return m_clear; }
    bool isFlat() const { return m_flat; }
    /// Across the picture, from its top down in its own units.
    struct Band {
        float top = 0;
        float bottom = 0;

        bool empty() const { return bottom <= top; }
    };
    /// Also known once it has been drawn: rows across at least half of it that nothing drawn from it changes, as in
    /// a frame that shades only the top and bottom of the screen. Its parts above and below are drawn apart instead,
    /// which spares the renderer every pixel between them.
    Band clearBand() const { return m_clearBand; }
    /// Whether it is in video memory, which its first drawing puts it in.
    bool isPlaced() const { return m_pGpuImage != nullptr; }
    /// Never the same for two textures, unlike their addresses.
    std::uint64_t serial() const { return m_serial; }
    /// Its pixels made afresh at the density, on the calling thread, for a tool that looks at what a picture shows.
    Image pixels(int density) const { return m_source(density); }

private:
    friend class Atlas;

    Size m_size;
    std::uint64_t m_serial;
    Source m_source;
    MadeOn m_madeOn;
    bool m_opaque = false;
    bool m_clear = false;
    bool m_flat = false;
    Band m_clearBand;
    std::unique_ptr<GpuImage> m_pGpuImage;
    /// Set from the moment its pixels are asked for ahead of the upload until they are uploaded.
    std::shared_ptr<PendingPixels> m_pPending;
};

struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    /// Measured from the texture's top left corner, y down.
    Rect rect;

    explicit operator bool() const { return texture != nullptr; }
};

} // namespace lumidor
