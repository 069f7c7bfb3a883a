// Puts textures into video memory: small ones share pages so that they draw together, large ones get their own.
#pragma once

#include "engine/render/PagePacker.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture.h"

#include <vector>

namespace lumidor {

class AtlasPage;

/// A texture's place in video memory, given back when the texture goes.
class GpuImage {
public:
    /// A picture on its side lies on the page turned, its rows as columns.
    GpuImage(std::shared_ptr<AtlasPage> page, std::optional<PagePacker::Slot> slot, bool onItsSide = false);
    ~GpuImage();
    GpuImage(const GpuImage&) = delete;
    GpuImage& operator=(const GpuImage&) = delete;

    /// From points of the texture to the same points of the page, both from 0 to 1: where the picture's first pixel
    /// lies on the page, and how much of the page it spans. The page's sides are powers of two, so these are exact
    /// and a point lands where the divide of its place in pixels by the page's size would put it.
    struct PageMap {
        Vec2 first;
        Vec2 length;
        /// Across the page runs down the picture, and down the page across it.
        bool onItsSide = false;

        Vec2 operator()(Vec2 uv) const {
            if (onItsSide) uv = {uv.y, uv.x};
            return {first.x + uv.x * length.x, first.y + uv.y * length.y};
        }
    };

    unsigned glName() const;
    /// Made once for all the points of a picture. A shared page may grow between two calls.
    PageMap pageMap() const;

private:
    std::shared_ptr<AtlasPage> m_pPage;
    std::optional<PagePacker::Slot> m_slot;
    bool m_onItsSide = false;
};

class Atlas {
public:
    /// The decoder makes the pixels of prepared textures; it outlives the atlas.
    explicit Atlas(PictureDecoder& decoder) : m_decoder(decoder) {}

    /// Uploads the texture if this is its first use.
    const GpuImage& place(Texture& texture, int density);
    /// The texture is about to be placed: its pixels may be made meanwhile on another thread, where its source allows.
    void prepare(Texture& texture, int density) { prepare(texture, density, m_decoder); }
    /// The same before any atlas exists, as the pixels need no GL context. Returns whether it began making them.
    static bool prepare(Texture& texture, int density, PictureDecoder& decoder);
    /// The texture is not placed after all, and pixels made for it are dropped.
    static void forgetPrepared(Texture& texture) { texture.m_pPending.reset(); }
    /// Whether its pixels were prepared and are made, so that placing it costs only the upload.
    static bool isMade(const Texture& texture) { return texture.m_pPending && texture.m_pPending->isMade(); }

private:
    std::unique_ptr<GpuImage> upload(const Image& image);
    std::unique_ptr<GpuImage> upload(const GreyImage& image);
    /// The picture has its border already, and is turned where it goes on its side.
    template <typename Picture>
    std::unique_ptr<GpuImage> uploadToSharedPage(const Picture& image, std::vector<std::weak_ptr<AtlasPage>>& pages,
                                                 bool onItsSide = false);

    std::vector<std::weak_ptr<AtlasPage>> m_sharedPages;
    std::vector<std::weak_ptr<AtlasPage>> m_greyPages;
    PictureDecoder& m_decoder;
};

} // namespace lumidor
