#include "menu/WeaponLayer.h"

#include "engine/base/Create.h"
#include "frame/Utils.h"
#include "menu/BackgroundLayer.h"

WeaponLayer* WeaponLayer::create() {
    return engine::createWithInit<WeaponLayer>();
}

bool WeaponLayer::init() {
    return initStandIn("WeaponLayer", Kind::FULL, &BackgroundLayer::backButtonClicked);
}

void WeaponLayer::setWaitingForChange(bool waiting) {
    note("setWaitingForChange " + std::string(waiting ? "true" : "false"));
}

void WeaponLayer::showGun(int gunIndex) {
    note("showGun " + Utils::itoa(gunIndex));
}

void WeaponLayer::refreshGunList() {
    note("refreshGunList");
}

void WeaponLayer::refreshGunDisplay() {
    note("refreshGunDisplay");
}

void WeaponLayer::enableGunListTouch() {
    note("enableGunListTouch");
}

void WeaponLayer::disableGunListTouch() {
    note("disableGunListTouch");
}
