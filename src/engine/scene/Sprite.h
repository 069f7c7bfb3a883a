// A node that shows a picture, stretched over its content size.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace lumidor {

class Sprite : public Node {
public:
    /// Without a frame it shows nothing until it is given one.
    explicit Sprite(const SpriteFrame& frame = {});

    /// These give null for a missing image or frame.
    static std::unique_ptr<Sprite> create(const std::string& file);
    static std::unique_ptr<Sprite> create(const std::string& file, const Rect& rect);
    static std::unique_ptr<Sprite> createWithFrameName(const std::string& name);

    const SpriteFrame& getSpriteFrame() const { return m_frame; }
    /// Both also set the content size.
    void setSpriteFrame(const SpriteFrame& frame);
    void setTextureRect(const Rect& rect) { setSpriteFrame({m_frame.texture, rect}); }

    bool isFlippedX() const { return m_flippedX; }
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    bool isFlippedY() const { return m_flippedY; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    BlendMode getBlendMode() const { return m_blend; }
    void setBlendMode(BlendMode blend) { m_blend = blend; }

protected:
    void draw(Canvas& canvas) override;
    /// The frame's rectangle, mirrored as the flips say.
    Rect sourceRect() const;

private:
    SpriteFrame m_frame;
    BlendMode m_blend = BlendMode::Normal;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

/// A sprite whose corners keep their size when it is stretched.
class NineSliceSprite final : public Sprite {
public:
    /// The cap insets are the part that stretches, from the frame's top left corner; empty means its middle third.
    NineSliceSprite(const SpriteFrame& frame, const Rect& capInsets);

protected:
    void draw(Canvas& canvas) override;

private:
    Rect m_capInsets;
};

/// A sprite drawn as a mesh that covers only the opaque part of its picture, which saves filling what is clear.
class PolygonSprite final : public Sprite {
public:
    /// The mesh is in the frame's pixels, y down, and belongs to this frame.
    PolygonSprite(const SpriteFrame& frame, std::vector<Vec2> mesh) : Sprite(frame), m_mesh(std::move(mesh)) {}

    /// Null for a missing image. The tolerance is in pixels, the threshold from 0 to 1; see outlineMesh.
    static std::unique_ptr<PolygonSprite> create(const std::string& file, float tolerance = 2,
                                                 float alphaThreshold = 0.05F);

    int getTriangleCount() const { return static_cast<int>(m_mesh.size() / 3); }

protected:
    void draw(Canvas& canvas) override;

private:
    std::vector<Vec2> m_mesh;
};

/// Shows the frames in turn on a sprite, each for the given seconds.
Action animate(std::vector<SpriteFrame> frames, float frameDelay, bool restoreOriginal = false);

/// Adds the textures that the sprites of the subtree show, so that they can outlive its nodes.
void collectTextures(Node& node, std::vector<std::shared_ptr<Texture>>& textures);

} // namespace lumidor
