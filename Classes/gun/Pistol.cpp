/*
 * Starts the inherited showcase with GUN_PISTOL and adds nothing to its upgrades.
 */
#include "gun/Pistol.h"

bool Pistol::init() {
    return initModel(GUN_PISTOL);
}

bool Pistol::upgradeLevel() {
    return upgradeModel();
}

void Pistol::showMaxLevel() {
    showModelMaxLevel();
}
