/*
 * Sets up the inherited showcase with GUN_M249; upgrades only call upgradeModel.
 */
#include "gun/M249.h"

bool M249::init() {
    return initModel(GUN_M249);
}

bool M249::upgradeLevel() {
    return upgradeModel();
}

void M249::showMaxLevel() {
    showModelMaxLevel();
}
