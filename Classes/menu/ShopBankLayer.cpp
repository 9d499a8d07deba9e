#include "menu/ShopBankLayer.h"

#include "engine/base/Create.h"

ShopBankLayer* ShopBankLayer::create() {
    return engine::createWithInit<ShopBankLayer>();
}
