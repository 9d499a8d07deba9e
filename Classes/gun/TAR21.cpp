/*
 * Picks the GUN_TAR21 model at init; UIGun does the rest.
 */
#include "gun/TAR21.h"

bool TAR21::init() {
    return initModel(GUN_TAR21);
}

bool TAR21::upgradeLevel() {
    return upgradeModel();
}

void TAR21::showMaxLevel() {
    showModelMaxLevel();
}
