/*
 * Lays pages side by side and brings the view to rest on one of them. Page n rests at an offset of
 * n view widths. When a drag ends, onDragEnded() only chooses m_page; the glide there is left to
 * coast(), while setCurrentPageIndex() jumps.
 */
#include "engine/widget/PageView.h"

#include "engine/render/Canvas.h"

#include <utility>

namespace lumidor {
namespace {

// A page turns when the drag, carried on for this long at its last speed, covers this share of the view.
constexpr float kCarrySeconds = 0.2F;
constexpr float kTurningShare = 0.25F;

} // namespace

PageView::PageView(Size size) : Scroller({-1, 0}) {
    setContentSize(size);
}

Node* PageView::addPage() {
    Node* page = addChild(std::make_unique<Node>());
    page->setContentSize(getContentSize());
    page->setPositionX(offsetOfPage(m_pageCount++));
    return page;
}

void PageView::setCurrentPageIndex(int page) {
    m_page = nearestRealPage(page);
    stopMoving();
    setOffset(offsetOfPage(m_page));
}

void PageView::onDragEnded() {
    // In a view 400 wide, on page 1 at offset 440 with a speed of 400, travel is 440 + 80 - 400 =
    // 120, which passes the 100 needed.
    const float travel = offset() + m_velocity * kCarrySeconds - offsetOfPage(m_page);
    if (std::abs(travel) < kTurningShare * getContentSize().width) return;

    // One page a swipe at most; at either end the page stays the same and the listener is not
    // called.
    const int page = nearestRealPage(m_page + (travel > 0 ? 1 : -1));
    if (std::exchange(m_page, page) != page && m_turnListener) m_turnListener(*this);
}

void PageView::visitContents(Canvas& canvas) {
    const Canvas::Space unclipped = canvas.space();
    Scroller::visitContents(canvas);
    // Undoes the clipping, so that dots may lie outside the view.
    canvas.setSpace(unclipped);
    if (!m_indicator.dot) return;

    const Size dot = m_indicator.dot.rect.size;
    const Vec2 middle = Vec2{getContentSize().width / 2, 0} + m_indicator.offset;
    for (int page = 0; page < m_pageCount; ++page) {
        // Three dots 10 wide with a spacing of 20 sit at -30, 0 and 30.
        const float fromMiddle = (dot.width + m_indicator.spacing) * static_cast<float>(2 * page + 1 - m_pageCount) / 2;
        canvas.drawImage(*m_indicator.dot.texture, m_indicator.dot.rect,
                         {middle + Vec2{fromMiddle, 0} - dot.centre(), dot},
                         {page == m_page ? m_indicator.selectedColor : m_indicator.color});
    }
}

} // namespace lumidor
