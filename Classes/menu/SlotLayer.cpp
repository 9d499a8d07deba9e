#include "menu/SlotLayer.h"

#include "engine/base/Create.h"
#include "menu/BackgroundLayer.h"

SlotLayer* SlotLayer::create() {
    return engine::createWithInit<SlotLayer>();
}

bool SlotLayer::init() {
    return initStandIn("SlotLayer", Kind::FULL, &BackgroundLayer::backButtonClicked);
}
