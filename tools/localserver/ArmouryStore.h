#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace localserver {

class Database;

// The guns and items the device reported for a player. The device keeps the prices and charges
// them; this only remembers what was unlocked, upgraded, bought and used.
class ArmouryStore {
public:
    explicit ArmouryStore(Database& db) : m_db(db) {}

    struct Gun {
        int64_t gunType = 0;
        int64_t level = 0;
        int64_t ammo = 0;
        int64_t heat = 0;
        int64_t heatUpdateTime = 0;
    };
    struct Item {
        int64_t itemType = 0;
        int64_t amount = 0;
    };

    std::vector<Gun> guns(int64_t player);
    std::optional<Gun> gun(int64_t player, int64_t gunType);
    // Writes the gun's row (made when missing).
    void saveGun(int64_t player, const Gun& gun);

    std::vector<Item> items(int64_t player);
    // Adds to the amount (made when missing); returns the new amount.
    int64_t addItem(int64_t player, int64_t itemType, int64_t amount);

private:
    Database& m_db;
};

}  // namespace localserver
