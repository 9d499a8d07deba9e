/*
 * Ties the inherited showcase to GUN_M4A1 and passes upgradeModel's result on.
 */
#include "gun/M4A1.h"

bool M4A1::init() {
    return initModel(GUN_M4A1);
}

bool M4A1::upgradeLevel() {
    return upgradeModel();
}

void M4A1::showMaxLevel() {
    showModelMaxLevel();
}
