#include "menu/UpdateLayer.h"

#include "engine/base/Create.h"
#include "menu/BackgroundLayer.h"

UpdateLayer* UpdateLayer::create() {
    return engine::createWithInit<UpdateLayer>();
}

bool UpdateLayer::init() {
    return initStandIn("UpdateLayer", Kind::POPUP, &BackgroundLayer::backButtonClicked);
}
