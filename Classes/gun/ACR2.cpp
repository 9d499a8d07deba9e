/*
 * Runs the inherited model showcase for GUN_ACR2, adding no upgrade step.
 */
#include "gun/ACR2.h"

bool ACR2::init() {
    return initModel(GUN_ACR2);
}

bool ACR2::upgradeLevel() {
    return upgradeModel();
}

void ACR2::showMaxLevel() {
    showModelMaxLevel();
}
