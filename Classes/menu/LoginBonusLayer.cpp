#include "menu/LoginBonusLayer.h"

#include "engine/base/Create.h"
#include "frame/Utils.h"
#include "menu/BackgroundLayer.h"

LoginBonusLayer* LoginBonusLayer::create() {
    return engine::createWithInit<LoginBonusLayer>();
}

bool LoginBonusLayer::init() {
    return initStandIn("LoginBonusLayer", Kind::POPUP, &BackgroundLayer::hideLoginBonus);
}

void LoginBonusLayer::showBonus(int day) {
    note("showBonus " + Utils::itoa(day));
}
