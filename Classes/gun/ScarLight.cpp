/*
 * Picks the GUN_SCAR_LIGHT model at init; UIGun does the rest.
 */
#include "gun/ScarLight.h"

bool ScarLight::init() {
    return initModel(GUN_SCAR_LIGHT);
}

bool ScarLight::upgradeLevel() {
    return upgradeModel();
}

void ScarLight::showMaxLevel() {
    showModelMaxLevel();
}
