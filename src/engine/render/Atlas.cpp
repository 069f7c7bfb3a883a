#include "engine/render/Atlas.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <type_traits>

namespace lumidor {
namespace {

constexpr int kPageSide = 2048;
// A shared page takes its video memory whole, used or not, so it starts low and doubles its height as it fills.
constexpr int kFirstSharedRows = 512;
// Taller pictures get their own: among the holes that others leave, room for one is seldom free, and the page would
// double for it.
constexpr int kLargestSharedHeight = kFirstSharedRows / 2;
constexpr int kLargestSharedArea = 200'000;

bool isSmall(PixelSize size) {
    return size.height <= kLargestSharedHeight && size.width + 2 <= kPageSide &&
           size.width * size.height <= kLargestSharedArea;
}

/// A tall and narrow picture, such as a frame's edge stretched across the screen, shares a page on its side: as a
/// short and wide one.
bool isSmallOnItsSide(PixelSize size) {
    return !isSmall(size) && isSmall({size.height, size.width});
}

/// Grey pictures too large for an RGBA page, such as patterns drawn many times over, share pages of luminance and
/// alpha. Such a page cannot be drawn into, which growing it would take, so it is made with room for this many of its
/// first picture side by side, and pictures of that size or smaller fill it.
constexpr int kGreyPerPage = 4;

bool sharesAGreyPage(PixelSize size) {
    return kGreyPerPage * (size.width + 2) <= kPageSide && size.height + 2 <= kPageSide;
}

PixelSize greyPageFor(PixelSize size) {
    const auto side = [](int length) { return static_cast<int>(std::bit_ceil(static_cast<unsigned>(length))); };
    return {side(kGreyPerPage * (size.width + 2)), side(size.height + 2)};
}

/// A large picture whose pixels are all grey, as those of white and black pictures that get tinted are, takes half
/// the video memory as luminance and alpha. Small pictures that share a page stay RGBA, as the page is.
TexturePixels forUpload(Image image) {
    if (isSmall(image.size()) || isSmallOnItsSide(image.size())) return image;
    if (auto grey = GreyImage::of(image)) return std::move(*grey);
    return image;
}

GLuint makeGlTexture(PixelSize size, GLenum format, const void* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The rows come without gaps: those of RGBA are a multiple of four bytes long anyway, those of luminance and alpha
    // of two.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexImage2D(GL_TEXTURE_2D, 0, format, size.width, size.height, 0, format, GL_UNSIGNED_BYTE, pixels);
    return name;
}

/// Copies the lower left of one texture into another through a framebuffer that is bound to the source.
bool copyTexture(GLuint from, GLuint to, PixelSize size) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
    glBindTexture(GL_TEXTURE_2D, to);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.width, size.height);
    return true;
}

/// Filtering mixes each point drawn with its neighbouring rows, so a row next to one that is not clear is drawn. Each
/// part of a picture drawn apart costs a rectangle of its own, worth it only for a band of half the picture or more.
Texture::Band bandLeftOut(Rows clear, int pixelRows, Size size) {
    // A picture clear all over is left out whole already.
    if (clear.count() == pixelRows) return {};
    const Rows far{clear.first == 0 ? 0 : clear.first + 1, clear.end == pixelRows ? pixelRows : clear.end - 1};
    if (2 * far.count() < pixelRows) return {};
    const float perRow = size.height / static_cast<float>(pixelRows);
    return {static_cast<float>(far.first) * perRow, static_cast<float>(far.end) * perRow};
}

} // namespace

class AtlasPage {
public:
    /// A page of one picture.
    explicit AtlasPage(const Image& image) : AtlasPage(image.size(), GL_RGBA, image.data()) {}
    explicit AtlasPage(const GreyImage& image) : AtlasPage(image.size(), GL_LUMINANCE_ALPHA, image.data()) {}
    /// A page that pictures share, empty.
    AtlasPage() : AtlasPage({kPageSide, kFirstSharedRows}, GL_RGBA, nullptr) {}
    /// A page that grey pictures share, empty; it does not grow.
    explicit AtlasPage(PixelSize size) : AtlasPage(size, GL_LUMINANCE_ALPHA, nullptr) {}
    ~AtlasPage() { glDeleteTextures(1, &m_glName); }
    AtlasPage(const AtlasPage&) = delete;
    AtlasPage& operator=(const AtlasPage&) = delete;

    unsigned glName() const { return m_glName; }
    PixelSize size() const { return m_packer.page(); }

    /// The picture must be of the page's format.
    template <typename Picture>
    std::optional<PagePacker::Slot> add(const Picture& image) {
        auto slot = m_packer.allocate(image.size());
        while (!slot && m_format == GL_RGBA && grow()) slot = m_packer.allocate(image.size());
        if (!slot) return std::nullopt;
        glBindTexture(GL_TEXTURE_2D, m_glName);
        glTexSubImage2D(GL_TEXTURE_2D, 0, slot->x, slot->y, slot->size.width, slot->size.height, m_format,
                        GL_UNSIGNED_BYTE, image.data());
        return slot;
    }
    void remove(const PagePacker::Slot& slot) { m_packer.release(slot); }

private:
    AtlasPage(PixelSize size, GLenum format, const void* pixels)
        : m_glName(makeGlTexture(size, format, pixels)), m_format(format), m_packer(size) {}
    /// Twice as tall, under the same name, which the batches of the frame being prepared may hold already.
    bool grow();

    GLuint m_glName = 0;
    GLenum m_format = GL_RGBA;
    PagePacker m_packer;
};

bool AtlasPage::grow() {
    const PixelSize size = m_packer.page();
    if (size.height >= kPageSide) return false;
    const PixelSize taller{size.width, std::min(size.height * 2, kPageSide)};

    GLint drawnInto = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnInto);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const GLuint kept = makeGlTexture(size, GL_RGBA, nullptr);
    const bool copied = copyTexture(m_glName, kept, size);
    if (copied) {
        glBindTexture(GL_TEXTURE_2D, m_glName);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, taller.width, taller.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        copyTexture(kept, m_glName, size);
        m_packer.growTo(taller.height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawnInto));
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &kept);
    return copied;
}

GpuImage::GpuImage(std::shared_ptr<AtlasPage> page, std::optional<PagePacker::Slot> slot, bool onItsSide)
    : m_pPage(std::move(page)), m_slot(slot), m_onItsSide(onItsSide) {}

GpuImage::~GpuImage() {
    if (m_slot) m_pPage->remove(*m_slot);
}

unsigned GpuImage::glName() const {
    return m_pPage->glName();
}

GpuImage::PageMap GpuImage::pageMap() const {
    if (!m_slot) return {{0, 0}, {1, 1}};
    // Inside the border. The page's sides are powers of two, so a point is the same texel whatever its height.
    const PixelSize page = m_pPage->size();
    const auto share = [&page](int x, int y) {
        return Vec2{static_cast<float>(x) / static_cast<float>(page.width),
                    static_cast<float>(y) / static_cast<float>(page.height)};
    };
    return {share(m_slot->x + 1, m_slot->y + 1), share(m_slot->size.width - 2, m_slot->size.height - 2), m_onItsSide};
}

const GpuImage& Atlas::place(Texture& texture, int density) {
    if (!texture.m_pGpuImage) {
        const TexturePixels pixels =
            texture.m_pPending ? texture.m_pPending->take() : forUpload(texture.m_source(density));
        texture.m_pPending.reset();
        texture.m_pGpuImage = std::visit(
            [&](const auto& image) {
                texture.m_opaque = image.isOpaque();
                texture.m_clear = image.isClear();
                texture.m_flat = image.isFlat();
                texture.m_clearBand = bandLeftOut(image.clearRowsAcrossMiddle(), image.size().height, texture.m_size);
                return upload(image);
            },
            pixels);
    }
    return *texture.m_pGpuImage;
}

bool Atlas::prepare(Texture& texture, int density, PictureDecoder& decoder) {
    if (texture.m_pGpuImage || texture.m_pPending || texture.m_madeOn != Texture::MadeOn::AnyThread) return false;
    const auto area = static_cast<std::size_t>(texture.m_size.width * texture.m_size.height);
    texture.m_pPending = std::make_shared<PendingPixels>(
        [source = texture.m_source](int made) { return forUpload(source(made)); }, density, area);
    decoder.add(texture.m_pPending);
    return true;
}

std::unique_ptr<GpuImage> Atlas::upload(const Image& image) {
    if (isSmall(image.size())) return uploadToSharedPage(image.withBorder(), m_sharedPages);
    if (isSmallOnItsSide(image.size())) return uploadToSharedPage(image.turned().withBorder(), m_sharedPages, true);
    return std::make_unique<GpuImage>(std::make_shared<AtlasPage>(image), std::nullopt);
}

std::unique_ptr<GpuImage> Atlas::upload(const GreyImage& image) {
    if (sharesAGreyPage(image.size())) return uploadToSharedPage(image.withBorder(), m_greyPages);
    return std::make_unique<GpuImage>(std::make_shared<AtlasPage>(image), std::nullopt);
}

template <typename Picture>
std::unique_ptr<GpuImage> Atlas::uploadToSharedPage(const Picture& image, std::vector<std::weak_ptr<AtlasPage>>& pages,
                                                    bool onItsSide) {
    std::erase_if(pages, [](const auto& page) { return page.expired(); });
    for (const auto& sharedPage : pages) {
        const auto page = sharedPage.lock();
        if (const auto slot = page->add(image)) return std::make_unique<GpuImage>(page, slot, onItsSide);
    }

    std::shared_ptr<AtlasPage> page;
    if constexpr (std::is_same_v<Picture, GreyImage>)
        page = std::make_shared<AtlasPage>(greyPageFor(image.size()));
    else
        page = std::make_shared<AtlasPage>();
    pages.push_back(page);
    return std::make_unique<GpuImage>(page, page->add(image), onItsSide);
}

} // namespace lumidor
