#include "engine/render/Renderer.h"

#include "engine/base/Log.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace lumidor {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor };

// Text is drawn from a picture of twice the size once the screen has clearly more pixels than the design.
constexpr float kHighDensityFrom = 1.2F;
// Two triangles.
constexpr int kQuadVertices = 6;
constexpr int kTriangle = 3;

constexpr const char* kVertexShader = R"(
    uniform vec4 toScreen;
    attribute vec3 position;
    attribute vec2 uv;
    attribute vec4 color;
    varying vec2 fragmentUv;
    varying vec4 fragmentColor;
    void main() {
        gl_Position = vec4(position.xy * toScreen.xy + toScreen.zw, 0.0, 1.0) * position.z;
        fragmentUv = uv;
        fragmentColor = color;
    })";

constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 fragmentUv;
    varying vec4 fragmentColor;
    void main() {
        gl_FragColor = texture2D(picture, fragmentUv) * fragmentColor;
    })";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        logError("the shaders do not build: {}", reason.data());
    }
    return program;
}

void describeAttribute(Attribute attribute, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

void applyBlend(BlendMode blend) {
    switch (blend) {
    case BlendMode::Normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::Add: return glBlendFunc(GL_ONE, GL_ONE);
    case BlendMode::Glow: return glBlendFunc(GL_SRC_COLOR, GL_ONE);
    }
}

std::span<const Vertex> verticesOf(const DrawList& list, VertexRange range) {
    return std::span(list.vertices).subspan(range.first, range.count);
}

std::vector<int> stencilsAround(const DrawList& list, int clip) {
    std::vector<int> stencils;
    for (; clip != 0; clip = list.clips[clip].parent)
        if (list.clips[clip].stencil.count > 0) stencils.insert(stencils.begin(), clip);
    return stencils;
}

/// An upright rectangle over the whole of `area`, drawn over what lies behind without letting it through where its
/// picture is opaque.
bool coversOpaquely(const DrawList& list, const DrawItem& item, const Rect& area) {
    const Rect& bounds = item.bounds;
    if (item.blend != BlendMode::Normal || item.clip != 0 || item.vertices.count != kQuadVertices ||
        !bounds.contains(area.origin) || !bounds.contains(area.max()))
        return false;
    const auto onCorner = [&](const Vertex& vertex) {
        return vertex.color.a == kOpaqueAlpha &&
               (vertex.position.x == bounds.minX() || vertex.position.x == bounds.maxX()) &&
               (vertex.position.y == bounds.minY() || vertex.position.y == bounds.maxY());
    };
    return std::ranges::all_of(verticesOf(list, item.vertices), onCorner);
}

} // namespace

int Renderer::densityOf(const Viewport& viewport) {
    return viewport.pixelsPerPoint() >= kHighDensityFrom ? 2 : 1;
}

Renderer::Renderer(PictureDecoder& decoder, int stencilBits)
    : m_atlas(decoder), m_program(buildProgram()), m_stencilBits(stencilBits) {
    glUseProgram(m_program);
    // Asked once: a driver that runs on a thread of its own must catch up with everything sent before it answers.
    m_toScreen = glGetUniformLocation(m_program, "toScreen");
    glGenBuffers(1, &m_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    describeAttribute(kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
}

Renderer::~Renderer() {
    releaseStencilTarget();
    glDeleteBuffers(1, &m_buffer);
    glDeleteProgram(m_program);
}

int Renderer::render(const DrawList& list, const Viewport& viewport) {
    m_viewport = viewport;
    m_drawCalls = 0;
    m_stencilStack.clear();

    const std::vector<Batch> batches = prepareBatches(list);
    const std::vector<VertexRange> ranges = uploadVertices(list, batches);
    const bool offscreen = m_copy.count > 0 && bindStencilTarget();
    clearScreen(offscreen);
    for (std::size_t i = 0; i < batches.size(); ++i) {
        applyClip(list, batches[i].state.clip);
        applyBlend(batches[i].state.blend);
        glBindTexture(GL_TEXTURE_2D, batches[i].state.glTexture);
        drawRange(ranges[i]);
    }
    if (offscreen) copyToScreen();
    return m_drawCalls;
}

bool Renderer::prepareOne(std::span<Texture* const> textures) {
    const auto waiting = std::ranges::find_if(textures, [](const Texture* texture) { return !texture->isPlaced(); });
    if (waiting == textures.end()) return false;
    m_atlas.place(**waiting, densityOf(m_viewport));
    return true;
}

void Renderer::prepareAll(std::span<Texture* const> textures) {
    for (Texture* texture : textures) m_atlas.prepare(*texture, densityOf(m_viewport));
}

void Renderer::prepareSoon(const std::shared_ptr<Texture>& texture) {
    m_atlas.prepare(*texture, densityOf(m_viewport));
    m_soon.push_back(texture);
}

bool Renderer::placeOneMadeSoon() {
    std::erase_if(m_soon, [](const std::weak_ptr<Texture>& soon) {
        const auto texture = soon.lock();
        return !texture || texture->isPlaced();
    });
    for (const std::weak_ptr<Texture>& soon : m_soon)
        if (const auto texture = soon.lock(); Atlas::isMade(*texture)) {
            m_atlas.place(*texture, densityOf(m_viewport));
            return true;
        }
    return false;
}

std::vector<Batch> Renderer::prepareBatches(const DrawList& list) {
    std::vector<Batch> batches;
    const int density = densityOf(m_viewport);
    prepareAhead(list, density);
    const std::optional<std::size_t> cover = screenCover(list, density);
    m_screenCovered = cover && m_viewport.fillsTheScreen();
    const std::size_t first = cover.value_or(0);
    for (const DrawItem& item : std::span(list.items).subspan(first)) {
        const unsigned glName = m_atlas.place(*item.texture, density).glName();
        // A wholly transparent picture, such as a hit area's, changes no pixel in any blend mode, premultiplied.
        if (!item.texture->isClear()) addToBatches(batches, item, {glName, item.blend, item.clip});
    }
    for (const DrawItem& hidden : std::span(list.items).first(first)) m_atlas.forgetPrepared(*hidden.texture);
    return batches;
}

// Down to a cover already known to be opaque, anything may be seen; its pictures are made together while the covers
// not yet known are looked at, and those that turn out hidden are dropped again. They are asked for in the order in
// which they are placed, so that a picture made ahead waits as briefly as it can.
void Renderer::prepareAhead(const DrawList& list, int density) {
    std::size_t cover = list.items.size();
    while (cover > 0) {
        const DrawItem& item = list.items[--cover];
        if (item.texture->isOpaque() && coversOpaquely(list, item, m_viewport.visible)) break;
    }
    for (const DrawItem& item : std::span(list.items).subspan(cover)) m_atlas.prepare(*item.texture, density);
}

// A screen's background is often covered whole by a game's own, and drawing it would cost a screen of pixels for
// nothing.
std::optional<std::size_t> Renderer::screenCover(const DrawList& list, int density) {
    for (std::size_t i = list.items.size(); i-- > 0;) {
        const DrawItem& item = list.items[i];
        if (!coversOpaquely(list, item, m_viewport.visible)) continue;
        m_atlas.place(*item.texture, density);
        if (item.texture->isOpaque()) return i;
    }
    return std::nullopt;
}

std::vector<VertexRange> Renderer::uploadVertices(const DrawList& list, const std::vector<Batch>& batches) {
    m_vertices.clear();
    const auto uploaded = [this] { return static_cast<int>(m_vertices.size()); };

    // Only the shapes that something is drawn within go into the stencil; those that content was cut to are not drawn.
    m_stencilRanges.assign(list.clips.size(), {});
    for (const Batch& batch : batches)
        for (int clip = batch.state.clip; clip != 0; clip = list.clips[clip].parent) {
            const VertexRange shape = list.clips[clip].stencil;
            if (shape.count == 0) continue;
            // Its own outer shapes were uploaded with it.
            if (m_stencilRanges[clip].count > 0) break;
            m_stencilRanges[clip] = {uploaded(), shape.count};
            std::ranges::copy(verticesOf(list, shape), std::back_inserter(m_vertices));
        }

    std::vector<VertexRange> ranges;
    const int density = densityOf(m_viewport);
    for (const Batch& batch : batches) {
        const int first = uploaded();
        for (const DrawItem* item : batch.items) {
            const GpuImage::PageMap toPage = m_atlas.place(*item->texture, density).pageMap();
            const auto onPage = [&toPage](const Vertex& vertex) {
                return Vertex{vertex.position, vertex.depth, toPage(vertex.uv), vertex.color};
            };
            const std::span from = verticesOf(list, item->vertices);
            m_vertices.resize(m_vertices.size() + from.size());
            std::ranges::transform(from, m_vertices.end() - std::ssize(from), onPage);
            // A software rasterizer draws an upright rectangle far more cheaply when it finds its two triangles
            // paired from the start of the call; an item of an odd number of triangles would put every rectangle
            // after it out of step, so it is followed by one that covers no pixel.
            if (item->vertices.count % kQuadVertices != 0) {
                const Vertex last = m_vertices.back();
                m_vertices.insert(m_vertices.end(), kTriangle, last);
            }
        }
        ranges.push_back({first, uploaded() - first});
    }

    m_copy = {};
    if (needsStencil() && m_stencilBits > 0) {
        // In pixels from the lower left, as the target's texture lies.
        const auto [width, height] = m_viewport.screen;
        const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
        m_copy = {uploaded(), kQuadVertices};
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}})
            m_vertices.push_back({corner.scaled(size), 1, corner, {kWhite, kOpaqueAlpha}});
    }

    glBufferData(GL_ARRAY_BUFFER, uploaded() * static_cast<GLsizeiptr>(sizeof(Vertex)), m_vertices.data(),
                 GL_STREAM_DRAW);
    return ranges;
}

bool Renderer::needsStencil() const {
    return std::ranges::any_of(m_stencilRanges, [](VertexRange shape) { return shape.count > 0; });
}

bool Renderer::bindStencilTarget() {
    const PixelSize size = m_viewport.screen;
    if (m_target.framebuffer == 0 || m_target.size != size) {
        releaseStencilTarget();
        m_target.size = size;
        glGenTextures(1, &m_target.colour);
        glBindTexture(GL_TEXTURE_2D, m_target.colour);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenRenderbuffers(1, &m_target.stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, m_target.stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.width, size.height);
        glGenFramebuffers(1, &m_target.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_target.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_target.colour, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_target.stencil);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            logError("shapes that cannot be cut clip to their bounds alone: this GL has no stencil to draw into");
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            releaseStencilTarget();
            m_stencilBits = 0;
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_target.framebuffer);
    return true;
}

void Renderer::releaseStencilTarget() {
    glDeleteFramebuffers(1, &m_target.framebuffer);
    glDeleteRenderbuffers(1, &m_target.stencil);
    glDeleteTextures(1, &m_target.colour);
    m_target = {};
}

// Pixel for pixel: the quad's corners are the screen's, sampled at texel centres, and nothing is blended.
void Renderer::copyToScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    const auto [width, height] = m_viewport.screen;
    glUniform4f(m_toScreen, 2.0F / static_cast<float>(width), 2.0F / static_cast<float>(height), -1, -1);
    glBindTexture(GL_TEXTURE_2D, m_target.colour);
    drawRange(m_copy);
    glEnable(GL_BLEND);
}

void Renderer::clearScreen(bool offscreen) const {
    const Size screen = m_viewport.screenSize();
    const Vec2 perPixel{2 / screen.width, 2 / screen.height};
    const Vec2 scale = perPixel * m_viewport.pixelsPerPoint();
    const Vec2 offset = m_viewport.toPixels({}).scaled(perPixel) - Vec2{1, 1};
    glUniform4f(m_toScreen, scale.x, scale.y, offset.x, offset.y);
    glViewport(0, 0, m_viewport.screen.width, m_viewport.screen.height);

    // A software renderer clears every tile of the screen, and a screen that its first item covers is drawn over
    // whole anyway. The stencil target's stencil always starts empty.
    const GLbitfield buffers = (m_screenCovered ? 0 : GL_COLOR_BUFFER_BIT) | (offscreen ? GL_STENCIL_BUFFER_BIT : 0);
    if (buffers != 0) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(buffers);
    }
    glEnable(GL_SCISSOR_TEST);
}

void Renderer::applyClip(const DrawList& list, int clip) {
    const std::vector<int> wanted = stencilsAround(list, clip);
    const auto shared = std::ranges::mismatch(m_stencilStack, wanted).in2 - wanted.begin();
    for (; std::ssize(m_stencilStack) > shared; m_stencilStack.pop_back())
        drawStencil(list, m_stencilStack.back(), GL_DECR);
    for (const int stencil : std::span(wanted).subspan(shared)) {
        drawStencil(list, stencil, GL_INCR);
        m_stencilStack.push_back(stencil);
    }

    wanted.empty() ? glDisable(GL_STENCIL_TEST) : glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(wanted.size()), 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    scissorTo(list.clips[clip].bounds);
}

void Renderer::drawStencil(const DrawList& list, int clip, unsigned operation) {
    scissorTo(list.clips[clip].bounds);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(m_stencilStack.size()), 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, operation);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    drawRange(m_stencilRanges[clip]);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Renderer::scissorTo(const Rect& bounds) const {
    const Vec2 low = m_viewport.toPixels(bounds.origin);
    const Vec2 high = m_viewport.toPixels(bounds.max());
    const auto whole = [](float pixel) { return static_cast<GLint>(std::lround(pixel)); };
    glScissor(whole(low.x), whole(low.y), whole(high.x) - whole(low.x), whole(high.y) - whole(low.y));
}

void Renderer::drawRange(VertexRange range) {
    glDrawArrays(GL_TRIANGLES, range.first, range.count);
    ++m_drawCalls;
}

Image Renderer::readPixels(PixelSize size) const {
    Image bottomUp(size);
    // What the screen shows, whichever target the frame was drawn in.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    Image image(size);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) image.at(x, y) = bottomUp.at(x, size.height - 1 - y).rgb();
    return image;
}

void Renderer::finish() const {
    glFinish();
}

} // namespace lumidor
