// A node that takes the touches that begin on it, ahead of every listening layer.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace lumidor {

class Widget : public Node {
public:
    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }

    bool covers(Vec2 world) const { return getContentRect().contains(convertToNodeSpace(world)); }
    virtual void handleTouch(TouchEventType type, const Touch& touch) = 0;
    /// True takes a moving touch away from the widget inside this one on which it began.
    virtual bool wantsDrag(const Touch&) const { return false; }

private:
    bool m_enabled = true;
};

} // namespace lumidor
