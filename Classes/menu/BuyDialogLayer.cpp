#include "menu/BuyDialogLayer.h"

#include "engine/base/Create.h"
#include "frame/Utils.h"
#include "menu/BackgroundLayer.h"

BuyDialogLayer* BuyDialogLayer::create() {
    return engine::createWithInit<BuyDialogLayer>();
}

bool BuyDialogLayer::init() {
    return initStandIn("BuyDialogLayer", Kind::POPUP, &BackgroundLayer::hideBuyDialog);
}

void BuyDialogLayer::setItembyIndex(int item) {
    note("setItembyIndex " + Utils::itoa(item));
}
