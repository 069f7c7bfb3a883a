/*
 * Sizes a layer to the visible screen and registers it for input on entering, or at once if
 * already running.
 */
#include "engine/scene/Layer.h"

#include "engine/Director.h"

#include <utility>

namespace lumidor {

Layer::Layer() {
    Node::setContentSize(director().getVisibleSize());
}

void Layer::listenForInput() {
    if (!std::exchange(m_listens, true) && isRunning()) director().input().addListener(*this);
}

void Layer::onEnter() {
    if (m_listens) director().input().addListener(*this);
}

} // namespace lumidor
