#include "menu/ShopExtraLayer.h"

#include "engine/base/Create.h"

ShopExtraLayer* ShopExtraLayer::create() {
    return engine::createWithInit<ShopExtraLayer>();
}
