#pragma once

#include <cstdint>

#include "battle/BaseMission.h"

// The mission of a VS battle. For now what the battle state needs to keep one, and the battle's
// start and end times.
class BattleMission : public BaseMission {
public:
    BattleMission() = default;
    ~BattleMission() override = default;

    int getMissionTypeLevel() const override { return 0; }
    int getProcessTotal() override { return 0; }
    int getProcessComplete() override { return 0; }

    // The battle clock starts now (the game start).
    void resetStartTime();
    // The battle ended at that time, in seconds since 1970.
    void setEndTime(int64_t seconds) { m_endTime = seconds; }
    // End minus start, in whole seconds.
    int getBattleTime() const { return static_cast<int>(m_endTime - m_startTime); }

private:
    int64_t m_startTime = 0;
    int64_t m_endTime = 0;
};
