/*
 * Feeds the shared list screen from RankLayer2::s_playerHistoryRankInfos. Nothing is copied into
 * the screen, so a changed vector shows after refreshData.
 */
#include "vs/RankHistoryLayer.h"

#include "engine/base/Create.h"
#include "engine/nodes/LayerColor.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/LayoutUtil.h"
#include "vs/RankLayer2.h"

RankHistoryLayer* RankHistoryLayer::create() {
    return engine::createWithInit<RankHistoryLayer>();
}

bool RankHistoryLayer::init() {
    // After the title key come the track's bottom offset, 35, and the offsets of the wins caption
    // and the wins number from the row's right edge, -205 and -75.
    return initList({"text_rank_world_rank", 35.f, -205.f, -75.f});
}

unsigned int RankHistoryLayer::numberOfCellsInTableView(TableViewOrig*) {
    return static_cast<unsigned int>(RankLayer2::s_playerHistoryRankInfos.size());
}

RankListLayer::RowText RankHistoryLayer::rowText(unsigned int position) const {
    const auto& list = RankLayer2::s_playerHistoryRankInfos;
    // A position past the end gives an empty name and 0 wins instead of a read outside the vector.
    if (position >= list.size()) return {};
    return {list[position].name, list[position].battleWin};
}

void RankHistoryLayer::addRowButtons(engine::Node* plate, unsigned int) {
    // A transparent button that does nothing.
    engine::LayerColor* look = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), 450.f, 72.f);
    engine::MenuItemSprite* button =
        engine::MenuItemSprite::createWithCallback(look, look, [](engine::Ref*) {});
    if (!button) return;
    plate->addChild(button);
    LayoutUtil::layoutParentLeft(button);
}
