/*
 * Shows widgets that react to a press and turns touches into their events. Pressable keeps up to
 * three looks and shows one of them by its enabled and pressed state. handleTouch() updates that
 * state and then calls report(), which a Button hands to its listener and a MenuItem narrows down
 * to clicks. A button also keeps a centred title, which sets its size when there is no normal
 * look.
 */
#include "engine/widget/Button.h"

#include "engine/render/Canvas.h"

namespace lumidor {
namespace {

constexpr float kPressedZoom = 1.08F;
constexpr float kDefaultTitleSize = 24;

} // namespace

Pressable::Pressable(Looks looks) {
    setAnchorPoint(kAnchorCentre);
    // The size comes first, because addLook() centres each look in it.
    if (looks.normal) Node::setContentSize(looks.normal->getContentSize());
    m_pNormal = addLook(std::move(looks.normal));
    m_pPressed = addLook(std::move(looks.pressed));
    m_pDisabled = addLook(std::move(looks.disabled));
    showLook();
}

Node* Pressable::addLook(std::unique_ptr<Node> look) {
    if (!look) return nullptr;
    look->setAnchorPoint(kAnchorCentre);
    look->setPosition(getContentSize().centre());
    return addPart(std::move(look));
}

void Pressable::setEnabled(bool enabled) {
    Widget::setEnabled(enabled);
    showLook();
}

void Pressable::showLook() {
    // Disabled wins over pressed.
    const Node* wanted = !isEnabled() ? m_pDisabled : m_pressed ? m_pPressed : nullptr;
    for (Node* look : {m_pNormal, m_pPressed, m_pDisabled})
        if (look) look->setVisible(look == (wanted ? wanted : m_pNormal));
}

void Pressable::handleTouch(TouchEventType type, const Touch& touch) {
    // Tested anew at each event, so a finger that slides off releases the look and one that slides
    // back presses it again.
    const bool onIt = isEnabled() && isShown() && covers(touch.location);
    m_pressed = onIt && (type == TouchEventType::Began || type == TouchEventType::Moved);
    showLook();
    // Reported last, so that a listener already finds the new state. An end on a widget disabled
    // meanwhile also counts as cancelled.
    report(type == TouchEventType::Ended && !onIt ? TouchEventType::Cancelled : type);
}

void Pressable::visitContents(Canvas& canvas) {
    // Only the drawing grows; the content size stays as it was.
    if (m_pressed && m_zoomWhenPressed) {
        Canvas::Space space = canvas.space();
        const Vec2 centre = getContentSize().centre();
        space.transform = space.transform * Transform::translation(centre) *
                          Transform::about(centre, {kPressedZoom, kPressedZoom}, 0);
        canvas.setSpace(space);
    }
    Widget::visitContents(canvas);
}

Label* Button::setTitleLabel(std::unique_ptr<Label> title) {
    if (m_pTitle) m_pTitle->removeFromParent();
    m_pTitle = addPart(std::move(title));
    if (m_pTitle) placeTitle();
    return m_pTitle;
}

void Button::setTitleText(std::string_view text) {
    if (!m_pTitle) setTitleLabel(std::make_unique<Label>("", Font{Font::kSystem, kDefaultTitleSize}));
    m_pTitle->setString(text);
    placeTitle();
}

void Button::placeTitle() {
    // The size must be settled before the title is centred in it.
    if (!getNormalImage()) setContentSize(m_pTitle->getContentSize());
    m_pTitle->setPosition(getContentSize().centre());
}

void Button::report(TouchEventType type) {
    // A copy, since the listener may set another.
    if (const Listener listener = m_listener) listener(*this, type);
}

void MenuItem::report(TouchEventType type) {
    // Pressable has already turned an end outside the item into a cancel, so an end here is a
    // click.
    if (type == TouchEventType::Ended && m_callback) m_callback(*this);
}

} // namespace lumidor
