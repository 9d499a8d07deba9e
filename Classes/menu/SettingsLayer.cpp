#include "menu/SettingsLayer.h"

#include "engine/base/Create.h"
#include "menu/BackgroundLayer.h"

SettingsLayer* SettingsLayer::create() {
    return engine::createWithInit<SettingsLayer>();
}

bool SettingsLayer::init() {
    return initStandIn("SettingsLayer", Kind::POPUP, &BackgroundLayer::hideSettingLayer);
}
