#include "frame/EmptyLayer.h"

#include "engine/base/Create.h"

EmptyLayer* EmptyLayer::create() {
    return engine::createWithInit<EmptyLayer>();
}

bool EmptyLayer::onTouchBegan(engine::Touch* touch) {
    return containsTouch(touch) && getMenuDispatcher().onTouchBegan(touch);
}
