#include "engine/scene/Node.h"

#include "engine/Director.h"
#include "engine/action/Scheduler.h"
#include "engine/render/Canvas.h"

#include <algorithm>
#include <utility>

namespace lumidor {
namespace {

constexpr std::ptrdiff_t kVisitAhead = 2;
/// As much of a node as drawing a sprite reads.
constexpr int kVisitedBytes = 256;
constexpr int kCacheLine = 64;

void prefetch(const Node* node) {
    const auto* bytes = reinterpret_cast<const char*>(node);
    for (int line = 0; line < kVisitedBytes; line += kCacheLine) __builtin_prefetch(bytes + line);
}

} // namespace

Node::~Node() {
    for (const auto& task : m_tasks) task->stop();
}

// Most nodes stand still from one frame to the next, and their map is then found again rather than made: a turned one
// would otherwise cost a sine and a cosine each frame.
const Transform& Node::toParent() const {
    if (std::exchange(m_toParentKept, true)) return m_toParent;
    const Transform shaped = Transform::about(getAnchorPointInPoints(), m_scale, m_rotation);
    m_toParent = Transform::translation(m_position) * (m_tilt == 0 ? shaped : Transform::tilt(m_tilt) * shaped);
    return m_toParent;
}

Transform Node::getNodeToWorldTransform() const {
    return m_pParent ? m_pParent->getNodeToWorldTransform() * toParent() : toParent();
}

void Node::attach(std::unique_ptr<Node> child, int z) {
    Node& added = *m_children.emplace_back(std::move(child));
    added.m_pParent = this;
    added.setLocalZOrder(z);
    if (m_running) added.enterScene();
}

std::unique_ptr<Node> Node::detach() {
    leaveScene();
    if (!m_pParent) return nullptr;

    auto& siblings = std::exchange(m_pParent, nullptr)->m_children;
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    auto self = std::move(*slot);
    siblings.erase(slot);
    return self;
}

void Node::removeFromParent() {
    if (m_pParent) director().releaseAtFrameEnd(detach());
}

void Node::removeAllChildren() {
    for (Node* child : getChildren()) child->removeFromParent();
}

void Node::moveToParent(Node& parent) {
    if (m_pParent) parent.addChild(detach(), m_order.z);
}

void Node::setLocalZOrder(int z) {
    m_order.z = z;
    if (!m_pParent) return;
    m_order.arrival = ++m_pParent->m_arrivals;
    m_pParent->m_childrenSorted = false;
}

const std::vector<std::unique_ptr<Node>>& Node::sortedChildren() {
    if (!std::exchange(m_childrenSorted, true))
        std::sort(m_children.begin(), m_children.end(),
                  [](const auto& first, const auto& second) { return first->m_order < second->m_order; });
    return m_children;
}

std::vector<Node*> Node::snapshotOfChildren() {
    std::vector<Node*> children;
    children.reserve(m_children.size());
    for (const auto& child : sortedChildren()) children.push_back(child.get());
    return children;
}

std::vector<Node*> Node::getChildren() {
    std::vector<Node*> children = childHolder().snapshotOfChildren();
    std::erase_if(children, [](const Node* child) { return child->m_isPart; });
    return children;
}

Node* Node::getChildByName(std::string_view name) {
    for (const auto& child : childHolder().sortedChildren())
        if (child->m_name == name) return child.get();
    return nullptr;
}

bool Node::isDrawnBefore(const Node& other) const {
    const auto pathFromRoot = [](const Node* node) {
        // The node itself is drawn after its children of negative z and before the first of the others.
        std::vector<Order> path{Order{}};
        for (; node->m_pParent; node = node->m_pParent) path.insert(path.begin(), node->m_order);
        return path;
    };
    return pathFromRoot(this) < pathFromRoot(&other);
}

void Node::enterScene() {
    if (std::exchange(m_running, true)) return;
    for (const auto& task : m_tasks) director().scheduler().add(task);
    onEnter();
    for (Node* child : snapshotOfChildren())
        if (m_running && child->m_pParent == this) child->enterScene();
}

void Node::leaveScene() {
    stopTasks([](const Task&) { return true; });
    const bool wasRunning = std::exchange(m_running, false);
    for (Node* child : snapshotOfChildren()) child->leaveScene();
    if (!wasRunning) return;
    director().input().forget(*this);
    onExit();
}

void Node::visit(Canvas& canvas) {
    if (!m_visible || isHiddenBehind()) return;
    const Canvas::Space outer = canvas.space();
    // A part belongs to its owner's look, so it is lifted with it unless it is lifted on its own.
    const float globalZ = m_isPart && m_globalZ == 0 ? outer.globalZ : m_globalZ;
    canvas.setSpace({outer.transform * toParent(), globalZ, outer.clip});
    visitContents(canvas);
    canvas.setSpace(outer);
}

// The drawing of the frame before has pushed most nodes out of the cache by the time the next frame visits them, so
// each child is asked for from memory while the two before it are drawn.
void Node::visitContents(Canvas& canvas) {
    const auto& children = sortedChildren();
    const auto visitChild = [&](auto child) {
        if (children.end() - child > kVisitAhead) prefetch(child[kVisitAhead].get());
        (*child)->visit(canvas);
    };
    auto child = children.begin();
    for (; child != children.end() && (*child)->m_order.z < 0; ++child) visitChild(child);
    draw(canvas);
    for (; child != children.end(); ++child) visitChild(child);
}

void Node::forEachShown(const std::function<void(Node&)>& action) {
    if (!m_visible || isHiddenBehind()) return;
    const auto& children = sortedChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->m_order.z < 0; ++child) (*child)->forEachShown(action);
    action(*this);
    for (; child != children.end(); ++child) (*child)->forEachShown(action);
}

} // namespace lumidor
