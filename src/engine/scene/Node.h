// The element of the scene: it has a place, a look, children, and things that it does over time.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Transform.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lumidor {

class Canvas;

class Node {
public:
    Node() = default;
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Place

    Vec2 getPosition() const { return m_position; }
    void setPosition(Vec2 position) { changePlace(m_position, position); }
    void setPositionX(float x) { changePlace(m_position.x, x); }
    void setPositionY(float y) { changePlace(m_position.y, y); }
    Vec2 getAnchorPoint() const { return m_anchor; }
    void setAnchorPoint(Vec2 anchor) { changePlace(m_anchor, anchor); }
    Vec2 getAnchorPointInPoints() const { return m_anchor.scaled(m_size.asVec2()); }
    Size getContentSize() const { return m_size; }
    virtual void setContentSize(Size size) { changePlace(m_size, size); }
    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    void setScale(float scale) { changePlace(m_scale, {scale, scale}); }
    void setScale(float scaleX, float scaleY) { changePlace(m_scale, {scaleX, scaleY}); }
    void setScaleX(float scale) { changePlace(m_scale.x, scale); }
    void setScaleY(float scale) { changePlace(m_scale.y, scale); }
    /// Clockwise degrees.
    float getRotation() const { return m_rotation; }
    void setRotation(float degrees) { changePlace(m_rotation, degrees); }
    /// Degrees about the horizontal line through the anchor, seen from straight in front of the anchor; negative
    /// leans the top away.
    float getTilt() const { return m_tilt; }
    void setTilt(float degrees) { changePlace(m_tilt, degrees); }

    Rect getContentRect() const { return {{}, m_size}; }
    /// In the parent's space.
    Rect getBoundingBox() const { return getNodeToParentTransform().boundsOf(getContentRect()); }
    Rect getWorldBoundingBox() const { return getNodeToWorldTransform().boundsOf(getContentRect()); }
    Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getNodeToWorldTransform().inverse().apply(world); }
    Transform getNodeToParentTransform() const { return toParent(); }
    Transform getNodeToWorldTransform() const;

    // Look

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    /// Visible, and so are all its ancestors.
    bool isShown() const { return m_visible && (!m_pParent || m_pParent->isShown()); }
    std::uint8_t getOpacity() const { return m_color.a; }
    void setOpacity(std::uint8_t opacity) { m_color.a = opacity; }
    Rgb getColor() const { return m_color.rgb(); }
    void setColor(Rgb color) { m_color = {color, m_color.a}; }

    // Tree

    /// Takes the child and returns it. Null, as from a missing image, adds nothing.
    template <class T>
    T* addChild(std::unique_ptr<T> child, int z = 0) {
        T* added = child.get();
        if (added) childHolder().attach(std::move(child), z);
        return added;
    }
    /// Stops everything in the subtree at once. The memory is released at the end of the frame.
    void removeFromParent();
    void removeAllChildren();
    /// Goes to another parent; like any removal, this stops what the subtree was doing.
    void moveToParent(Node& parent);

    Node* getParent() const { return m_pParent; }
    /// By z, then arrival. The list is a copy, so walking it is safe whatever happens to the tree in this frame.
    std::vector<Node*> getChildren();
    int getChildrenCount() { return static_cast<int>(getChildren().size()); }
    Node* getChildByName(std::string_view name);
    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int getLocalZOrder() const { return m_order.z; }
    /// Counts as a new arrival.
    void setLocalZOrder(int z);
    float getGlobalZOrder() const { return m_globalZ; }
    /// Lifts this node's own drawing and its parts, not its children, over everything with a lower value.
    void setGlobalZOrder(float z) { m_globalZ = z; }
    /// Whether it is part of the running scene.
    bool isRunning() const { return m_running; }

    // Time. Whatever is started before the node enters the scene waits for that.

    void runAction(const Action& action);
    void runAfter(float seconds, std::function<void()> callback);
    void stopAllActions();
    bool hasRunningActions() const;
    /// Calls the tick with the seconds since its last call, every frame or at the interval. Nothing changes when
    /// the name is already scheduled.
    void schedule(std::string name, std::function<void(float)> tick, float interval = 0);
    void unschedule(std::string_view name);
    bool isScheduled(std::string_view name) const;

    // For the engine

    /// Lets the moves that run on one node at a time agree.
    struct Motion {
        Vec2 relativeTravel;
        unsigned absoluteMoves = 0;
    };
    Motion& motion() { return m_motion; }

    void enterScene();
    void leaveScene();
    void visit(Canvas& canvas);
    /// Walks the visible subtree in drawing order, parts included.
    void forEachShown(const std::function<void(Node&)>& action);
    bool isDrawnBefore(const Node& other) const;
    /// False where the node cuts its children off or takes their touches away.
    virtual bool passesTouchToChildren(Vec2 /*world*/) const { return true; }
    /// True while the node stays visible but what stands in front of it hides it wholly: it is then neither drawn
    /// nor walked as shown, so its widgets take no touches either.
    virtual bool isHiddenBehind() const { return false; }

protected:
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void draw(Canvas&) {}
    /// Draws the children behind the node, the node, and the children in front of it.
    virtual void visitContents(Canvas& canvas);
    /// The node that addChild really adds to.
    virtual Node& childHolder() { return *this; }

    /// A part is a child that belongs to the node's own look, such as a button's image. It takes the node's colour
    /// and opacity, and the operations on children pass over it.
    template <class T>
    T* addPart(std::unique_ptr<T> part, int z = 0) {
        T* added = part.get();
        if (!added) return nullptr;
        static_cast<Node*>(added)->m_isPart = true;
        attach(std::move(part), z);
        return added;
    }
    Rgba drawColor() const { return m_isPart ? m_color * m_pParent->m_color : m_color; }
    bool showsAnyChild() const {
        return std::ranges::any_of(m_children, [](const auto& child) { return child->m_visible; });
    }

private:
    struct Order {
        int z = 0;
        std::uint64_t arrival = 0;
        auto operator<=>(const Order&) const = default; // NOLINT(modernize-use-nullptr): a false alarm on defaulted <=>
    };

    /// Kept from one call to the next until the node moves, turns, scales, tilts, or its anchor or size changes.
    const Transform& toParent() const;
    template <typename T>
    void changePlace(T& field, const std::type_identity_t<T>& value) {
        field = value;
        m_toParentKept = false;
    }
    void attach(std::unique_ptr<Node> child, int z);
    std::unique_ptr<Node> detach();
    const std::vector<std::unique_ptr<Node>>& sortedChildren();
    std::vector<Node*> snapshotOfChildren();
    void start(std::shared_ptr<Task> task);
    void stopTasks(const std::function<bool(const Task&)>& which);

    // What drawing reads lies together at the front, down to the children, so that a frame loads little of each node.
    Vec2 m_position;
    Vec2 m_anchor;
    Size m_size;
    Vec2 m_scale{1, 1};
    float m_rotation = 0;
    float m_tilt = 0;
    mutable Transform m_toParent;
    float m_globalZ = 0;
    Rgba m_color;
    bool m_visible = true;
    bool m_running = false;
    bool m_isPart = false;
    bool m_childrenSorted = true;
    mutable bool m_toParentKept = false;
    Order m_order;
    std::vector<std::unique_ptr<Node>> m_children;
    std::uint64_t m_arrivals = 0;
    Motion m_motion;
    Node* m_pParent = nullptr;
    std::vector<std::shared_ptr<Task>> m_tasks;
    std::string m_name;
};

/// The root of what is on screen.
class Scene : public Node {};

} // namespace lumidor
