#include "battle/ZombieDriver.h"

ZombieDriver* ZombieDriver::create() {
    auto* driver = new ZombieDriver();
    driver->autorelease();
    return driver;
}

void ZombieDriver::onSignal(TERMINAL, SIGNAL, engine::Ref*) {}
