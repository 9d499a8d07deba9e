#include "menu/ConfirmDialogLayer.h"

#include "engine/base/Create.h"
#include "frame/Utils.h"
#include "menu/BackgroundLayer.h"

ConfirmDialogLayer* ConfirmDialogLayer::create() {
    return engine::createWithInit<ConfirmDialogLayer>();
}

bool ConfirmDialogLayer::init() {
    return initStandIn("ConfirmDialogLayer", Kind::POPUP, &BackgroundLayer::hideDialog);
}

void ConfirmDialogLayer::setDialogContent(const std::string& text, int costType, int price, engine::Ref*,
                                          engine::SEL_CallFunc, engine::SEL_CallFunc) {
    note("setDialogContent " + text + " " + Utils::itoa(costType) + " " + Utils::itoa(price));
}
