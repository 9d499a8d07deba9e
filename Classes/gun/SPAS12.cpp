/*
 * Shows GUN_SPAS12 through inherited model code; its gunstock upgrade needs no callback.
 */
#include "gun/SPAS12.h"

bool SPAS12::init() {
    return initModel(GUN_SPAS12);
}

bool SPAS12::upgradeLevel() {
    return upgradeModel();
}

void SPAS12::showMaxLevel() {
    showModelMaxLevel();
}
