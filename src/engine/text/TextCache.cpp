#include "engine/text/TextCache.h"

#include "engine/text/LineBreaker.h"

namespace lumidor {
namespace {

// Texts no label shows that stay ready: at most so many, whose pictures together take at most so much video memory.
// Each stage brings a few texts of its own (its title, its counts), so a bound by number alone would keep some hundred
// stale pictures. The room holds the counts and a few lines of a screen just left; the shared page holds little more
// than what the screens hold themselves.
constexpr std::size_t kRecentBlocks = 200;
constexpr float kRecentArea = 256 * 256;
constexpr int kMargin = 2;

/// A block of even size keeps a centred label on whole pixels.
int roundUpToEven(float length) {
    return 2 * static_cast<int>(std::ceil(length / 2));
}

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

TextBlock::TextBlock(FontLibrary& fonts, std::string_view text, const TextStyle& style)
    : m_fonts(fonts), m_style(style), m_metrics(fonts.metrics(style.font)) {
    if (text.empty()) return;
    if (m_style.lineHeight <= 0) m_style.lineHeight = static_cast<float>(m_metrics.height);

    m_lines = breakLines(decodeUtf8(text), [&](std::u32string_view line) {
        return style.wrapWidth <= 0 || static_cast<float>(fonts.measure(style.font, line)) <= style.wrapWidth;
    });
    int width = 0;
    for (const auto& line : m_lines) width = std::max(width, fonts.measure(style.font, line));
    m_size = {static_cast<float>(roundUpToEven(width)),
              static_cast<float>(roundUpToEven(m_style.lineHeight * getLineCount()))};
}

PixelSize TextBlock::pictureSize(int outline) const {
    const int margin = 2 * (kMargin + outline);
    const float height = m_style.lineHeight * (getLineCount() - 1) + m_metrics.height;
    return {roundUpToEven(m_size.width) + margin, roundUpToEven(height) + margin};
}

Texture& TextBlock::picture(int outline) {
    if (const auto found = m_pictures.find(outline); found != m_pictures.end()) return found->second;

    const PixelSize pixels = pictureSize(outline);
    const Size size{static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    const Texture::Source source = [this, outline](int density) { return render(density, outline); };
    return m_pictures.try_emplace(outline, size, source).first->second;
}

float TextBlock::placedArea() const {
    float area = 0;
    for (const auto& [outline, picture] : m_pictures)
        if (picture.isPlaced()) area += picture.getSize().width * picture.getSize().height;
    return area;
}

Image TextBlock::render(int density, int outline) const {
    const PixelSize size = pictureSize(outline);
    Image image({size.width * density, size.height * density});
    const Font font{m_style.font.name, std::round(m_style.font.size) * density};
    const int margin = (kMargin + outline) * density;
    for (int i = 0; i < getLineCount(); ++i) {
        const int spare = image.size().width - 2 * margin - m_fonts.measure(font, m_lines[i]);
        const int indent = m_style.align == HAlign::Left ? 0 : m_style.align == HAlign::Right ? spare : spare / 2;
        const auto baseline = static_cast<int>(std::lround((m_style.lineHeight * i + m_metrics.ascent) * density));
        m_fonts.draw(font, m_lines[i], image, margin + indent, margin + baseline);
    }
    return outline > 0 ? grown(image, outline * density) : image;
}

std::shared_ptr<TextBlock> TextCache::layOut(const std::string& text, const TextStyle& style) {
    std::weak_ptr<TextBlock>& known = m_blocks[{text, style}];
    if (auto block = known.lock()) {
        std::erase(m_recent, block);
        m_recent.push_back(block);
        return block;
    }

    auto block = std::make_shared<TextBlock>(m_fonts, text, style);
    known = block;
    m_recent.push_back(block);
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
        area += (*recent)->placedArea();
        if (++unused <= kRecentBlocks && area <= kRecentArea) continue;
        recent->reset();
        dropped = true;
    }
    if (!dropped) return;
    std::erase(m_recent, nullptr);
    std::erase_if(m_blocks, [](const auto& entry) { return entry.second.expired(); });
}

void TextCache::setLanguage(const std::string& code) {
    m_fonts.setLanguage(code);
    clear();
}

std::u32string TextCache::missingGlyphs(std::string_view text, const Font& font) {
    std::u32string missing;
    for (const char32_t c : decodeUtf8(text))
        if (missing.find(c) == missing.npos && !m_fonts.hasGlyph(font, c)) missing.push_back(c);
    return missing;
}

void TextCache::clear() {
    m_recent.clear();
    m_blocks.clear();
}

} // namespace lumidor
