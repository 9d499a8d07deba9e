#include "menu/ShopItemLayer.h"

#include "engine/base/Create.h"

ShopItemLayer* ShopItemLayer::create() {
    return engine::createWithInit<ShopItemLayer>();
}
