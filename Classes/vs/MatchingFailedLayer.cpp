#include "vs/MatchingFailedLayer.h"

#include "engine/base/Create.h"
#include "frame/Utils.h"
#include "menu/BackgroundLayer.h"

MatchingFailedLayer* MatchingFailedLayer::create() {
    return engine::createWithInit<MatchingFailedLayer>();
}

bool MatchingFailedLayer::init() {
    return initStandIn("MatchingFailedLayer", Kind::POPUP, &BackgroundLayer::hideMatchingFailedLayer);
}

void MatchingFailedLayer::setNoOpponent() {
    note("setNoOpponent");
}
