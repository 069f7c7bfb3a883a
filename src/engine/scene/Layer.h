// A node of the screen's size that can listen for touches and keys.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace lumidor {

class Layer : public Node {
public:
    Layer();

    /// Only a flag for the layer's users; it holds no touch back.
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }

    /// From now on the handlers below hear the keys, and the touches that no widget takes, while the layer is in the
    /// scene. A layer that does not listen may still have its handlers called by its owner.
    void listenForInput();

    /// True claims the touch, so that its moves and its end come here too. Other listeners still hear it.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    virtual void onKeyPressed(KeyCode) {}
    virtual void onKeyReleased(KeyCode) {}

protected:
    void onEnter() override;

private:
    bool m_touchEnabled = false;
    bool m_listens = false;
};

} // namespace lumidor
