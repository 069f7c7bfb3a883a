#include "engine/render/Atlas.h"

#include <GLES2/gl2.h>

namespace lumidor {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLargestSharedHeight = 400;
constexpr int kLargestSharedArea = 200'000;

bool isSmall(PixelSize size) {
    return size.height <= kLargestSharedHeight && size.width + 2 <= kPageSide &&
           size.width * size.height <= kLargestSharedArea;
}

} // namespace

class AtlasPage {
public:
    AtlasPage(PixelSize size, const Rgba* pixels) {
        glGenTextures(1, &m_glName);
        glBindTexture(GL_TEXTURE_2D, m_glName);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    ~AtlasPage() { glDeleteTextures(1, &m_glName); }
    AtlasPage(const AtlasPage&) = delete;
    AtlasPage& operator=(const AtlasPage&) = delete;

    unsigned glName() const { return m_glName; }

    std::optional<ShelfPacker::Slot> add(const Image& image) {
        const auto slot = m_packer.allocate(image.size());
        if (!slot) return std::nullopt;
        glBindTexture(GL_TEXTURE_2D, m_glName);
        glTexSubImage2D(GL_TEXTURE_2D, 0, slot->x, slot->y, slot->size.width, slot->size.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, image.data());
        return slot;
    }
    void remove(const ShelfPacker::Slot& slot) { m_packer.release(slot); }

private:
    GLuint m_glName = 0;
    ShelfPacker m_packer{kPageSide};
};

GpuImage::GpuImage(std::shared_ptr<AtlasPage> page, std::optional<ShelfPacker::Slot> slot)
    : m_pPage(std::move(page)), m_slot(slot) {
    if (!slot) return;
    const auto onPage = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)} / kPageSide; };
    // Inside the border.
    m_area = Rect::between(onPage(slot->x + 1, slot->y + 1),
                           onPage(slot->x + slot->size.width - 1, slot->y + slot->size.height - 1));
}

GpuImage::~GpuImage() {
    if (m_slot) m_pPage->remove(*m_slot);
}

unsigned GpuImage::glName() const {
    return m_pPage->glName();
}

const GpuImage& Atlas::place(Texture& texture, int density) {
    if (!texture.m_pGpuImage) {
        const Image image = texture.m_pPending ? texture.m_pPending->take() : texture.m_source(density);
        texture.m_pPending.reset();
        texture.m_opaque = image.isOpaque();
        texture.m_clear = image.isClear();
        texture.m_pGpuImage =
            isSmall(image.size())
                ? uploadToSharedPage(image.withBorder())
                : std::make_unique<GpuImage>(std::make_shared<AtlasPage>(image.size(), image.data()), std::nullopt);
    }
    return *texture.m_pGpuImage;
}

void Atlas::prepare(Texture& texture, int density) {
    if (texture.m_pGpuImage || texture.m_pPending || texture.m_madeOn != Texture::MadeOn::AnyThread) return;
    const auto area = static_cast<std::size_t>(texture.m_size.width * texture.m_size.height);
    texture.m_pPending = std::make_shared<PendingPixels>(texture.m_source, density, area);
    m_decoder.add(texture.m_pPending);
}

std::unique_ptr<GpuImage> Atlas::uploadToSharedPage(const Image& image) {
    std::erase_if(m_sharedPages, [](const auto& page) { return page.expired(); });
    for (const auto& sharedPage : m_sharedPages) {
        const auto page = sharedPage.lock();
        if (const auto slot = page->add(image)) return std::make_unique<GpuImage>(page, slot);
    }

    const auto page = std::make_shared<AtlasPage>(PixelSize{kPageSide, kPageSide}, nullptr);
    m_sharedPages.push_back(page);
    return std::make_unique<GpuImage>(page, page->add(image));
}

} // namespace lumidor
