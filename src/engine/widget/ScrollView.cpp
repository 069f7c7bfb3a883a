/*
 * Moves tall content behind a view, with offset 0 at its top and maxOffset() at its bottom.
 * Scroller handles the finger and calls coast() after release; layOut() turns the offset into the
 * container's place.
 */
#include "engine/widget/ScrollView.h"

#include "engine/render/Canvas.h"

namespace lumidor {
namespace {

// The rates at which the speed dies away, a second.
constexpr float kFriction = 3;
constexpr float kFrictionPastTheEnd = 30;
constexpr float kSlowestCoast = 30;

} // namespace

ScrollView::ScrollView(Size size) : Scroller({0, 1}) {
    setContentSize(size);
}

void ScrollView::setInnerContainerSize(Size size) {
    m_innerSize = size;
    // Setting the same size again clamps the offset to the new range and lays out.
    setContentSize(getContentSize());
}

void ScrollView::jumpToPercentVertical(float percent) {
    stopMoving();
    setOffset(maxOffset() * percent / 100);
    // Only a bouncing view can be outside the range here; the ticks then bring it back.
    if (offset() != std::clamp(offset(), 0.0F, maxOffset())) keepMoving();
}

void ScrollView::layOut() {
    const Size view = getContentSize();
    getInnerContainer().setContentSize({std::max(view.width, m_innerSize.width), view.height + maxOffset()});
    // A view 300 high with content of 500 puts the container at -200 for the top and 0 for the
    // bottom.
    getInnerContainer().setPositionY(offset() - maxOffset());
}

bool ScrollView::coast(float dt) {
    const float nearestRest = std::clamp(offset(), 0.0F, maxOffset());
    m_velocity *= std::exp(-dt * (nearestRest == offset() ? kFriction : kFrictionPastTheEnd));
    // Within the range the target is the offset itself, so this ends the motion at once.
    if (std::abs(m_velocity) < kSlowestCoast) return approach(nearestRest, dt);

    setOffset(offset() + m_velocity * dt);
    return true;
}

void ScrollView::visitContents(Canvas& canvas) {
    Scroller::visitContents(canvas);
    if (m_bar.width <= 0 || maxOffset() <= 0 || !isMoving()) return;

    const Size view = getContentSize();
    const float track = view.height - 2 * m_bar.fromCorner.y;
    const float length = track * view.height / getInnerContainerSize().height;
    // Clamped so that the bar stays on its track during a bounce.
    const float above = (track - length) * std::clamp(offset() / maxOffset(), 0.0F, 1.0F);
    const Vec2 origin{view.width - m_bar.fromCorner.x - m_bar.width, m_bar.fromCorner.y + track - length - above};
    canvas.fillRect({origin, {m_bar.width, length}}, m_bar.color);
}

} // namespace lumidor
