#include "frame/widgets/AlphaNode.h"

#include "engine/base/Create.h"

AlphaNode* AlphaNode::create() {
    return engine::createWithInit<AlphaNode>();
}

bool AlphaNode::init() {
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 0))) return false;
    // The colour layer's set-up went through the forwarding setter; the layer itself stays clear.
    engine::LayerColor::setOpacity(0);
    return true;
}

void AlphaNode::setOpacity(uint8_t opacity) {
    for (engine::Node* child : std::vector<engine::Node*>(getChildren()))
        if (child->carriesColorAndOpacity()) child->setOpacity(opacity);
}
