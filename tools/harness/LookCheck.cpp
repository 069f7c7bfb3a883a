#include "harness/LookCheck.h"

#include "engine/Director.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/TextCache.h"
#include "engine/widget/Button.h"
#include "engine/widget/Scroller.h"
#include "present/GameMath.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace lumidor {
namespace {

// Advances are exact, so a point of slack is for rounding alone.
constexpr float kSlack = 1;
// A line is as high as the font's ascent and descent with its gap; the glyphs leave this share of it empty above
// and below, so a box may be that much lower than the line without cutting a letter.
constexpr float kLeadingShare = 0.2F;
// A picture is drawn solidly where its pixels are at least this opaque; a soft glow or shadow about it is not.
constexpr std::uint8_t kSolidAlpha = 192;
// A picture thinner than this is a line or a dot.
constexpr float kThinnest = 16;
// A number tucked under the rim of its coin touches it on purpose; text that crosses this far into a picture covers
// part of it.
constexpr float kRunIntoDepth = 10;
// Marks of the language tables that the game fills in before it shows a text.
constexpr std::array<std::string_view, 3> kPlaceholders{"%s", "%d", "%n"};

/// The text's rectangle in the label's own space, less the empty leading above and below its lines.
Rect inkRect(const Label& label) {
    const Rect text = label.getTextRect();
    const float lineHeight = text.size.height / static_cast<float>(std::max(1, label.getLineCount()));
    const float inset = lineHeight * kLeadingShare;
    return {{text.origin.x, text.origin.y + inset}, {text.size.width, std::max(0.0F, text.size.height - 2 * inset)}};
}

/// By how far the inner rectangle reaches out of the outer one on its worst side; zero or less when it lies inside.
float overhang(const Rect& inner, const Rect& outer) {
    return std::max({outer.minX() - inner.minX(), inner.maxX() - outer.maxX(), outer.minY() - inner.minY(),
                     inner.maxY() - outer.maxY()});
}

bool isClipping(const Node& node) {
    return dynamic_cast<const Scroller*>(&node) || dynamic_cast<const ClippingNode*>(&node);
}

/// A button or a picture that stands still and is more than a line: one on its way somewhere, such as a flying coin,
/// is passing by, and a text may cross a guide line or lie on it.
bool isPicture(const Node& node) {
    const Rect bounds = node.getWorldBoundingBox();
    return (dynamic_cast<const Pressable*>(&node) || dynamic_cast<const Sprite*>(&node)) && !node.hasRunningActions() &&
           std::min(bounds.size.width, bounds.size.height) >= kThinnest;
}

bool endsTheSearch(const Node& node) {
    return isClipping(node) || dynamic_cast<const Layer*>(&node) || dynamic_cast<const Scene*>(&node);
}

/// The button or picture that the label is drawn on, if any: the smallest of those around it (up its parents, before
/// a layer, a clip or the scene) and those drawn behind it beside it, among them whose bounds hold its centre. So a
/// caption beside an icon is no part of the icon, and a badge's text belongs to the badge, not to its button.
const Node* boxOf(const Label& label, const Rect& ink) {
    const Vec2 centre = label.convertToWorldSpace(label.getContentRect().centre());
    const Node* best = nullptr;
    float bestArea = 0;
    const auto consider = [&](const Node& node) {
        const Rect bounds = node.getWorldBoundingBox();
        // A wholly see-through picture, such as a glow waiting to flash, is not what the text is written on; nor is
        // a stroke thinner than the text, such as a line that ends under a numbered bulb.
        if (!isPicture(node) || node.getOpacity() == 0 || !bounds.contains(centre)) return;
        if (std::min(bounds.size.width, bounds.size.height) < ink.size.height) return;
        const float area = bounds.size.width * bounds.size.height;
        if (!best || area < bestArea) std::tie(best, bestArea) = std::pair{&node, area};
    };
    if (Node* parent = label.getParent()) {
        for (const Node* sibling : parent->getChildren())
            if (sibling != &label && sibling->isShown() && sibling->isDrawnBefore(label)) consider(*sibling);
    }
    for (const Node* node = label.getParent(); node && !endsTheSearch(*node); node = node->getParent()) consider(*node);
    return best;
}

/// A picture beside the label, drawn before or after it, that the text runs into: one whose bounds the text crosses
/// though they do not hold the label's centre.
const Node* pictureRunInto(const Label& label, const Rect& ink) {
    Node* parent = label.getParent();
    if (!parent) return nullptr;
    const Vec2 centre = label.convertToWorldSpace(label.getContentRect().centre());
    for (const Node* sibling : parent->getChildren()) {
        if (sibling == &label || !sibling->isShown() || !isPicture(*sibling) || sibling->getOpacity() == 0) continue;
        const Rect bounds = sibling->getWorldBoundingBox();
        if (bounds.contains(centre)) continue;
        const Rect common = bounds.intersection(ink);
        if (common.size.width > kRunIntoDepth && common.size.height > kRunIntoDepth) return sibling;
    }
    return nullptr;
}

/// The part of a sprite's picture that is drawn solidly, in the sprite's own space: its frame less the clear, glowing
/// or shaded rows and columns about it, as a popup's board is often drawn on a canvas the size of the screen. The
/// whole frame where the pixels cannot tell (a nine-slice picture, a mirrored one, or no pixels at all), and nothing
/// where none of it is solid.
Rect solidPart(const Sprite& sprite) {
    const Rect whole{{}, sprite.getContentSize()};
    const SpriteFrame& frame = sprite.getSpriteFrame();
    if (!frame || dynamic_cast<const NineSliceSprite*>(&sprite) || sprite.isFlippedX() || sprite.isFlippedY())
        return whole;
    const Image pixels = frame.texture->pixels(1);
    const float density = static_cast<float>(pixels.size().width) / frame.texture->getSize().width;
    const int left = std::max(0, static_cast<int>(frame.rect.minX() * density));
    const int top = std::max(0, static_cast<int>(frame.rect.minY() * density));
    const int right = std::min(pixels.size().width, static_cast<int>(std::ceil(frame.rect.maxX() * density)));
    const int bottom = std::min(pixels.size().height, static_cast<int>(std::ceil(frame.rect.maxY() * density)));
    if (right <= left || bottom <= top) return whole;
    int low = right;
    int high = left - 1;
    int up = bottom;
    int down = top - 1;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            if (pixels.at(x, y).a < kSolidAlpha) continue;
            low = std::min(low, x);
            high = std::max(high, x);
            up = std::min(up, y);
            down = std::max(down, y);
        }
    // Nothing of it is solid, as a halo that a skin leaves clear.
    if (high < low) return {};
    // Pixels to the sprite's own space, whose content size may stretch its frame, y up.
    const float across = whole.size.width / static_cast<float>(right - left);
    const float upward = whole.size.height / static_cast<float>(bottom - top);
    return Rect::between({static_cast<float>(low - left) * across, static_cast<float>(bottom - 1 - down) * upward},
                         {static_cast<float>(high + 1 - left) * across, static_cast<float>(bottom - up) * upward});
}

bool isClipped(const Node& node) {
    for (const Node* parent = node.getParent(); parent; parent = parent->getParent())
        if (isClipping(*parent)) return true;
    return false;
}

std::string codesOf(std::u32string_view characters) {
    std::string codes;
    for (const char32_t c : characters) codes += fmt::format("{}U+{:04X}", codes.empty() ? "" : " ", unsigned{c});
    return codes;
}

class Checker {
public:
    explicit Checker(const Rect& screen) : m_screen(screen) {}

    void check(const Label& label) {
        const Rect ink = inkRect(label);
        const Rect world = label.getNodeToWorldTransform().boundsOf(ink);
        const bool onScreen = m_screen.intersects(world) && !world.empty();
        if (!onScreen) return;
        const std::string& text = label.getString();

        const Size box = label.getBox();
        if (box.width > 0 && ink.size.width > box.width + kSlack)
            report(label, fmt::format("is {:.0f} points wider than its box", ink.size.width - box.width));
        if (box.height > 0 && ink.size.height > box.height + kSlack)
            report(label, fmt::format("is {:.0f} points higher than its box", ink.size.height - box.height));
        // A turned label's bounds are wider than its text, so only a straight one is held to the pictures about it.
        if (label.getNodeToWorldTransform().keepsAxes()) {
            if (const Node* holder = boxOf(label, world)) {
                const Rect bounds = holder->getWorldBoundingBox();
                if (const float out = overhang(world, bounds); out > kSlack)
                    report(label, fmt::format("leaves its {} of {:.0f} by {:.0f} by {:.0f} points",
                                              dynamic_cast<const Pressable*>(holder) ? "button" : "picture",
                                              bounds.size.width, bounds.size.height, out));
            }
            if (pictureRunInto(label, world)) report(label, "runs into a picture beside it");
        }
        if (!isClipped(label)) {
            if (const float out = overhang(world, m_screen); out > kSlack)
                report(label, fmt::format("leaves the screen by {:.0f} points", out));
            // A board is named once, by the first text found on it.
            Rect solid;
            if (const Node* board = boardOffScreen(label, solid); board && m_cutBoards.insert(board).second)
                report(label,
                       fmt::format("is written on a picture of {:.0f} by {:.0f} that leaves the screen by {:.0f} "
                                   "points",
                                   solid.size.width, solid.size.height, overhang(solid, m_screen)));
        }

        const std::u32string missing = director().texts().missingGlyphs(text, label.getFont());
        if (!missing.empty()) report(label, fmt::format("has characters that no font has: {}", codesOf(missing)));
        for (const std::string_view mark : kPlaceholders)
            if (text.find(mark) != text.npos) report(label, fmt::format("shows the placeholder {} unfilled", mark));
    }

    std::vector<std::string> take() { return std::move(m_problems); }

private:
    /// A picture that the label is written on, up its parents, whose solid part runs off the screen: a popup's board
    /// cut by the screen's edge. A backdrop that reaches past the screen on every side, such as a background drawn
    /// larger than it, does so on purpose.
    const Node* boardOffScreen(const Label& label, Rect& solid) {
        for (const Node* node = label.getParent(); node && !endsTheSearch(*node); node = node->getParent()) {
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            if (!sprite || !isPicture(*node) || !node->getNodeToWorldTransform().keepsAxes()) continue;
            if (overhang(node->getWorldBoundingBox(), m_screen) <= kSlack) continue;
            // Many texts stand on one board, whose pixels are looked at once.
            auto [known, added] = m_solidParts.try_emplace(sprite);
            if (added) known->second = solidPart(*sprite);
            if (known->second.empty()) continue;
            solid = node->getNodeToWorldTransform().boundsOf(known->second);
            const bool backdrop = overhang(m_screen, solid) < -kSlack;
            if (!backdrop && overhang(solid, m_screen) > kSlack) return node;
        }
        return nullptr;
    }

    void report(const Label& label, const std::string& problem) {
        const Vec2 centre = designPoint(label.convertToWorldSpace(label.getContentRect().centre()));
        m_problems.push_back(fmt::format("{:?} at {:.0f} {:.0f} {}", label.getString(), centre.x, centre.y, problem));
    }

    /// Where a scene point lies on the screen, in design points, as the driver's scripts give them.
    Vec2 designPoint(Vec2 scene) const {
        return (scene - m_screen.origin)
            .scaled({kDesignSize.width / m_screen.size.width, kDesignSize.height / m_screen.size.height});
    }

    Rect m_screen;
    std::vector<std::string> m_problems;
    std::set<const Node*> m_cutBoards;
    std::map<const Sprite*, Rect> m_solidParts;
};

} // namespace

std::vector<std::string> lookProblems(Node& root, const Rect& screen) {
    Checker checker(screen);
    root.forEachShown([&](Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        if (label && !label->getString().empty() && label->getOpacity() > 0) checker.check(*label);
    });
    return checker.take();
}

} // namespace lumidor
