#include "vs/ReplayLayer.h"

#include "engine/base/Create.h"

ReplayLayer* ReplayLayer::create() {
    return engine::createWithInit<ReplayLayer>();
}

bool ReplayLayer::init() {
    if (!Layer::init()) return false;
    setContentSize(engine::Size(0.f, 0.f));
    return true;
}
