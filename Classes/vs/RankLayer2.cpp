#include "vs/RankLayer2.h"

#include "engine/base/Create.h"
#include "menu/BackgroundLayer.h"

RankLayer2* RankLayer2::create() {
    return engine::createWithInit<RankLayer2>();
}

bool RankLayer2::init() {
    return initStandIn("RankLayer2", Kind::POPUP, &BackgroundLayer::hideRank2);
}

void RankLayer2::reloadData() {
    note("reloadData");
}
