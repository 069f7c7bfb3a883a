// A node that shows a text.
#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace lumidor {

class TextBlock;

class Label final : public Node {
public:
    /// A side of the box that is zero follows the text. Text that is higher than its box is still drawn whole.
    Label(std::string text, Font font, Size box = {}, HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top);

    const std::string& getString() const { return m_text; }
    void setString(std::string_view text);
    const Font& getFont() const { return m_style.font; }
    void setFont(Font font);
    void setLineHeight(float height);
    /// What the text itself takes up, whatever the box.
    Size getTextSize() const;
    /// The box it was made with; a side that is zero follows the text.
    Size getBox() const { return m_box; }
    /// Where the text lies in the label's own space, placed in the content by the alignment.
    Rect getTextRect() const;
    int getLineCount() const;
    /// The part of the text rectangle that its glyphs ink, by the pixels of its picture; empty for a blank text.
    Rect getInkRect() const;

    /// Multiplies with the node's colour.
    Rgba getTextColor() const { return m_textColor; }
    void setTextColor(Rgba color) { m_textColor = color; }
    /// The colour the glyphs are drawn in: the text colour with the node's own.
    Rgba getDrawnTextColor() const { return m_textColor * drawColor(); }
    void enableOutline(Rgba color, int width);
    int getOutlineSize() const { return m_outlineWidth; }
    Rgba getDrawnOutlineColor() const { return m_outlineColor * drawColor(); }
    void enableShadow(Rgba color, Vec2 offset);
    bool isShadowEnabled() const { return m_shadowColor.a > 0; }

protected:
    void draw(Canvas& canvas) override;

private:
    void layOut();
    void drawPicture(Canvas& canvas, int outline, Vec2 offset, Rgba color) const;

    std::string m_text;
    TextStyle m_style;
    Size m_box;
    VAlign m_vAlign;
    std::shared_ptr<TextBlock> m_pBlock;
    Rgba m_textColor;
    Rgba m_outlineColor;
    int m_outlineWidth = 0;
    Rgba m_shadowColor = kTransparent;
    Vec2 m_shadowOffset;
};

} // namespace lumidor
