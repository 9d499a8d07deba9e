/*
 * Selects GUN_G36C in init; upgrades and the maximum-level view are inherited.
 */
#include "gun/G36C.h"

bool G36C::init() {
    return initModel(GUN_G36C);
}

bool G36C::upgradeLevel() {
    return upgradeModel();
}

void G36C::showMaxLevel() {
    showModelMaxLevel();
}
