/*
 * Ties the shared reward popup to the friends' rank by supplying its texts, its claim command and
 * its closing method, and passes the answer's gold to credit.
 */
#include "vs/WeeklyRewardLayer.h"

#include "engine/base/Create.h"
#include "menu/BackgroundLayer.h"
#include "net/CmdSender.h"

namespace {
Cmd* makeClaim() {
    return CmdSender::getInstance()->getPickLastWeekRankCmd();
}
}  // namespace

WeeklyRewardLayer* WeeklyRewardLayer::create() {
    return engine::createWithInit<WeeklyRewardLayer>();
}

const WeeklyRewardPopup::Kind& WeeklyRewardLayer::kind() const {
    // Built on the first call and shared by all instances, so the returned reference stays valid.
    static const Kind s_kind{"rank_desc", "pickLastWeekRankCallback()", &makeClaim,
                             &BackgroundLayer::hideWeeklyRewardLayer};
    return s_kind;
}

void WeeklyRewardLayer::pickLastWeekRankNetworkCallback(Cmd* cmd) {
    credit(cmd, static_cast<PickLastWeekRankCmd*>(cmd)->getOutput()->gold);
}

void WeeklyRewardLayer::pickLastWeekRankNetworkFinalCallback() {
    claimFinalCallback();
}
