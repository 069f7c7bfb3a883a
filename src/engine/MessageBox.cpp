/*
 * Builds a message box as one drawn node with three labels and keeps the boxes in a queue, of
 * which the front one is shown. showMessageBox logs the text and hands it to the director's layer,
 * which builds the node at once, so a queued box is centred by the visible rectangle of the moment
 * it was asked for. Touches arrive here without a position, so a tap anywhere closes the front box
 * and uncovers the next.
 */
#include "engine/MessageBox.h"

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"

#include <limits>
#include <utility>

namespace lumidor {
namespace {

constexpr float kPanelWidth = 540;
constexpr float kMargin = 36;
constexpr float kCornerRadius = 24;
constexpr Size kButtonSize{200, 72};
constexpr Rgba kDimmerColor{0, 0, 0, 170};
constexpr Rgb kPanelColor = Rgb::fromHex(0x1d2452);
constexpr Rgb kButtonColor = Rgb::fromHex(0x3ecf8e);

// Goes round counter-clockwise, nine points a corner, each arc starting at the angle where the
// last one ended. The radius must not exceed half the shorter side: a 200 by 72 button with radius
// 24 has its arc centres 76 and 12 from the middle.
std::vector<Vec2> roundedRect(Vec2 centre, Size size, float radius) {
    constexpr int kStepsPerCorner = 8;
    const Vec2 inner = size.centre() - Vec2{radius, radius};
    std::vector<Vec2> outline;
    int quarter = 0;
    for (const Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            const float angle = kPi / 2 * static_cast<float>(quarter * kStepsPerCorner + step) / kStepsPerCorner;
            outline.push_back(centre + inner.scaled(side) + Vec2::fromAngle(angle) * radius);
        }
        ++quarter;
    }
    return outline;
}

std::unique_ptr<Node> buildBox(const std::string& message, const std::string& title) {
    auto box = std::make_unique<DrawNode>();
    box->setPosition(director().getVisibleRect().centre());
    // The text gets 540 - 2 * 36 = 468 units of width; its height is read back below to size the
    // panel.
    const auto addText = [&](const std::string& text, const char* font, float size) {
        return box->addChild(
            std::make_unique<Label>(text, Font{font, size}, Size{kPanelWidth - 2 * kMargin, 0}, HAlign::Centre));
    };
    Label* heading = addText(title, Font::kSystemBold, 36);
    Label* body = addText(message, Font::kSystem, 28);
    Label* caption = addText("OK", Font::kSystemBold, 30);

    const float headingHeight = heading->getContentSize().height;
    const float bodyHeight = body->getContentSize().height;
    // The 3.5 margins are one above the heading, half below it, one above the button and one under
    // it. Texts 40 and 60 high give 40 + 60 + 72 + 126 = 298.
    const float height = headingHeight + bodyHeight + kButtonSize.height + 3.5F * kMargin;
    heading->setPositionY(height / 2 - kMargin - headingHeight / 2);
    body->setPositionY(height / 2 - 1.5F * kMargin - headingHeight - bodyHeight / 2);
    caption->setPositionY(kMargin + kButtonSize.height / 2 - height / 2);
    caption->setColor(kPanelColor);

    // Polygons go from back to front. The dimmer is twice the visible size, which also puts its
    // rounded corners off screen.
    box->drawPolygon(roundedRect({}, director().getVisibleSize() * 2, kCornerRadius), kDimmerColor);
    box->drawPolygon(roundedRect({}, {kPanelWidth, height}, kCornerRadius), kPanelColor);
    box->drawPolygon(roundedRect(caption->getPosition(), kButtonSize, kCornerRadius), kButtonColor);
    box->forEachShown([](Node& node) { node.setGlobalZOrder(std::numeric_limits<float>::max()); });
    return box;
}

} // namespace

void showMessageBox(const std::string& message, const std::string& title) {
    logInfo("message box: {}: {}", title, message);
    director().messageBox().show(message, title);
}

MessageBoxLayer::MessageBoxLayer() = default;

// Defined here, where Node is complete, because the queue deletes nodes that the header only
// declares.
MessageBoxLayer::~MessageBoxLayer() = default;

void MessageBoxLayer::show(const std::string& message, const std::string& title) {
    m_boxes.push_back(buildBox(message, title));
}

void MessageBoxLayer::touch(TouchEventType type) {
    // Moves must leave m_pressed alone, or a finger that slides a little could not close the box.
    // Any other type replaces it, so only an end that directly follows a beginning counts as a
    // tap.
    if (type == TouchEventType::Moved) return;
    // A finger that was already down when the box opened must not close it unread.
    if (std::exchange(m_pressed, type == TouchEventType::Began) && type == TouchEventType::Ended) m_boxes.pop_front();
}

void MessageBoxLayer::visit(Canvas& canvas) const {
    if (isOpen()) current()->visit(canvas);
}

} // namespace lumidor
