/*
 * Ties the shared reward popup to the world rank: kind() supplies the texts, the claim command and
 * the hub method that closes it, and the answer's gold goes on to credit.
 */
#include "vs/WeeklyGlobalRewardLayer.h"

#include "engine/base/Create.h"
#include "menu/BackgroundLayer.h"
#include "net/CmdSender.h"

namespace {
Cmd* makeClaim() {
    return CmdSender::getInstance()->getPickLastWeekWorldRankCmd();
}
}  // namespace

WeeklyGlobalRewardLayer* WeeklyGlobalRewardLayer::create() {
    return engine::createWithInit<WeeklyGlobalRewardLayer>();
}

const WeeklyRewardPopup::Kind& WeeklyGlobalRewardLayer::kind() const {
    static const Kind s_kind{"rank_desc_global", "pickLastWeekWorldRankCallback()", &makeClaim,
                             &BackgroundLayer::hideWeeklyWorldRewardLayer};
    return s_kind;
}

void WeeklyGlobalRewardLayer::pickLastWeekWorldRankNetworkCallback(Cmd* cmd) {
    // The gold is read before credit runs, because credit deletes the command.
    credit(cmd, static_cast<PickLastWeekWorldRankCmd*>(cmd)->getOutput()->gold);
}

void WeeklyGlobalRewardLayer::pickLastWeekWorldRankNetworkFinalCallback() {
    claimFinalCallback();
}
