// Delivers the one pointer and the keys: to the topmost widget under the finger, or else to the listening layers.
#pragma once

#include "engine/input/Touch.h"

#include <functional>
#include <vector>

namespace lumidor {

class Layer;
class Node;
class Widget;

class InputDispatcher {
public:
    bool isEnabled() const { return m_enabled; }
    /// A touch that goes on while this is off is cancelled, so that no button stays pressed.
    void setEnabled(bool enabled) { m_enabled = enabled; }

    void touchBegan(Node& scene, Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void cancelTouch();
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

    void addListener(Layer& layer) { m_listeners.push_back(&layer); }
    /// The node has left the scene.
    void forget(const Node& node);

private:
    void finishTouch(TouchEventType how);
    void offerToListeners(const std::function<void(Layer&)>& deliver);
    void handOverToScroller();

    bool m_enabled = true;
    Touch m_touch;
    std::vector<Layer*> m_listeners;
    std::vector<Layer*> m_claimers;
    Widget* m_pWidget = nullptr;
};

} // namespace lumidor
