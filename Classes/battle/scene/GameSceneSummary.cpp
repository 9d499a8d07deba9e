// The summary of a VS battle for the game server: guns, ammunition and heat left, armour, kills,
// what was bought, used and picked up, the outcome and the rewards, sent as a batch of one when the
// VS result opens. The reply is not used.
#include <cmath>

#include "battle/BaseMission.h"
#include "battle/gun/GameGun.h"
#include "battle/overlay/BattleResult.h"
#include "battle/scene/GameScene.h"
#include "data/Buffer.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "engine/base/Log.h"
#include "net/CmdSender.h"
#include "net/cmd/SumariseCmd.h"

namespace {
const char* TAG = "GameScene";

struct VipFactors {
    double cashBonus;
    double diamondBonus;
    double expFactor;
};

// The advantages build up: level 1 brings cash, level 2 adds diamonds, level 3 and above adds
// experience. Level 0 or below has none.
VipFactors vipFactors(int level) {
    if (level <= 0) return {0.0, 0.0, 1.0};
    if (level == 1) return {0.5, 0.0, 1.0};
    if (level == 2) return {0.5, 0.5, 1.0};
    return {0.5, 0.5, 1.2};
}
}  // namespace

GameScene::SummaryRewards GameScene::summaryRewards(int vipLevel, bool won, int missionExp, int killExp,
                                                    int killReward, int headShotReward, bool cashBuff,
                                                    bool expBuff) {
    // A defeat earns cash alone, at the losing scale; experience and diamonds stay 0.
    const VipFactors vip = vipFactors(vipLevel);
    int exp = 0;
    int diamonds = 0;
    float scale = GameData::s_fBattleLoseScale;
    if (won) {
        // The fraction is cut before the buff doubles it: 104 points at factor 1.2 make 124.8,
        // then 124, then 248.
        exp = static_cast<int>(static_cast<double>(missionExp + killExp) * vip.expFactor);
        if (expBuff) exp *= 2;
        diamonds = 1;
        scale = GameData::s_fBattleWinScale;
    }
    int cash = static_cast<int>(static_cast<float>(killReward + headShotReward) * scale);
    if (cashBuff) cash *= 2;
    SummaryRewards rewards;
    // The bonus is worked out after the buff and rounded up: 75 cash with 0.5 adds 38 and gives
    // 113. The single diamond of a win becomes 2 in the same way.
    rewards.cash = cash + static_cast<int>(std::ceil(static_cast<double>(cash) * vip.cashBonus));
    rewards.gold = diamonds + static_cast<int>(std::ceil(static_cast<double>(diamonds) * vip.diamondBonus));
    rewards.exp = exp;
    return rewards;
}

void GameScene::sendCmd() {
    if (!GameData::isVSGame()) return;
    // The input is a member because the command is built from its address and is answered after
    // this method has returned. One left from a refused send is used again, with its fields filled
    // anew.
    if (!m_summaryInput) m_summaryInput = std::make_unique<SumariseCmdInput>();
    SumariseCmdInput& in = *m_summaryInput;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        GameGun* view = getLoadoutGun(slot);
        const GunData* gun = view ? view->getGunData() : nullptr;
        const auto i = static_cast<std::size_t>(slot);
        // An empty slot is sent as zeros, so the lists keep their length and slot order.
        in.guns[i] = gun ? gun->getGunID() : 0;
        // Spare rounds and those in the magazine are added up.
        in.ammo[i] = gun ? gun->getBulletCount() + gun->getBulletInMagazineCount() : 0;
        in.heat[i] = gun ? static_cast<int>(gun->getOverheatPercent()) : 0;
        in.buyAmmoCount[i] = m_magazinesBought[i];
        in.coolDownCount[i] = m_cooldownsDone[i];
    }
    BaseMission* mission = GameData::getCurrentMission();
    in.armor = Player::getArmor();
    in.kill = mission ? mission->getTotalKill() : 0;
    // 1 needs both a boss mission and its completion; otherwise 0 is sent, also without a mission.
    in.bossKill = mission && mission->getMissionType() == MT_BOSS && mission->isMissionCompleted() ? 1 : 0;
    in.headShot = mission ? mission->getHeadShots() : 0;
    in.criticalHit = mission ? mission->getFatalShots() : 0;
    in.useItemCount = {m_aidsUsed, m_grenadesUsed};
    // Only what was picked up: an empty tally is sent as an empty list.
    in.gift.clear();
    // Counts of 0 or less are left out.
    for (const auto& [key, count] : m_giftCounters)
        if (count > 0) in.gift[key] = count;
    in.resurrent = m_reviveCount;
    const bool won = BattleResult::getIsWin();
    in.win = won ? 1 : 0;
    in.buy = m_boughtItems;
    const SummaryRewards rewards =
        summaryRewards(Player::getVipLevel(), won, mission ? mission->getMissionExp() : 0,
                       mission ? mission->getKillExp() : 0, mission ? mission->getKillReward() : 0,
                       mission ? mission->getHeadShotReward() : 0, GameData::isBufferEquiped(BUF_CASH),
                       GameData::isBufferEquiped(BUF_EXP));
    in.missionCash = rewards.cash;
    in.missionGold = rewards.gold;
    in.missionExp = rewards.exp;
    in.battle = 1;
    in.level = Player::getLevel();

    CmdSender* sender = CmdSender::getInstance();
    SumariseCmd* command = sender->getSumarizeCmd(&in);
    command->setCallBackParams(this, cmd_selector(GameScene::networkCallback));
    m_summaryCmd = command;
    // A refused send has deleted the command already.
    if (!sender->sendCommands(1, command)) {
        // The pointer must be dropped here, or m_summaryCmd would refer to a deleted command.
        engine::log(TAG, "*** the battle summary was not sent");
        m_summaryCmd = nullptr;
    }
}

void GameScene::networkCallback(Cmd* command) {
    // Compared before the delete, so the reply to a different command leaves the pending pointer
    // alone. The callback owns the command it receives and also frees the input, which must last
    // until then.
    if (command == m_summaryCmd) m_summaryCmd = nullptr;
    delete command;
    m_summaryInput.reset();
}
