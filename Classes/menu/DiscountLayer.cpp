#include "menu/DiscountLayer.h"

#include "engine/base/Create.h"
#include "menu/BackgroundLayer.h"

DiscountLayer* DiscountLayer::create(bool special, bool fromEntry) {
    return engine::createWithInit<DiscountLayer>(special, fromEntry);
}

bool DiscountLayer::init(bool special, bool fromEntry) {
    if (!initStandIn("DiscountLayer", Kind::POPUP, &BackgroundLayer::hideDiscountLayer)) return false;
    note(std::string("create ") + (special ? "true" : "false") + " " + (fromEntry ? "true" : "false"));
    return true;
}
