/*
 * Turns a finger's way along one axis into an offset, with resistance past the ends and motion
 * after release. handleTouch() moves the content at once through drag(), while tick() measures the
 * speed as long as the finger is down and afterwards calls the subclass's coast() until that
 * returns false. New offsets go through setOffset(), which clamps them unless the view bounces and
 * then calls layOut().
 */
#include "engine/widget/Scroller.h"

#include "engine/render/Canvas.h"

#include <utility>

namespace lumidor {
namespace {

// A finger that moves less than this is still tapping.
constexpr float kDragThreshold = 14;
constexpr float kOverscrollResistance = 0.4F;
constexpr float kVelocityMemorySeconds = 0.05F;
constexpr float kApproachRate = 14;
constexpr float kArrived = 0.5F;

} // namespace

Scroller::Scroller(Vec2 axis) : m_axis(axis), m_pContainer(addPart(std::make_unique<Node>())) {}

void Scroller::setContentSize(Size size) {
    Widget::setContentSize(size);
    // The range may have shrunk, so even a bouncing view is brought back into it.
    setOffset(std::clamp(m_offset, 0.0F, maxOffset()));
}

void Scroller::setOffset(float offset) {
    m_offset = m_bounce ? offset : std::clamp(offset, 0.0F, maxOffset());
    layOut();
}

bool Scroller::passesTouchToChildren(Vec2 world) const {
    return isEnabled() && (!m_clipping || covers(world));
}

bool Scroller::wantsDrag(const Touch& touch) const {
    // Once begun, a drag goes on even if the finger returns to its start.
    return m_dragging || std::abs(alongAxis(touch.location) - alongAxis(touch.startLocation)) > kDragThreshold;
}

void Scroller::handleTouch(TouchEventType type, const Touch& touch) {
    const float finger = alongAxis(touch.location);
    switch (type) {
    case TouchEventType::Began:
        m_held = true;
        m_finger = finger;
        m_velocity = m_draggedThisFrame = 0;
        break;
    case TouchEventType::Moved:
        m_dragging = isEnabled() && wantsDrag(touch);
        // m_finger stands still until the drag begins, so the first step also covers the threshold
        // and the content catches up with the finger.
        if (m_dragging) drag(finger - std::exchange(m_finger, finger));
        break;
    case TouchEventType::Cancelled: m_velocity = 0; [[fallthrough]];
    case TouchEventType::Ended:
        m_held = false;
        // A mere tap does not count as a drag's end.
        if (std::exchange(m_dragging, false)) onDragEnded();
        break;
    }
    keepMoving();
}

void Scroller::keepMoving() {
    schedule(kMotionTick, [this](float dt) { tick(dt); });
}

void Scroller::drag(float distance) {
    // Only the part of the way that lies beyond an end meets resistance.
    const auto beyond = [this](float offset) { return offset - std::clamp(offset, 0.0F, maxOffset()); };
    // Undoes the resistance, adds the way and applies it again. With an end at 200, offset 220
    // stands for 250; 10 more make 260, which shows as 224.
    const float pulled = m_offset + beyond(m_offset) * (1 / kOverscrollResistance - 1) + distance;
    setOffset(pulled - beyond(pulled) * (1 - kOverscrollResistance));
    m_draggedThisFrame += distance;
}

void Scroller::tick(float dt) {
    if (dt <= 0) return;
    if (m_held) {
        const float speed = std::exchange(m_draggedThisFrame, 0.0F) / dt;
        // A running average: a finger that rests before it lifts lets the speed fade, so the
        // content is not flung.
        m_velocity = mix(m_velocity, speed, 1 - std::exp(-dt / kVelocityMemorySeconds));
    } else if (!coast(dt)) {
        stopMoving();
    }
}

bool Scroller::approach(float target, float dt) {
    // The exponential makes the pace independent of the frame rate; at 60 frames a second each
    // step covers about a fifth of what is left.
    const float next = mix(m_offset, target, 1 - std::exp(-kApproachRate * dt));
    // Snaps to the target when close, as the steps alone keep shrinking.
    const bool arrived = std::abs(next - target) < kArrived;
    setOffset(arrived ? target : next);
    return !arrived;
}

void Scroller::stopMoving() {
    m_velocity = 0;
    unschedule(kMotionTick);
}

void Scroller::visitContents(Canvas& canvas) {
    if (!m_clipping || canvas.clipToRect(getContentRect())) Widget::visitContents(canvas);
}

} // namespace lumidor
