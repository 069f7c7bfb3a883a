#include "harness/LookCheck.h"

#include "core/UIBase.h"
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

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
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
// A picture hides what is beneath it where its pixels are this opaque; a dimmer lets it show through.
constexpr std::uint8_t kOpaque = 250;
// A picture no wider than this and many times as long is a guide line, which a text may cross or lie on.
constexpr float kGuideWidest = 24;
constexpr float kGuideLength = 8;
// A picture thinner than this is a line or a dot.
constexpr float kThinnest = 16;
// A text keeps a little more than a space's width, this share of its size, clear of the solid part of a picture
// beside it, so that the eye sees the two apart. A count may stand right by its coin or star, which it is read with,
// but not on it.
constexpr float kClearanceShare = 0.3F;
constexpr std::string_view kCountCharacters = "0123456789+-x,.:/% ";
// Readable text stands out from what lies behind it by this ratio of relative luminance at least.
constexpr double kReadableContrast = 4.5;
// A pixel where the frames with and without text differ by this much in a channel shows text.
constexpr int kTextShows = 4;
// Fewer pixels than this of a text show, as a text under a popup's board: nobody reads it there.
constexpr int kFewestShown = 24;
// The share of a text's pixels that may stand on a backdrop it does not stand out from, as an edge of a pill.
constexpr double kDimShare = 0.2;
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

/// Whether the pixels of a sprite's picture can tell where it is drawn solidly: not for a nine-slice picture, a
/// mirrored one, or one with no pixels at all.
bool hasReadablePixels(const Sprite& sprite) {
    return sprite.getSpriteFrame() && !dynamic_cast<const NineSliceSprite*>(&sprite) && !sprite.isFlippedX() &&
           !sprite.isFlippedY();
}

/// The part of a sprite's picture within the area (in the sprite's own space) that is drawn solidly: the area less
/// the clear, glowing or shaded rows and columns about what is solid there, as a popup's board is often drawn on a
/// canvas the size of the screen. Nothing where none of it is solid; the whole area where the pixels cannot tell.
Rect solidPartWithin(const Sprite& sprite, const Image& pixels, const Rect& area, std::uint8_t solid = kSolidAlpha) {
    const Rect whole{{}, sprite.getContentSize()};
    const Rect within = area.intersection(whole);
    const SpriteFrame& frame = sprite.getSpriteFrame();
    const float density = static_cast<float>(pixels.size().width) / frame.texture->getSize().width;
    const int left = std::max(0, static_cast<int>(frame.rect.minX() * density));
    const int top = std::max(0, static_cast<int>(frame.rect.minY() * density));
    const int right = std::min(pixels.size().width, static_cast<int>(std::ceil(frame.rect.maxX() * density)));
    const int bottom = std::min(pixels.size().height, static_cast<int>(std::ceil(frame.rect.maxY() * density)));
    if (right <= left || bottom <= top) return within;
    if (within.empty()) return {};
    // The sprite's own space, whose content size may stretch its frame, y up, to the picture's pixels, y down.
    const float across = whole.size.width / static_cast<float>(right - left);
    const float upward = whole.size.height / static_cast<float>(bottom - top);
    const int fromX = std::max(left, left + static_cast<int>(std::floor(within.minX() / across)));
    const int toX = std::min(right, left + static_cast<int>(std::ceil(within.maxX() / across)));
    const int fromY = std::max(top, bottom - static_cast<int>(std::ceil(within.maxY() / upward)));
    const int toY = std::min(bottom, bottom - static_cast<int>(std::floor(within.minY() / upward)));
    int low = toX;
    int high = fromX - 1;
    int up = toY;
    int down = fromY - 1;
    for (int y = fromY; y < toY; ++y)
        for (int x = fromX; x < toX; ++x) {
            if (pixels.at(x, y).a < solid) continue;
            low = std::min(low, x);
            high = std::max(high, x);
            up = std::min(up, y);
            down = std::max(down, y);
        }
    // Nothing of it is solid, as a halo that a skin leaves clear.
    if (high < low) return {};
    return Rect::between({static_cast<float>(low - left) * across, static_cast<float>(bottom - 1 - down) * upward},
                         {static_cast<float>(high + 1 - left) * across, static_cast<float>(bottom - up) * upward})
        .intersection(within);
}

/// The part of an area of the node that the clipping areas about it let show.
Rect shownPart(const Node& node, Rect area) {
    for (const Node* parent = node.getParent(); parent && !area.empty(); parent = parent->getParent())
        if (isClipping(*parent)) area = area.intersection(parent->getWorldBoundingBox());
    return area.empty() ? Rect{} : area;
}

bool onDisabledButton(const Node& node) {
    for (const Node* up = node.getParent(); up; up = up->getParent())
        if (const auto* button = dynamic_cast<const Pressable*>(up); button && !button->isEnabled()) return true;
    return false;
}

bool isClipped(const Node& node) {
    for (const Node* parent = node.getParent(); parent; parent = parent->getParent())
        if (isClipping(*parent)) return true;
    return false;
}

double linearChannel(std::uint8_t channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(Rgb colour) {
    return 0.2126 * linearChannel(colour.r) + 0.7152 * linearChannel(colour.g) + 0.0722 * linearChannel(colour.b);
}

double contrast(Rgb one, Rgb other) {
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

/// A text's colour as it reaches the eye over the backdrop, for a text that is not wholly opaque.
Rgb seenOver(Rgba text, Rgba backdrop) {
    return mixColors(backdrop, text, static_cast<float>(text.a) / 255).rgb();
}

bool showsText(Rgba drawn, Rgba bare) {
    return std::abs(drawn.r - bare.r) >= kTextShows || std::abs(drawn.g - bare.g) >= kTextShows ||
           std::abs(drawn.b - bare.b) >= kTextShows;
}

/// The popup that a node belongs to: its outermost popup up its parents, if any.
const Node* popupOf(const Node& node) {
    const Node* popup = nullptr;
    for (const Node* up = &node; up; up = up->getParent())
        if (dynamic_cast<const UIBase*>(up)) popup = up;
    return popup;
}

std::string codesOf(std::u32string_view characters) {
    std::string codes;
    for (const char32_t c : characters) codes += fmt::format("{}U+{:04X}", codes.empty() ? "" : " ", unsigned{c});
    return codes;
}

class Checker {
public:
    Checker(const Rect& screen, const DrawnFrame* frame) : m_screen(screen), m_pFrame(frame) {}

    /// Takes in each shown node, in drawing order, before any text is checked.
    void see(const Node& node) {
        const int order = static_cast<int>(m_order.size());
        m_order.emplace(&node, order);
        const auto* label = dynamic_cast<const Label*>(&node);
        if (label && !label->getString().empty() && label->getOpacity() > 0) m_labels.push_back(label);
        // A button is drawn by its images, which are pictures of their own.
        if (!label && dynamic_cast<const Sprite*>(&node) && isPicture(node) && node.getOpacity() > 0)
            m_pictures.push_back({&node, order, popupOf(node)});
        else if (!label && dynamic_cast<const Sprite*>(&node) && node.hasRunningActions() && node.getOpacity() > 0)
            m_passing.push_back({&node, order, nullptr});
    }

    void checkAll() {
        for (const Label* label : m_labels) check(*label);
        checkCrossings();
    }

    std::vector<std::string> take() { return std::move(m_problems); }

private:
    struct Shown {
        const Node* node;
        int order;
        const Node* popup;
    };
    struct ShownText {
        const Label* label;
        Rect ink;
        int order;
        const Node* popup;
    };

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
            // The pictures and the other popups' texts about it are held to its glyphs themselves, as far as a
            // scrolling or clipped area about it shows them.
            const Rect glyphs = shownPart(label, label.getNodeToWorldTransform().boundsOf(label.getInkRect()));
            const float scale = ink.size.height > 0 ? world.size.height / ink.size.height : 1;
            // A text that an opaque picture drawn later hides, as another popup's backdrop, shows nothing to run.
            const bool hidden =
                !glyphs.empty() && coversBetween(orderOf(label), std::numeric_limits<int>::max(), glyphs);
            if (const Node* picture = glyphs.empty() || hidden ? nullptr : pictureRunInto(label, glyphs, scale)) {
                const Rect bounds = picture->getWorldBoundingBox();
                report(label, fmt::format("runs into a picture of {:.0f} by {:.0f} beside it at {:.0f} {:.0f}",
                                          bounds.size.width, bounds.size.height, designPoint(bounds.centre()).x,
                                          designPoint(bounds.centre()).y));
            }
            if (!glyphs.empty()) m_texts.push_back({&label, glyphs, orderOf(label), popupOf(label)});
        }
        // What another popup lays over a text, such as a dimmer, fades it on purpose, as a button that cannot be
        // pressed now greys its caption.
        // A text is read on what stands still about it, not while a coin flies past, under it or over it.
        if (m_pFrame && !laidOver(label, world) && !onDisabledButton(label) && !passedBy(world))
            checkContrast(label, world);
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

    /// The picture, if any, of the text's popup beside it whose solid part the text comes closer to than the
    /// clearance: one whose bounds do not hold its centre, drawn after the picture the text is written on (which
    /// covers those drawn before it).
    const Node* pictureRunInto(const Label& label, const Rect& ink, float scale) {
        const Vec2 centre = label.convertToWorldSpace(label.getContentRect().centre());
        const Node* holder = boxOf(label, ink);
        const int above = holder ? orderOf(*holder) : -1;
        const Node* popup = popupOf(label);
        const bool count = label.getString().find_first_not_of(kCountCharacters) == std::string::npos;
        const float clearance = count ? 0 : kClearanceShare * label.getFont().size * scale;
        const Rect near{{ink.minX() - clearance, ink.minY() - clearance},
                        {ink.size.width + 2 * clearance, ink.size.height + 2 * clearance}};
        for (const Shown& picture : m_pictures) {
            if (picture.popup != popup || picture.order <= above || picture.node == holder) continue;
            const Rect bounds = picture.node->getWorldBoundingBox();
            if (bounds.contains(centre)) continue;
            const auto [thin, thick] = std::minmax(bounds.size.width, bounds.size.height);
            if (thin <= kGuideWidest && thick >= kGuideLength * thin) continue;
            // A picture in a scrolling list shows only inside the list.
            Rect common = shownPart(*picture.node, solidInWorld(*picture.node)).intersection(near);
            if (common.size.width <= kSlack || common.size.height <= kSlack) continue;
            // A band across a corner, or a round coin, is solid in only part of its bounds.
            common = solidInWorld(*picture.node, common);
            if (common.size.width > kSlack && common.size.height > kSlack) return picture.node;
        }
        return nullptr;
    }

    bool passedBy(const Rect& ink) const {
        return std::ranges::any_of(
            m_passing, [&](const Shown& passing) { return passing.node->getWorldBoundingBox().intersects(ink); });
    }

    bool laidOver(const Label& label, const Rect& ink) const {
        const int order = orderOf(label);
        const Node* popup = popupOf(label);
        return std::ranges::any_of(m_pictures, [&](const Shown& picture) {
            return picture.order > order && picture.popup != popup &&
                   overhang(ink, picture.node->getWorldBoundingBox()) <= kSlack;
        });
    }

    /// The contrast that all but a small share of the text's pixels reach with what lies behind them; an outlined
    /// text is read against its outline.
    void checkContrast(const Label& label, const Rect& ink) {
        const Image& drawn = m_pFrame->withText;
        const Image& bare = m_pFrame->withoutText;
        const PixelSize size = drawn.size();
        if (bare.size() != size) return;
        const Vec2 low = m_pFrame->viewport.toPixels(ink.origin);
        const Vec2 high = m_pFrame->viewport.toPixels({ink.maxX(), ink.maxY()});
        const int left = std::max(0, static_cast<int>(std::floor(low.x)));
        const int right = std::min(size.width, static_cast<int>(std::ceil(high.x)));
        const int top = std::max(0, size.height - static_cast<int>(std::ceil(high.y)));
        const int bottom = std::min(size.height, size.height - static_cast<int>(std::floor(low.y)));
        // A text that blinks or fades in is measured as it stands when shown.
        Rgba text = label.getDrawnTextColor();
        if (label.hasRunningActions()) text.a = 255;
        const Rgba outline = label.getDrawnOutlineColor();
        const bool outlined = label.getOutlineSize() > 0 && outline.a >= kSolidAlpha;
        std::vector<double> ratios;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const Rgba behind = bare.at(x, y);
                if (!showsText(drawn.at(x, y), behind)) continue;
                ratios.push_back(outlined ? contrast(text.rgb(), outline.rgb())
                                          : contrast(seenOver(text, behind), behind.rgb()));
            }
        if (static_cast<int>(ratios.size()) < kFewestShown) return;
        const auto nth = ratios.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(ratios.size()) * kDimShare);
        std::ranges::nth_element(ratios, nth);
        if (*nth < kReadableContrast)
            report(label, fmt::format("stands out from what is behind it by only {:.1f} to 1", *nth));
    }

    /// Two texts of different popups that cross, where nothing solid is drawn between them to cover the lower one.
    void checkCrossings() {
        for (auto one = m_texts.begin(); one != m_texts.end(); ++one)
            for (auto other = std::next(one); other != m_texts.end(); ++other) {
                if (!one->popup || !other->popup || one->popup == other->popup) continue;
                const Rect common = one->ink.intersection(other->ink);
                if (common.size.width <= kSlack || common.size.height <= kSlack) continue;
                const auto& [lower, upper] =
                    one->order < other->order ? std::pair{*one, *other} : std::pair{*other, *one};
                if (coversBetween(lower.order, upper.order, common)) continue;
                report(*upper.label, fmt::format("is drawn over {:?} of another popup", lower.label->getString()));
            }
    }

    /// Whether a picture drawn between two texts hides the lower one there in this frame; one on its way, such as a
    /// board sliding in and holding still, hides it as well as one that stands.
    bool coversBetween(int from, int to, const Rect& area) {
        const auto covers = [&](const Shown& picture) {
            if (picture.order <= from || picture.order >= to || picture.node->getOpacity() < kOpaque) return false;
            return overhang(area, opaqueInWorld(*picture.node, area)) <= kSlack;
        };
        return std::ranges::any_of(m_pictures, covers) || std::ranges::any_of(m_passing, covers);
    }

    int orderOf(const Node& node) const {
        const auto found = m_order.find(&node);
        return found == m_order.end() ? -1 : found->second;
    }

    /// A picture's solid part on the screen, within the area where one is given; a turned one's bounds.
    Rect solidInWorld(const Node& node, std::optional<Rect> area = std::nullopt) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        const Transform& toWorld = node.getNodeToWorldTransform();
        if (!sprite || !toWorld.keepsAxes()) return node.getWorldBoundingBox();
        if (!area) return toWorld.boundsOf(solidOf(*sprite));
        if (!hasReadablePixels(*sprite)) return area->intersection(node.getWorldBoundingBox());
        const Rect local = toWorld.inverse().boundsOf(*area);
        return toWorld.boundsOf(solidPartWithin(*sprite, pixelsOf(*sprite), local));
    }

    /// The part of the area that a picture hides wholly, by the pixels that it draws opaque there.
    Rect opaqueInWorld(const Node& node, const Rect& area) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        const Transform& toWorld = node.getNodeToWorldTransform();
        if (!sprite || !toWorld.keepsAxes() || !hasReadablePixels(*sprite))
            return area.intersection(node.getWorldBoundingBox());
        const Rect local = toWorld.inverse().boundsOf(area);
        return toWorld.boundsOf(solidPartWithin(*sprite, pixelsOf(*sprite), local, kOpaque));
    }

    /// Many texts stand on one board, whose solid part is found once.
    const Rect& solidOf(const Sprite& sprite) {
        auto [known, added] = m_solidParts.try_emplace(&sprite);
        if (added)
            known->second = hasReadablePixels(sprite)
                                ? solidPartWithin(sprite, pixelsOf(sprite), {{}, sprite.getContentSize()})
                                : Rect{{}, sprite.getContentSize()};
        return known->second;
    }

    /// A picture's pixels, made once for all the sprites that show it.
    const Image& pixelsOf(const Sprite& sprite) {
        const Texture* texture = sprite.getSpriteFrame().texture.get();
        auto [known, added] = m_pixels.try_emplace(texture);
        if (added) known->second = texture->pixels(1);
        return known->second;
    }

    /// A picture that the label is written on, up its parents, whose solid part runs off the screen: a popup's board
    /// cut by the screen's edge. A backdrop that reaches past the screen on every side, such as a background drawn
    /// larger than it, does so on purpose.
    const Node* boardOffScreen(const Label& label, Rect& solid) {
        for (const Node* node = label.getParent(); node && !endsTheSearch(*node); node = node->getParent()) {
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            if (!sprite || !isPicture(*node) || !node->getNodeToWorldTransform().keepsAxes()) continue;
            if (overhang(node->getWorldBoundingBox(), m_screen) <= kSlack) continue;
            const Rect& part = solidOf(*sprite);
            if (part.empty()) continue;
            solid = node->getNodeToWorldTransform().boundsOf(part);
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
    const DrawnFrame* m_pFrame;
    std::map<const Node*, int> m_order;
    std::vector<const Label*> m_labels;
    std::vector<Shown> m_pictures;
    std::vector<Shown> m_passing;
    std::vector<ShownText> m_texts;
    std::vector<std::string> m_problems;
    std::set<const Node*> m_cutBoards;
    std::map<const Sprite*, Rect> m_solidParts;
    std::map<const Texture*, Image> m_pixels;
};

} // namespace

std::vector<std::string> lookProblems(Node& root, const Rect& screen, const DrawnFrame* frame) {
    Checker checker(screen, frame);
    root.forEachShown([&](const Node& node) { checker.see(node); });
    checker.checkAll();
    return checker.take();
}

} // namespace lumidor
