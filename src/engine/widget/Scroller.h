// The common part of scroll views and page views: a container that the finger drags along one axis.
#pragma once

#include "engine/widget/Widget.h"

namespace lumidor {

class Scroller : public Widget {
public:
    void setClippingEnabled(bool clip) { m_clipping = clip; }
    void setBounceEnabled(bool bounce) { m_bounce = bounce; }
    /// The parent of whatever is added to the view.
    Node& getInnerContainer() const { return *m_pContainer; }

    void setContentSize(Size size) override;
    bool passesTouchToChildren(Vec2 world) const override;
    bool wantsDrag(const Touch& touch) const override;
    void handleTouch(TouchEventType type, const Touch& touch) override;

protected:
    /// The axis is the unit direction in which the content moves as the offset grows.
    explicit Scroller(Vec2 axis);

    /// How far the content is scrolled, from 0 to maxOffset and a little beyond during a bounce.
    float offset() const { return m_offset; }
    void setOffset(float offset);
    virtual float maxOffset() const = 0;
    /// Sizes and places the container for the view's size and the offset.
    virtual void layOut() = 0;
    /// Called once a frame from the finger's release until it returns false.
    virtual bool coast(float dt) = 0;
    virtual void onDragEnded() {}
    /// One frame of an easing towards the offset; false on arrival.
    bool approach(float target, float dt);
    /// Coasts from the next frame on, as after a release.
    void keepMoving();
    void stopMoving();
    bool isMoving() const { return isScheduled(kMotionTick); }

    Node& childHolder() override { return *m_pContainer; }
    void visitContents(Canvas& canvas) override;

    /// Offset a second.
    float m_velocity = 0;

private:
    static constexpr const char* kMotionTick = "motion";

    float alongAxis(Vec2 world) const { return convertToNodeSpace(world).dot(m_axis); }
    void drag(float distance);
    void tick(float dt);

    Vec2 m_axis;
    Node* m_pContainer;
    float m_offset = 0;
    float m_finger = 0;
    float m_draggedThisFrame = 0;
    bool m_held = false;
    bool m_dragging = false;
    bool m_clipping = true;
    bool m_bounce = true;
};

} // namespace lumidor
