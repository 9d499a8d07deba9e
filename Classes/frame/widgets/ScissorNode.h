#pragma once

#include "engine/nodes/Node.h"

// Clips its children to its own rectangle (position, anchor point and content size), as that
// rectangle appears on screen with every scale above and of the node. Clips nest: inside another
// clip only the overlap is drawn, and the outer clip is back in force after the node.
class ScissorNode : public engine::Node {
public:
    static ScissorNode* create();

    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform) override;
};
