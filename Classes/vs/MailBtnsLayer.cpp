#include "vs/MailBtnsLayer.h"

#include "engine/base/Create.h"
#include "menu/BackgroundLayer.h"

MailBtnsLayer* MailBtnsLayer::create() {
    return engine::createWithInit<MailBtnsLayer>();
}

bool MailBtnsLayer::init() {
    return initStandIn("MailBtnsLayer", Kind::FULL, &BackgroundLayer::backButtonClicked);
}
