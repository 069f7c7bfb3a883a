// A node that shows its children only inside a stencil, or, without one, inside its own rectangle.
#pragma once

#include "engine/scene/DrawNode.h"

namespace lumidor {

class ClippingNode : public Node {
public:
    explicit ClippingNode(std::unique_ptr<DrawNode> stencil = nullptr) : m_pStencil(std::move(stencil)) {}

    DrawNode* getStencil() const { return m_pStencil.get(); }
    /// The stencil is placed like a child.
    void setStencil(std::unique_ptr<DrawNode> stencil) { m_pStencil = std::move(stencil); }

protected:
    void visitContents(Canvas& canvas) override;

private:
    std::unique_ptr<DrawNode> m_pStencil;
};

} // namespace lumidor
