#include "vs/ReportDriver.h"

#include "frame/RandomManager.h"
#include "frame/Utils.h"

ReportDriver::ReportDriver(ReplayLayer* layer) : m_layer(layer) {
    read();
}

void ReportDriver::read() {
    RandomManager::s_missionZombieSeedInReport = Utils::random(1, 1000);
    RandomManager::s_bossSeedInReport = Utils::random(1, 1000);
}
