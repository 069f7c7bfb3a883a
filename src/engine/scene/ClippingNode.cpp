#include "engine/scene/ClippingNode.h"

#include "engine/render/Canvas.h"

namespace lumidor {

// Its shape costs the frame its corners even where nothing is shown in it, as in a hint that waits unseen.
void ClippingNode::visitContents(Canvas& canvas) {
    if (!showsAnyChild()) return;
    if (m_pStencil ? canvas.clipToTriangles(m_pStencil->shape(), m_pStencil->mayOverlap())
                   : canvas.clipToRect(getContentRect()))
        Node::visitContents(canvas);
}

} // namespace lumidor
