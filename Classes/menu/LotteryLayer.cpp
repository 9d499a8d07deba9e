#include "menu/LotteryLayer.h"

#include "engine/base/Create.h"
#include "menu/BackgroundLayer.h"

LotteryLayer* LotteryLayer::create() {
    return engine::createWithInit<LotteryLayer>();
}

bool LotteryLayer::init() {
    return initStandIn("LotteryLayer", Kind::POPUP, &BackgroundLayer::hideLotteryLayer);
}
