#include "net/StatisticsManager.h"

StatisticsManager* StatisticsManager::getInstance() {
    static StatisticsManager s_instance;
    return &s_instance;
}

void StatisticsManager::onStart(const char*, const char*, int, int, int, int) {
    m_started = true;
}
