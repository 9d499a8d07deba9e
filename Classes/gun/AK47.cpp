#include "gun/AK47.h"

#include "data/GunData.h"
#include "engine/nodes/Sprite.h"

bool AK47::init() {
    return initModel(GUN_AK47);
}

bool AK47::upgradeLevel() {
    if (!upgradeModel()) return false;
    // The stock base leaves to the right while the gunstock comes in from there.
    if (getGunData()->getLevel() == stockSwapLevel())
        sendStockBaseAway(callfunc_selector(AK47::stockUpgraded));
    return true;
}

void AK47::showMaxLevel() {
    showModelMaxLevel();
}

void AK47::stockUpgraded() {
    if (engine::Sprite* stock = part(PART_STOCK_BASE)) stock->setVisible(false);
}
