// Widgets that are pressed: buttons, which report every step of a touch, and menu items, which report a click.
#pragma once

#include "engine/scene/Label.h"
#include "engine/widget/Widget.h"

namespace lumidor {

/// What a pressable widget shows. The normal look sets its size and stands in for one that is missing.
struct Looks {
    std::unique_ptr<Node> normal;
    std::unique_ptr<Node> pressed;
    std::unique_ptr<Node> disabled;
};

class Pressable : public Widget {
public:
    explicit Pressable(Looks looks);

    Node* getNormalImage() const { return m_pNormal; }
    bool isPressed() const { return m_pressed; }
    void setEnabled(bool enabled) override;
    /// Whether the look grows a little under the finger.
    void setPressedActionEnabled(bool zoom) { m_zoomWhenPressed = zoom; }

    void handleTouch(TouchEventType type, const Touch& touch) final;

protected:
    /// A touch that ends outside the widget is reported as cancelled.
    virtual void report(TouchEventType type) = 0;
    void visitContents(Canvas& canvas) override;

private:
    Node* addLook(std::unique_ptr<Node> look);
    void showLook();

    Node* m_pNormal;
    Node* m_pPressed;
    Node* m_pDisabled;
    bool m_pressed = false;
    bool m_zoomWhenPressed = false;
};

class Button final : public Pressable {
public:
    using Listener = std::function<void(Button& sender, TouchEventType type)>;

    explicit Button(Looks looks = {}) : Pressable(std::move(looks)) {}

    void addTouchEventListener(Listener listener) { m_listener = std::move(listener); }

    Label* getTitleLabel() const { return m_pTitle; }
    /// The title is centred. A button without an image takes its size.
    Label* setTitleLabel(std::unique_ptr<Label> title);
    void setTitleText(std::string_view text);

protected:
    void report(TouchEventType type) override;

private:
    void placeTitle();

    Listener m_listener;
    Label* m_pTitle = nullptr;
};

class MenuItem final : public Pressable {
public:
    using Callback = std::function<void(MenuItem& sender)>;

    MenuItem(Looks looks, Callback callback) : Pressable(std::move(looks)), m_callback(std::move(callback)) {}

protected:
    void report(TouchEventType type) override;

private:
    Callback m_callback;
};

/// Groups menu items. They work just as well as the children of any other node.
class Menu final : public Node {};

} // namespace lumidor
