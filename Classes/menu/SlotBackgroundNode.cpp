/*
 * A scissor node given the fixed size of the reel window, which SlotLayer uses as parent for its
 * reel frames.
 */
#include "menu/SlotBackgroundNode.h"

#include "engine/base/Create.h"

SlotBackgroundNode* SlotBackgroundNode::create() {
    return engine::createWithInit<SlotBackgroundNode>();
}

bool SlotBackgroundNode::init() {
    if (!ScissorNode::init()) return false;
    setContentSize(engine::Size(WIDTH, HEIGHT));
    return true;
}
