/*
 * Brackets the ordinary visit of a node with a clip rectangle on the renderer.
 */
#include "frame/widgets/ScissorNode.h"

#include "engine/base/Create.h"
#include "engine/render/Renderer.h"

ScissorNode* ScissorNode::create() {
    return engine::createWithInit<ScissorNode>();
}

void ScissorNode::visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform) {
    // Leaving before the push keeps pushes and pops paired.
    if (!isVisible()) return;
    const engine::Size& size = getContentSize();
    const engine::AffineTransform world = parentTransform.concat(nodeToParentTransform());
    renderer.pushClip(world.apply(engine::Rect(0.f, 0.f, size.width, size.height)));
    // Gets the parent's transform, not world, which already includes this node's own.
    engine::Node::visit(renderer, parentTransform);
    renderer.popClip();
}
