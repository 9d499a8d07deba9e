/*
 * Supplies GUN_HK_UMP to the inherited showcase and forwards the level calls.
 */
#include "gun/HK_UMP.h"

bool HK_UMP::init() {
    return initModel(GUN_HK_UMP);
}

bool HK_UMP::upgradeLevel() {
    return upgradeModel();
}

void HK_UMP::showMaxLevel() {
    showModelMaxLevel();
}
