#pragma once

#include "battle/BaseMission.h"

// The mission of a VS battle. For now only what the battle state needs to keep one.
class BattleMission : public BaseMission {
public:
    BattleMission() = default;
    ~BattleMission() override = default;

    int getMissionTypeLevel() const override { return 0; }
    int getProcessTotal() override { return 0; }
    int getProcessComplete() override { return 0; }
};
