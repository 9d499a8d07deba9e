#include "menu/ShopLayer.h"

#include "engine/base/Create.h"
#include "frame/Utils.h"
#include "menu/BackgroundLayer.h"

ShopLayer* ShopLayer::create() {
    return engine::createWithInit<ShopLayer>();
}

bool ShopLayer::init() {
    return initStandIn("ShopLayer", Kind::FULL, &BackgroundLayer::backButtonClicked);
}

void ShopLayer::showItem() {
    note("showItem");
}

void ShopLayer::showBank(bool diamonds) {
    note("showBank " + std::string(diamonds ? "true" : "false"));
}

void ShopLayer::refreshBuff(int buff) {
    note("refreshBuff " + Utils::itoa(buff));
}

void ShopLayer::refreshVipButton() {
    note("refreshVipButton");
}
