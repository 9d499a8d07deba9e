#include "battle/Shooter.h"

Shooter* Shooter::create() {
    auto* shooter = new Shooter();
    shooter->autorelease();
    return shooter;
}

void Shooter::onSignal(TERMINAL, SIGNAL, engine::Ref*) {}
