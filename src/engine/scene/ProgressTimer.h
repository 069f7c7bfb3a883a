// A sprite that shows a share of its picture: a bar that grows, or a sector that sweeps.
#pragma once

#include "engine/scene/Sprite.h"

namespace lumidor {

class ProgressTimer final : public Sprite {
public:
    enum class Type { Bar, Radial };

    ProgressTimer(const SpriteFrame& frame, Type type) : Sprite(frame), m_type(type) {}

    float getPercentage() const { return m_percentage; }
    /// Kept within 0 to 100.
    void setPercentage(float percentage) { m_percentage = percentage > 0 ? std::min(percentage, 100.0F) : 0; }
    /// From 0 to 1 across the picture: where a bar grows from, or what a sector turns about.
    void setMidpoint(Vec2 midpoint) { m_midpoint = midpoint; }
    /// Per axis, 1 where a bar grows and 0 where it is always whole.
    void setBarChangeRate(Vec2 rate) { m_barChangeRate = rate; }
    /// A sector sweeps clockwise from 12 o'clock unless it is reversed.
    void setReverseDirection(bool reverse) { m_reverse = reverse; }

protected:
    void draw(Canvas& canvas) override;

private:
    /// Triangles, from 0 to 1 across the picture.
    std::vector<Vec2> barShape() const;
    std::vector<Vec2> sectorShape() const;

    Type m_type;
    float m_percentage = 0;
    Vec2 m_midpoint = kAnchorCentre;
    Vec2 m_barChangeRate{1, 0};
    bool m_reverse = false;
};

/// From the percentage that the timer shows when the action starts.
Action progressTo(float duration, float percentage);
Action progressFromTo(float duration, float from, float to);

} // namespace lumidor
