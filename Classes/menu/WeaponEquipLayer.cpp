#include "menu/WeaponEquipLayer.h"

#include "engine/base/Create.h"
#include "frame/Utils.h"
#include "menu/BackgroundLayer.h"

WeaponEquipLayer* WeaponEquipLayer::create() {
    return engine::createWithInit<WeaponEquipLayer>();
}

bool WeaponEquipLayer::init() {
    return initStandIn("WeaponEquipLayer", Kind::POPUP, &BackgroundLayer::hideWeaponEquip);
}

void WeaponEquipLayer::setTargetGunIndex(int gunId) {
    note("setTargetGunIndex " + Utils::itoa(gunId));
}
