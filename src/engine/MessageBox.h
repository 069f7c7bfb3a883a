// The engine's plain message box, for what the player must be told even when the game's own screens cannot load.
#pragma once

#include "engine/input/Touch.h"

#include <deque>
#include <memory>
#include <string>

namespace lumidor {

class Canvas;
class Node;

/// Returns at once. The box covers the scene and takes all input until a tap or a key closes it; further boxes queue.
void showMessageBox(const std::string& message, const std::string& title);

class MessageBoxLayer {
public:
    MessageBoxLayer();
    ~MessageBoxLayer();

    void show(const std::string& message, const std::string& title);
    bool isOpen() const { return !m_boxes.empty(); }
    /// The box on screen, or null.
    Node* current() const { return isOpen() ? m_boxes.front().get() : nullptr; }

    void touch(TouchEventType type);
    void visit(Canvas& canvas) const;

private:
    std::deque<std::unique_ptr<Node>> m_boxes;
    bool m_pressed = false;
};

} // namespace lumidor
