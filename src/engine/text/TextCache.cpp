/*
 * Lays texts out, draws them into pictures and shares the results between callers. A TextBlock
 * breaks and measures its lines once, into a TextLayout; picture() then makes one texture for each
 * outline width, whose source calls TextLayout::render for a given density. TextCache finds a
 * living block by text and style through the weak pointers of m_blocks, while the strong ones in
 * m_recent keep unused blocks alive until trim() or clear() lets them go.
 */
#include "engine/text/TextCache.h"

#include "engine/text/LineBreaker.h"

namespace lumidor {
namespace {

// Texts no label shows that stay ready: at most so many, whose pictures together take at most so much video memory.
// Each stage brings a few texts of its own (its title, its counts), so a bound by number alone would keep some hundred
// stale pictures. The room holds the counts and a few lines of a screen just left; the shared page holds little more
// than what the screens hold themselves.
constexpr std::size_t kRecentBlocks = 200;
// In square points: 65536 holds, say, eight pictures of 256 by 32.
constexpr float kRecentArea = 256 * 256;
constexpr int kMargin = 2;

/// A block of even size keeps a centred label on whole pixels.
int roundUpToEven(float length) {
    // 40 stays 40, while 40.2 and 41 both become 42.
    return 2 * static_cast<int>(std::ceil(length / 2));
}

// Spreads each pixel over a disc, and where discs overlap the strongest alpha wins. Reading one
// image and writing another keeps grown pixels from growing again. The loops stay a radius away
// from the edges so that no target lies outside the image; the margin in pictureSize() leaves that
// border free. The added radius / 2 rounds the disc: radius 2 takes offsets up to a squared length
// of 5, so (1, 2) but not (2, 2).
Image grown(const Image& glyphs, int radius) {
    const PixelSize size = glyphs.size();
    Image result(size);
    for (int y = radius; y < size.height - radius; ++y) {
        for (int x = radius; x < size.width - radius; ++x) {
            const Rgba source = glyphs.at(x, y);
            if (source.a == 0) continue;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                    if (Rgba& target = result.at(x + dx, y + dy);
                        dx * dx + dy * dy <= radius * radius + radius / 2 && target.a < source.a)
                        target = source;
        }
    }
    return result;
}

} // namespace

TextBlock::TextBlock(std::shared_ptr<FontLibrary> fonts, std::string_view text, const TextStyle& style) {
    // Taken before the pointer is moved into the layout, which then keeps the library alive.
    FontLibrary& library = *fonts;
    auto layout = std::make_shared<TextLayout>(
        TextLayout{std::move(fonts), style, std::vector<std::u32string>{}, library.metrics(style.font), {}});
    // Set before the early return, so that a block of empty text has a layout too. The rest is
    // filled in through the non-const pointer, before any picture can share it.
    m_pLayout = layout;
    if (text.empty()) return;
    // Changes the layout's copy only; the cache's key keeps the zero.
    if (layout->style.lineHeight <= 0) layout->style.lineHeight = static_cast<float>(layout->metrics.height);

    layout->lines = breakLines(decodeUtf8(text), [&](std::u32string_view line) {
        return style.wrapWidth <= 0 || static_cast<float>(library.measure(style.font, line)) <= style.wrapWidth;
    });
    int width = 0;
    for (const auto& line : layout->lines) width = std::max(width, library.measure(style.font, line));
    layout->size = {static_cast<float>(roundUpToEven(width)),
                    static_cast<float>(roundUpToEven(layout->style.lineHeight * layout->lineCount()))};
}

PixelSize TextLayout::pictureSize(int outline) const {
    const int margin = 2 * (kMargin + outline);
    const float height = style.lineHeight * (lineCount() - 1) + metrics.height;
    return {roundUpToEven(size.width) + margin, roundUpToEven(height) + margin};
}

Texture& TextBlock::picture(int outline) {
    // References handed out earlier stay valid when another outline is added, as a map does not
    // move its elements.
    if (const auto found = m_pictures.find(outline); found != m_pictures.end()) return found->second;

    const PixelSize pixels = m_pLayout->pictureSize(outline);
    const Size size{static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    const Texture::Source source = [layout = m_pLayout, outline](int density) {
        return layout->render(density, outline);
    };
    return m_pictures.try_emplace(outline, size, source, Texture::MadeOn::AnyThread).first->second;
}

float TextBlock::placedArea() const {
    float area = 0;
    for (const auto& [outline, picture] : m_pictures)
        if (picture.isPlaced()) area += picture.getSize().width * picture.getSize().height;
    return area;
}

Image TextLayout::render(int density, int outline) const {
    const PixelSize pixels = pictureSize(outline);
    Image image({pixels.width * density, pixels.height * density});
    // Rounded before scaling, so that the size is the same in points at each density: 20.4 at
    // density 2 gives 40, not 41.
    const Font font{style.font.name, std::round(style.font.size) * density};
    const int margin = (kMargin + outline) * density;
    for (int i = 0; i < lineCount(); ++i) {
        // The pixels left beside the line at this density. With 32 to spare, a centred line is
        // indented by 16 and a right-aligned one by 32.
        const int spare = image.size().width - 2 * margin - fonts->measure(font, lines[i]);
        const int indent = style.align == HAlign::Left ? 0 : style.align == HAlign::Right ? spare : spare / 2;
        // Each line is rounded from the top, so errors do not add up: an ascent of 18 and a line
        // height of 22.5 give 18, 41 and 63 at density 1.
        const auto baseline = static_cast<int>(std::lround((style.lineHeight * i + metrics.ascent) * density));
        fonts->draw(font, lines[i], image, margin + indent, margin + baseline);
    }
    return outline > 0 ? grown(image, outline * density) : image;
}

std::shared_ptr<TextBlock> TextCache::layOut(const std::string& text, const TextStyle& style) {
    // A new key gets an empty pointer here, which fails to lock and is filled below.
    std::weak_ptr<TextBlock>& known = m_blocks[{text, style}];
    if (auto block = known.lock()) {
        std::erase(m_recent, block);
        m_recent.push_back(block);
        return block;
    }

    auto block = std::make_shared<TextBlock>(m_pFonts, text, style);
    known = block;
    m_recent.push_back(block);
    // The new block cannot be dropped here, since the local pointer holds it as well.
    trim();
    return block;
}

void TextCache::trim() {
    // From the latest back, counting only what nothing but this list holds.
    std::size_t unused = 0;
    float area = 0;
    bool dropped = false;
    for (auto recent = m_recent.rbegin(); recent != m_recent.rend(); ++recent) {
        if (recent->use_count() > 1) continue;
        // The sum keeps what is dropped, so once the room is exceeded all older unused blocks go:
        // with areas of 30000, 30000 and 10000 the third goes, and whatever unused lies behind it.
        area += (*recent)->placedArea();
        if (++unused <= kRecentBlocks && area <= kRecentArea) continue;
        // Emptied in place, as erasing here would upset the iteration; the nulls are swept out
        // below.
        recent->reset();
        dropped = true;
    }
    if (!dropped) return;
    std::erase(m_recent, nullptr);
    std::erase_if(m_blocks, [](const auto& entry) { return entry.second.expired(); });
}

void TextCache::setLanguage(const std::string& code) {
    m_pFonts->setLanguage(code);
    clear();
}

std::u32string TextCache::missingGlyphs(std::string_view text, const Font& font) {
    std::u32string missing;
    for (const char32_t c : decodeUtf8(text))
        if (missing.find(c) == missing.npos && !m_pFonts->hasGlyph(font, c)) missing.push_back(c);
    return missing;
}

// Blocks that labels still hold live on, but the same text asked for again gets a new block.
void TextCache::clear() {
    m_recent.clear();
    m_blocks.clear();
}

} // namespace lumidor
