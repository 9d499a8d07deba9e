#include "vs/WeeklyRewardLayer.h"

#include "engine/base/Create.h"
#include "frame/Utils.h"
#include "menu/BackgroundLayer.h"

WeeklyRewardLayer* WeeklyRewardLayer::create() {
    return engine::createWithInit<WeeklyRewardLayer>();
}

bool WeeklyRewardLayer::init() {
    return initStandIn("WeeklyRewardLayer", Kind::POPUP, &BackgroundLayer::hideWeeklyRewardLayer);
}

void WeeklyRewardLayer::setValue(int rank, int reward) {
    m_rank = rank;
    m_reward = reward;
    note("setValue " + Utils::itoa(rank) + " " + Utils::itoa(reward));
}
