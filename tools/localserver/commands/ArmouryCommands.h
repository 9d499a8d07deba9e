#pragma once

namespace localserver {

class CommandTable;

// The armoury and loadout: selectGun, buyAmmo, upgradeGun, unlockGun, coolDown, upgradeArmor,
// repairArmor, unlockBufSlot, equipBuf, unequipBuf, buyItem, unlockGunSlot. The device keeps
// the prices and charges them; the server records what changed and answers with its record.
class ArmouryCommands {
public:
    static constexpr int MAX_GUN = 16;
    static constexpr int MAX_GUN_LEVEL = 3;
    static constexpr int GUN_SLOTS = 2;
    static constexpr int BUFF_SLOTS = 5;

    static void addTo(CommandTable& table);
};

}  // namespace localserver
