/*
 * Draws pictures as plain rectangles, as nine stretched pieces or as a mesh that follows the
 * outline, and plays frame animations on them. The factories look frames up through the director's
 * texture cache and return null when there is none. The frame says where to read in the texture
 * and the content size how large to draw, so the two may differ. Texture rows run down while node
 * space runs up, which the sliced and mesh drawing must allow for.
 */
#include "engine/scene/Sprite.h"

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/OutlineMesh.h"
#include "engine/render/TextureCache.h"

namespace lumidor {
namespace {

std::unique_ptr<Sprite> spriteOrNull(const SpriteFrame& frame) {
    return frame ? std::make_unique<Sprite>(frame) : nullptr;
}

/// The four cuts along one side. Caps that do not fit shrink together.
std::array<float, 4> cuts(float length, float firstCap, float lastCap) {
    // A length of 30 with caps of 20 and 40 halves both, giving cuts at 0, 10, 10 and 30 with
    // nothing left for the middle.
    const float shrink = firstCap + lastCap > length ? length / (firstCap + lastCap) : 1;
    return {0, firstCap * shrink, length - lastCap * shrink, length};
}

} // namespace

Sprite::Sprite(const SpriteFrame& frame) : m_frame(frame) {
    setAnchorPoint(kAnchorCentre);
    Node::setContentSize(frame.rect.size);
}

std::unique_ptr<Sprite> Sprite::create(const std::string& file) {
    return spriteOrNull(director().textures().frameOfFile(file));
}

std::unique_ptr<Sprite> Sprite::create(const std::string& file, const Rect& rect) {
    // Only the texture is taken from the file's frame; the given rectangle replaces the frame's
    // own.
    return spriteOrNull({director().textures().frameOfFile(file).texture, rect});
}

std::unique_ptr<Sprite> Sprite::createWithFrameName(const std::string& name) {
    return spriteOrNull(director().textures().frameByName(name));
}

void Sprite::setSpriteFrame(const SpriteFrame& frame) {
    m_frame = frame;
    // A size set earlier is lost here: the sprite takes on the size of each new frame.
    setContentSize(frame.rect.size);
}

Rect Sprite::sourceRect() const {
    Vec2 first = m_frame.rect.origin;
    Vec2 last = m_frame.rect.max();
    // A flip changes which corner is read first; the place drawn to stays the same.
    if (m_flippedX) std::swap(first.x, last.x);
    if (m_flippedY) std::swap(first.y, last.y);
    return Rect::between(first, last);
}

void Sprite::draw(Canvas& canvas) {
    if (m_frame) canvas.drawImage(*m_frame.texture, sourceRect(), getContentRect(), {drawColor(), m_blend});
}

NineSliceSprite::NineSliceSprite(const SpriteFrame& frame, const Rect& capInsets)
    : Sprite(frame), m_capInsets(capInsets.intersection({{}, frame.rect.size})) {
    const Size third = frame.rect.size * (1.0F / 3);
    // Insets that are empty, or lie wholly outside the frame, give way to the middle third each
    // way.
    if (m_capInsets.empty()) m_capInsets = {third.asVec2(), third};
}

void NineSliceSprite::draw(Canvas& canvas) {
    const SpriteFrame& frame = getSpriteFrame();
    if (!frame) return;

    const Vec2 firstCap = m_capInsets.origin;
    const Vec2 lastCap = frame.rect.size.asVec2() - m_capInsets.max();
    const auto sourceX = cuts(frame.rect.size.width, firstCap.x, lastCap.x);
    const auto sourceY = cuts(frame.rect.size.height, firstCap.y, lastCap.y);
    const auto targetX = cuts(getContentSize().width, firstCap.x, lastCap.x);
    // The caps change places because the target is cut from the bottom up and the source from the
    // top down. A frame 30 high with insets from 5 to 20 has source cuts 0, 5, 20, 30; drawn 100
    // high, its target cuts are 0, 10, 95, 100. Row 0 then puts source rows 20 to 30 at the
    // bottom.
    const auto targetY = cuts(getContentSize().height, lastCap.y, firstCap.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source = Rect::between(frame.rect.origin + Vec2{sourceX[column], sourceY[2 - row]},
                                              frame.rect.origin + Vec2{sourceX[column + 1], sourceY[3 - row]});
            const Rect target = Rect::between({targetX[column], targetY[row]}, {targetX[column + 1], targetY[row + 1]});
            // Pieces vanish when a cap has no width or the caps use up the whole length.
            if (!target.empty()) canvas.drawImage(*frame.texture, source, target, {drawColor(), getBlendMode()});
        }
    }
}

std::unique_ptr<PolygonSprite> PolygonSprite::create(const std::string& file, float tolerance, float alphaThreshold) {
    const SpriteFrame frame = director().textures().frameOfFile(file);
    if (!frame) return nullptr;
    // The outline is traced from the image's own pixels, so they are loaded here besides the
    // texture. Each call loads and traces anew.
    const auto image = Image::load(files().fullPath(file));
    if (!image) {
        logError("damaged image {}", file);
        return nullptr;
    }
    return std::make_unique<PolygonSprite>(frame, outlineMesh(*image, tolerance, alphaThreshold));
}

void PolygonSprite::draw(Canvas& canvas) {
    const SpriteFrame& frame = getSpriteFrame();
    if (!frame || m_mesh.empty()) return;

    const Vec2 frameSize = frame.rect.size.asVec2();
    std::vector<TexturedPoint> corners;
    corners.reserve(m_mesh.size());
    for (const Vec2 pixel : m_mesh) {
        const Vec2 share{pixel.x / frameSize.x, pixel.y / frameSize.y};
        // A flip moves the corners of the mesh, while each keeps its pixel in the texture. In a
        // frame of 40 by 20, pixel (10, 0) lands a quarter of the way along the top edge, or three
        // quarters when flipped in x.
        const Vec2 shown{isFlippedX() ? 1 - share.x : share.x, isFlippedY() ? share.y : 1 - share.y};
        corners.push_back({shown.scaled(getContentSize().asVec2()), frame.rect.origin + pixel});
    }
    canvas.drawTriangles(*frame.texture, corners, {drawColor(), getBlendMode()});
}

Action animate(std::vector<SpriteFrame> frames, float frameDelay, bool restoreOriginal) {
    // Counted before the frames are moved into the closure, which leaves the parameter without
    // them.
    const auto count = static_cast<float>(frames.size());
    return tween(count * frameDelay, [count, restoreOriginal, frames = std::move(frames)](Node& node) -> Progress {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || frames.empty()) return [](float) {};
        return [=, original = sprite->getSpriteFrame()](float t) {
            // Four frames at t 0.6 give 2.4 and so show frame 2. At t 1 the clamp holds the index
            // at 3, the last frame.
            const auto index = static_cast<std::size_t>(std::clamp(t * count, 0.0F, count - 1));
            sprite->setSpriteFrame(t == 1 && restoreOriginal ? original : frames[index]);
        };
    });
}

void collectTextures(Node& node, std::vector<std::shared_ptr<Texture>>& textures) {
    // Hidden sprites count too, and a texture that several sprites share is listed once for each.
    // The shared pointers keep the textures alive for as long as the list does.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->getSpriteFrame())
        textures.push_back(sprite->getSpriteFrame().texture);
    for (Node* child : node.getChildren()) collectTextures(*child, textures);
}

} // namespace lumidor
