#include "battle/GameTrialLayer.h"

#include "engine/base/Create.h"

GameTrialLayer* GameTrialLayer::create() {
    return engine::createWithInit<GameTrialLayer>();
}

void GameTrialLayer::checkCallback(engine::Ref*) {}
