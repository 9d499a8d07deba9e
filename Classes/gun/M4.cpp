/*
 * Hands GUN_M4 to initModel; the level methods forward to inherited code.
 */
#include "gun/M4.h"

bool M4::init() {
    return initModel(GUN_M4);
}

bool M4::upgradeLevel() {
    return upgradeModel();
}

void M4::showMaxLevel() {
    showModelMaxLevel();
}
