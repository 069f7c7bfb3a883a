#include "engine/scene/ClippingNode.h"

#include "engine/render/Canvas.h"

namespace lumidor {

void ClippingNode::visitContents(Canvas& canvas) {
    if (m_pStencil ? canvas.clipToTriangles(m_pStencil->shape(), m_pStencil->mayOverlap())
                   : canvas.clipToRect(getContentRect()))
        Node::visitContents(canvas);
}

} // namespace lumidor
