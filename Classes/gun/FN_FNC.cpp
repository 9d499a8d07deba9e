/*
 * Shows GUN_FN_FNC through inherited model code; upgrading sends no stock base away.
 */
#include "gun/FN_FNC.h"

bool FN_FNC::init() {
    return initModel(GUN_FN_FNC);
}

bool FN_FNC::upgradeLevel() {
    return upgradeModel();
}

void FN_FNC::showMaxLevel() {
    showModelMaxLevel();
}
