/*
 * Binds the inherited showcase to GUN_FAMAS; upgradeLevel returns upgradeModel's result unchanged.
 */
#include "gun/Famas.h"

bool Famas::init() {
    return initModel(GUN_FAMAS);
}

bool Famas::upgradeLevel() {
    return upgradeModel();
}

void Famas::showMaxLevel() {
    showModelMaxLevel();
}
