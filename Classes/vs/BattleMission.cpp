#include "vs/BattleMission.h"

#include "data/WallClock.h"

void BattleMission::resetStartTime() {
    m_startTime = WallClock::now();
    m_endTime = m_startTime;
}
