#include "menu/ProfileLayer.h"

#include "engine/base/Create.h"
#include "frame/Utils.h"
#include "menu/BackgroundLayer.h"

ProfileLayer* ProfileLayer::create() {
    return engine::createWithInit<ProfileLayer>();
}

bool ProfileLayer::init() {
    return initStandIn("ProfileLayer", Kind::FULL, &BackgroundLayer::backButtonClicked);
}

void ProfileLayer::showAchievement() {
    note("showAchievement");
}
