#include "menu/DailyTasksLayer.h"

#include "engine/base/Create.h"
#include "menu/BackgroundLayer.h"

DailyTasksLayer* DailyTasksLayer::create() {
    return engine::createWithInit<DailyTasksLayer>();
}

bool DailyTasksLayer::init() {
    return initStandIn("DailyTasksLayer", Kind::POPUP, &BackgroundLayer::hideDailyTasks);
}
