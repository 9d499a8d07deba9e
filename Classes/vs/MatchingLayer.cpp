#include "vs/MatchingLayer.h"

#include "engine/base/Create.h"
#include "menu/BackgroundLayer.h"

MatchingLayer* MatchingLayer::create() {
    return engine::createWithInit<MatchingLayer>();
}

bool MatchingLayer::init() {
    return initStandIn("MatchingLayer", Kind::POPUP, &BackgroundLayer::hideMatchingLayer);
}
