#include "vs/WeeklyGlobalRewardLayer.h"

#include "engine/base/Create.h"
#include "frame/Utils.h"
#include "menu/BackgroundLayer.h"

WeeklyGlobalRewardLayer* WeeklyGlobalRewardLayer::create() {
    return engine::createWithInit<WeeklyGlobalRewardLayer>();
}

bool WeeklyGlobalRewardLayer::init() {
    return initStandIn("WeeklyGlobalRewardLayer", Kind::POPUP, &BackgroundLayer::hideWeeklyWorldRewardLayer);
}

void WeeklyGlobalRewardLayer::setValue(int rank, int reward) {
    m_rank = rank;
    m_reward = reward;
    note("setValue " + Utils::itoa(rank) + " " + Utils::itoa(reward));
}
