// A view of pages side by side that the finger turns, with a row of dots for the current one.
#pragma once

#include "engine/render/Texture.h"
#include "engine/widget/Scroller.h"

namespace lumidor {

class PageView final : public Scroller {
public:
    struct Indicator {
        SpriteFrame dot; ///< Without one there is no indicator.
        Rgb color{166, 166, 166};
        Rgb selectedColor = kWhite;
        float spacing = 20;
        /// Of the row's middle, from the middle of the view's lower edge.
        Vec2 offset{0, 20};
    };

    explicit PageView(Size size);

    /// Adds an empty page of the view's size and returns it.
    Node* addPage();
    int getPageCount() const { return m_pageCount; }
    int getCurrentPageIndex() const { return m_page; }
    /// At once, and without an event.
    void setCurrentPageIndex(int page);
    /// Called when a swipe has chosen another page.
    void setTurnListener(std::function<void(PageView&)> listener) { m_turnListener = std::move(listener); }
    Indicator& indicator() { return m_indicator; }

protected:
    float maxOffset() const override { return offsetOfPage(m_pageCount - 1); }
    void layOut() override { getInnerContainer().setPositionX(-offset()); }
    bool coast(float dt) override { return approach(offsetOfPage(m_page), dt); }
    void onDragEnded() override;
    void visitContents(Canvas& canvas) override;

private:
    float offsetOfPage(int page) const { return getContentSize().width * static_cast<float>(std::max(0, page)); }
    int nearestRealPage(int page) const { return std::clamp(page, 0, std::max(0, m_pageCount - 1)); }

    int m_pageCount = 0;
    int m_page = 0;
    Indicator m_indicator;
    std::function<void(PageView&)> m_turnListener;
};

} // namespace lumidor
