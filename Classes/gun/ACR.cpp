#include "gun/ACR.h"

#include "data/GunData.h"
#include "engine/nodes/Sprite.h"

bool ACR::init() {
    return initModel(GUN_ACR);
}

bool ACR::upgradeLevel() {
    if (!upgradeModel()) return false;
    // The stock base leaves to the right while the gunstock comes in from there.
    if (getGunData()->getLevel() == stockSwapLevel())
        sendStockBaseAway(callfunc_selector(ACR::stockUpgraded));
    return true;
}

void ACR::showMaxLevel() {
    showModelMaxLevel();
}

void ACR::stockUpgraded() {
    if (engine::Sprite* stock = part(PART_STOCK_BASE)) stock->setVisible(false);
}
