#include "vs/MultiplayerLayer.h"

#include "engine/base/Create.h"
#include "menu/BackgroundLayer.h"

MultiplayerLayer* MultiplayerLayer::create() {
    return engine::createWithInit<MultiplayerLayer>();
}

bool MultiplayerLayer::init() {
    return initStandIn("MultiplayerLayer", Kind::POPUP, &BackgroundLayer::hideMultiplayer);
}
