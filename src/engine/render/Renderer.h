// Draws a draw list through OpenGL ES 2. The context must be current for as long as the renderer lives.
#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/Batcher.h"
#include "engine/render/Viewport.h"

#include <optional>
#include <span>

namespace lumidor {

class Renderer {
public:
    /// With no stencil bits, a shape that cannot be cut clips to its bounds alone.
    Renderer(PictureDecoder& decoder, int stencilBits);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The pixels per point of the pictures drawn on such a screen.
    static int densityOf(const Viewport& viewport);

    /// Returns the number of draw calls.
    int render(const DrawList& list, const Viewport& viewport);
    /// Puts the first of the textures that is not in video memory yet there, for the density of the last frame
    /// drawn. Returns whether there was one.
    bool prepareOne(std::span<Texture* const> textures);
    /// Has the pixels of those not in video memory yet made on worker threads, where their sources allow, so that
    /// drawing them later costs only their upload.
    void prepareAll(std::span<Texture* const> textures);
    /// The texture will soon be drawn: its pixels are made meanwhile on a worker thread, where its source allows,
    /// and uploaded by a later frame once they are made.
    void prepareSoon(const std::shared_ptr<Texture>& texture);
    /// Uploads the first texture asked for soon whose pixels are made. Returns whether there was one.
    bool placeOneMadeSoon();
    Image readPixels(PixelSize size) const;
    /// Waits until everything submitted has been drawn.
    void finish() const;

private:
    std::vector<Batch> prepareBatches(const DrawList& list);
    void prepareAhead(const DrawList& list, int density);
    /// The opaque item that covers the whole screen, beneath which nothing shows, if there is one.
    std::optional<std::size_t> screenCover(const DrawList& list, int density);
    std::vector<VertexRange> uploadVertices(const DrawList& list, const std::vector<Batch>& batches);
    bool needsStencil() const;
    bool bindStencilTarget();
    void releaseStencilTarget();
    void copyToScreen();
    void clearScreen(bool offscreen) const;
    void applyClip(const DrawList& list, int clip);
    void drawStencil(const DrawList& list, int clip, unsigned operation);
    void scissorTo(const Rect& bounds) const;
    void drawRange(VertexRange range);

    Atlas m_atlas;
    std::vector<std::weak_ptr<Texture>> m_soon;
    Viewport m_viewport;
    unsigned m_program = 0;
    int m_toScreen = -1;
    unsigned m_buffer = 0;
    int m_drawCalls = 0;
    /// Whether the first item drawn covers every pixel of the screen opaquely, so that its old pixels need no clear.
    bool m_screenCovered = false;
    std::vector<Vertex> m_vertices;
    /// Where the shape of each clip that is drawn within lies in the uploaded vertices.
    std::vector<VertexRange> m_stencilRanges;
    /// The clips whose shapes are in the stencil buffer now, outermost first; a pixel holds how many it is inside.
    std::vector<int> m_stencilStack;

    /// Where a frame that clips by stencil is drawn before it is copied to the screen. The screen's own surface has
    /// no stencil: on a software renderer one there makes every triangle cost two or three times as much, and frames
    /// that need it are rare, since most shaped clips are cut.
    struct StencilTarget {
        unsigned framebuffer = 0;
        unsigned colour = 0;
        unsigned stencil = 0;
        PixelSize size;
    };
    int m_stencilBits = 0;
    StencilTarget m_target;
    /// Where the quad that copies the stencil target to the screen lies in the uploaded vertices.
    VertexRange m_copy;
};

} // namespace lumidor
