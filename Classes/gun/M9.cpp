/*
 * Chooses GUN_M9 for the inherited showcase, whose level handling it uses unchanged.
 */
#include "gun/M9.h"

bool M9::init() {
    return initModel(GUN_M9);
}

bool M9::upgradeLevel() {
    return upgradeModel();
}

void M9::showMaxLevel() {
    showModelMaxLevel();
}
