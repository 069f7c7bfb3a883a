// Texts laid out and ready to draw, shared between labels and kept for a while after their last use.
#pragma once

#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"

#include <deque>

namespace lumidor {

/// What a block's pictures are drawn from. Their sources share it, as a picture may be drawn on a worker thread after
/// its block is gone.
struct TextLayout {
    std::shared_ptr<FontLibrary> fonts;
    TextStyle style;
    std::vector<std::u32string> lines;
    FontMetrics metrics;
    Size size;

    int lineCount() const { return static_cast<int>(lines.size()); }
    PixelSize pictureSize(int outline) const;
    Image render(int density, int outline) const;
};

/// The pictures are white, so one block serves labels of every colour.
class TextBlock {
public:
    TextBlock(std::shared_ptr<FontLibrary> fonts, std::string_view text, const TextStyle& style);

    Size getSize() const { return m_pLayout->size; }
    int getLineCount() const { return m_pLayout->lineCount(); }
    /// The glyphs, grown by the outline's width. It is centred on the block and larger than it.
    Texture& picture(int outline);
    /// What its pictures take in video memory, in square points.
    float placedArea() const;

private:
    std::shared_ptr<const TextLayout> m_pLayout;
    std::map<int, Texture> m_pictures;
};

/// A text that no label shows any longer is kept while it is among the latest asked for and its pictures fit a
/// small room, so that a label made again soon, as a screen is rebuilt, needs no font work.
class TextCache {
public:
    std::shared_ptr<TextBlock> layOut(const std::string& text, const TextStyle& style);
    /// Lets go the texts kept longest beyond that room; worth calling once labels have gone.
    void trim();
    void setLanguage(const std::string& code);
    void clear();
    /// The characters of the text that no face can draw in the font, each once.
    std::u32string missingGlyphs(std::string_view text, const Font& font);

private:
    std::shared_ptr<FontLibrary> m_pFonts = std::make_shared<FontLibrary>();
    std::map<std::pair<std::string, TextStyle>, std::weak_ptr<TextBlock>> m_blocks;
    /// Every block handed out lately, in use or not, the latest at the back.
    std::deque<std::shared_ptr<TextBlock>> m_recent;
};

} // namespace lumidor
