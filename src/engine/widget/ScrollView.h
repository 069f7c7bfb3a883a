// A view that scrolls its content up and down, with inertia and a bounce at the ends.
#pragma once

#include "engine/widget/Scroller.h"

namespace lumidor {

class ScrollView final : public Scroller {
public:
    /// Shown while the content moves.
    struct ScrollBar {
        float width = 0; ///< Zero shows none.
        Rgba color{128, 128, 128, 160};
        Vec2 fromCorner{2, 2};
    };

    explicit ScrollView(Size size);

    /// Never smaller than the view.
    Size getInnerContainerSize() const { return getInnerContainer().getContentSize(); }
    void setInnerContainerSize(Size size);
    void setScrollBar(const ScrollBar& bar) { m_bar = bar; }

    /// At once: 0 is the top and 100 the bottom. Beyond them the content springs back to the end when it bounces,
    /// and stops at the end when it does not.
    void jumpToPercentVertical(float percent);
    void jumpToTop() { jumpToPercentVertical(0); }
    float getScrolledPercentVertical() const { return maxOffset() > 0 ? 100 * offset() / maxOffset() : 0; }

protected:
    float maxOffset() const override { return std::max(0.0F, m_innerSize.height - getContentSize().height); }
    void layOut() override;
    bool coast(float dt) override;
    void visitContents(Canvas& canvas) override;

private:
    Size m_innerSize;
    ScrollBar m_bar;
};

} // namespace lumidor
