#include "menu/EquipLayer.h"

#include "engine/base/Create.h"
#include "frame/Utils.h"
#include "menu/BackgroundLayer.h"
#include "menu/BattleStart.h"
#include "menu/MenuButton.h"

EquipLayer* EquipLayer::create() {
    return engine::createWithInit<EquipLayer>();
}

bool EquipLayer::init() {
    if (!initStandIn("EquipLayer", Kind::FULL, &BackgroundLayer::backButtonClicked)) return false;
    m_startButton = addButton("Start", [this] { startCallback(); });
    return m_startButton != nullptr;
}

void EquipLayer::changeGun(int gunId) {
    note("changeGun " + Utils::itoa(gunId));
}

void EquipLayer::refreshAid() {
    note("refreshAid");
}

void EquipLayer::refreshGrenade() {
    note("refreshGrenade");
}

void EquipLayer::refreshBuff(int buff) {
    note("refreshBuff " + Utils::itoa(buff));
}

void EquipLayer::refreshAllItems() {
    note("refreshAllItems");
}

void EquipLayer::startCallback() {
    BattleStart::start();
}
