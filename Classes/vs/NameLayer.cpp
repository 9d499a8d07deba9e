#include "vs/NameLayer.h"

#include "engine/base/Create.h"
#include "menu/BackgroundLayer.h"

NameLayer* NameLayer::create() {
    return engine::createWithInit<NameLayer>();
}

bool NameLayer::init() {
    return initStandIn("NameLayer", Kind::POPUP, &BackgroundLayer::hideNameLayer);
}
