#include "menu/RateLayer.h"

#include "engine/base/Create.h"
#include "menu/BackgroundLayer.h"

RateLayer* RateLayer::create() {
    return engine::createWithInit<RateLayer>();
}

bool RateLayer::init() {
    return initStandIn("RateLayer", Kind::POPUP, &BackgroundLayer::hideRateLayer);
}
