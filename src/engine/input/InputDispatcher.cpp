/*
 * Carries one touch at a time from beginning to end or cancellation. A touch goes to one widget
 * or, where none takes the point, to the layers that claim it, and later events follow that choice
 * without searching the scene again. A scrolling ancestor may take it over midway. Receivers are
 * held as plain pointers, so forget has to run before a node is destroyed.
 */
#include "engine/input/InputDispatcher.h"

#include "engine/scene/Layer.h"
#include "engine/widget/Widget.h"

#include <algorithm>
#include <utility>

namespace lumidor {
namespace {

bool ancestorsPass(const Node& node, Vec2 location) {
    for (const Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent())
        if (!ancestor->passesTouchToChildren(location)) return false;
    return true;
}

/// The one drawn last: global z first, then the order of the tree.
Widget* topmostWidgetAt(Node& scene, Vec2 location) {
    Widget* topmost = nullptr;
    scene.forEachShown([&](Node& node) {
        auto* widget = dynamic_cast<Widget*>(&node);
        if (!widget || !widget->isEnabled() || !widget->covers(location) || !ancestorsPass(node, location)) return;
        // Equal z lets the later one win: with z of 0, 1 and 1, the third is chosen.
        if (!topmost || widget->getGlobalZOrder() >= topmost->getGlobalZOrder()) topmost = widget;
    });
    return topmost;
}

/// Walks a copy, and passes over the layers that an earlier handler removed.
void forEachRunning(std::vector<Layer*> layers, const std::function<void(Layer&)>& deliver) {
    // The layer drawn last hears first.
    std::sort(layers.begin(), layers.end(), [](const Layer* a, const Layer* b) { return b->isDrawnBefore(*a); });
    for (Layer* layer : layers)
        if (layer->isRunning()) deliver(*layer);
}

} // namespace

void InputDispatcher::touchBegan(Node& scene, Vec2 location) {
    // Closes an unfinished touch for its old receivers before m_touch is overwritten, even while
    // input is off.
    cancelTouch();
    if (!m_enabled) return;

    m_touch = {location, location};
    m_pWidget = topmostWidgetAt(scene, location);
    if (m_pWidget) return m_pWidget->handleTouch(TouchEventType::Began, m_touch);

    offerToListeners([this](Layer& layer) {
        // A layer that its own handler removed is not kept, as forget has already run for it.
        if (layer.onTouchBegan(m_touch) && layer.isRunning()) m_claimers.push_back(&layer);
    });
}

void InputDispatcher::touchMoved(Vec2 location) {
    if (!m_enabled) return cancelTouch();

    m_touch.location = location;
    if (m_pWidget) handOverToScroller();
    if (m_pWidget) m_pWidget->handleTouch(TouchEventType::Moved, m_touch);
    forEachRunning(m_claimers, [this](Layer& layer) { layer.onTouchMoved(m_touch); });
}

void InputDispatcher::handOverToScroller() {
    for (Node* node = m_pWidget; node; node = node->getParent()) {
        auto* scroller = dynamic_cast<Widget*>(node);
        if (!scroller || !scroller->wantsDrag(m_touch)) continue;
        if (scroller == m_pWidget) return;

        // The scroller is stored before the old widget hears of the cancelling, so if that handler
        // removes the scroller, forget clears the pointer and the next line skips it.
        std::exchange(m_pWidget, scroller)->handleTouch(TouchEventType::Cancelled, m_touch);
        // Begins at the start, so the move that follows covers the whole drag: from y 10 to 40,
        // the scroller sees 30.
        if (m_pWidget) m_pWidget->handleTouch(TouchEventType::Began, {m_touch.startLocation, m_touch.startLocation});
        return;
    }
}

void InputDispatcher::touchEnded(Vec2 location) {
    m_touch.location = location;
    finishTouch(m_enabled ? TouchEventType::Ended : TouchEventType::Cancelled);
}

void InputDispatcher::cancelTouch() {
    finishTouch(TouchEventType::Cancelled);
}

void InputDispatcher::finishTouch(TouchEventType how) {
    // Emptied before the call, so a handler that cancels the touch again finds no receiver and
    // none is told twice.
    if (Widget* widget = std::exchange(m_pWidget, nullptr)) widget->handleTouch(how, m_touch);
    forEachRunning(std::exchange(m_claimers, {}), [this, how](Layer& layer) {
        how == TouchEventType::Ended ? layer.onTouchEnded(m_touch) : layer.onTouchCancelled(m_touch);
    });
}

void InputDispatcher::keyPressed(KeyCode key) {
    offerToListeners([key](Layer& layer) { layer.onKeyPressed(key); });
}

void InputDispatcher::keyReleased(KeyCode key) {
    offerToListeners([key](Layer& layer) { layer.onKeyReleased(key); });
}

void InputDispatcher::offerToListeners(const std::function<void(Layer&)>& deliver) {
    if (m_enabled) forEachRunning(m_listeners, deliver);
}

void InputDispatcher::forget(const Node& node) {
    std::erase(m_listeners, &node);
    std::erase(m_claimers, &node);
    if (m_pWidget == &node) m_pWidget = nullptr;
}

} // namespace lumidor
