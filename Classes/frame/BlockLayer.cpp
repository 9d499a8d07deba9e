#include "frame/BlockLayer.h"

#include "engine/base/Create.h"

BlockLayer* BlockLayer::create() {
    return engine::createWithInit<BlockLayer>();
}

bool BlockLayer::onTouchBegan(engine::Touch* touch) {
    Layer::onTouchBegan(touch);
    return true;
}
