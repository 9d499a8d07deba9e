#pragma once

namespace localserver {

class CommandTable;

// Rewards and balances: the daily login reward (once per calendar day, with its streak; a
// device that has no account yet claims by its device id), gift codes (806 for an unknown code and
// for one this player has redeemed already), and the commands that report amounts the device credited or
// spent (rewardAchievement, rewardDailyTask, playerConsume, clientReward, levelReward). Their replies carry
// the balances the server holds afterwards.
class RewardCommands {
public:
    static void addTo(CommandTable& table);
};

}  // namespace localserver
