/*
 * Lays the text out into a shared block whenever the text, font or line height changes, and draws
 * by placing pictures of that block. The content size follows from the box and the block, and the
 * text rectangle from the content size and the alignment. Shadow, outline and glyphs are all
 * centred on that rectangle, so they stay aligned whatever the size of their pictures.
 */
#include "engine/scene/Label.h"

#include "engine/Director.h"
#include "engine/render/Canvas.h"
#include "engine/text/TextCache.h"

#include <tuple>

namespace lumidor {

Label::Label(std::string text, Font font, Size box, HAlign hAlign, VAlign vAlign)
    : m_text(std::move(text)), m_style{std::move(font), box.width, hAlign}, m_box(box), m_vAlign(vAlign) {
    setAnchorPoint(kAnchorCentre);
    layOut();
}

void Label::setString(std::string_view text) {
    // Spares a new layout when a caller sets the same text again.
    if (text == m_text) return;
    m_text = text;
    layOut();
}

void Label::setFont(Font font) {
    m_style.font = std::move(font);
    layOut();
}

void Label::setLineHeight(float height) {
    m_style.lineHeight = height;
    layOut();
}

Size Label::getTextSize() const {
    return m_pBlock->getSize();
}

Rect Label::getTextRect() const {
    // The share of the spare room that goes to the left of the text and below it, as y runs
    // upward.
    const Vec2 share{m_style.align == HAlign::Left    ? 0
                     : m_style.align == HAlign::Right ? 1
                                                      : 0.5F,
                     m_vAlign == VAlign::Bottom ? 0
                     : m_vAlign == VAlign::Top  ? 1
                                                : 0.5F};
    // Negative where the text is larger than its box: 30 high in a box of 20, aligned to the top,
    // it starts at -10 and runs out below.
    const Vec2 spare = getContentSize().asVec2() - getTextSize().asVec2();
    return {spare.scaled(share), getTextSize()};
}

int Label::getLineCount() const {
    return m_pBlock->getLineCount();
}

void Label::enableOutline(Rgba color, int width) {
    m_outlineColor = color;
    m_outlineWidth = std::max(0, width);
}

void Label::enableShadow(Rgba color, Vec2 offset) {
    m_shadowColor = color;
    m_shadowOffset = offset;
}

// Must follow every change to the text or style, since the size, line count and pictures all come
// from the block. Colours, outline and shadow need no new layout.
void Label::layOut() {
    m_pBlock = director().texts().layOut(m_text, m_style);
    const Size text = getTextSize();
    setContentSize({m_box.width > 0 ? m_box.width : text.width, m_box.height > 0 ? m_box.height : text.height});
}

void Label::draw(Canvas& canvas) {
    if (m_text.empty()) return;
    // From back to front, as each picture covers the one before. The shadow takes the outline's
    // width so that it matches the silhouette of the outlined text.
    if (isShadowEnabled()) drawPicture(canvas, m_outlineWidth, m_shadowOffset, m_shadowColor);
    if (m_outlineWidth > 0) drawPicture(canvas, m_outlineWidth, {}, m_outlineColor);
    drawPicture(canvas, 0, {}, m_textColor);
}

Rect Label::getInkRect() const {
    // An edge pixel counts where its glyph covers at least half of it, as the eye sees the letter end there.
    constexpr std::uint8_t kInked = 128;
    if (m_text.empty() || !m_pBlock) return {};
    const Texture& picture = m_pBlock->picture(0);
    // Makes the pixels anew on each call, so it is too costly to ask for every frame.
    const Image pixels = picture.pixels(1);
    const PixelSize count = pixels.size();
    // The bounds start inside out, so the first inked pixel sets all four, and right stays below
    // left if there is none.
    int left = count.width;
    int right = -1;
    int top = count.height;
    int bottom = -1;
    for (int y = 0; y < count.height; ++y)
        for (int x = 0; x < count.width; ++x)
            if (pixels.at(x, y).a >= kInked)
                std::tie(left, right, top, bottom) =
                    std::tuple{std::min(left, x), std::max(right, x), std::min(top, y), std::max(bottom, y)};
    if (right < left) return {};
    const Size size = picture.getSize();
    // Points per pixel, as the picture's size in points need not equal its pixel count.
    const float across = size.width / static_cast<float>(count.width);
    const float upward = size.height / static_cast<float>(count.height);
    const Vec2 corner = getTextRect().centre() - size.centre();
    // Pixel rows count from the top but the label's y runs upward, so rows are flipped. With 20
    // rows inked from 4 to 15, the rectangle runs from 20 - 1 - 15 = 4 to 20 - 4 = 16, which is 12
    // rows.
    return Rect::between(
        corner + Vec2{static_cast<float>(left) * across, static_cast<float>(count.height - 1 - bottom) * upward},
        corner + Vec2{static_cast<float>(right + 1) * across, static_cast<float>(count.height - top) * upward});
}

void Label::drawPicture(Canvas& canvas, int outline, Vec2 offset, Rgba color) const {
    const Vec2 centre = getTextRect().centre() + offset;

    // Its size is asked for separately from the text's, so the centre is what the two share.
    Texture& picture = m_pBlock->picture(outline);
    const Size size = picture.getSize();
    canvas.drawImage(picture, {{}, size}, {centre - size.centre(), size}, {color * drawColor()});
}

} // namespace lumidor
