/*
 * Shows GUN_M16 through inherited model code, with no stock-base step on upgrade.
 */
#include "gun/M16.h"

bool M16::init() {
    return initModel(GUN_M16);
}

bool M16::upgradeLevel() {
    return upgradeModel();
}

void M16::showMaxLevel() {
    showModelMaxLevel();
}
